#pragma once
#include <cstdint>

namespace qJ {

// What a layout-wired widget asks of the UI when it is clicked; the listeners of the UI action
// hub decide what each means. The values are stored in layouts, so they never change.
enum class UIAction : std::int32_t {
  Custom = 0,
  ShowPanel = 1,
  HidePanel = 2,
  ShowPopup = 3,
  HidePopup = 4,
  OpenScene = 5,
};

}  // namespace qJ
