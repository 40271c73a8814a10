#pragma once
#include <array>
#include <string_view>

namespace qJ {

// The game's release and the releases before it; the saved state records the release a
// player started on.
struct Release {
  static constexpr std::string_view current_version = "1.2.4";
  static constexpr std::array<std::string_view, 7> history_version{"1.0.0", "1.1.0", "1.2.0", "1.2.1",
                                                                   "1.2.2", "1.2.3", "1.2.4"};  // oldest first
  static constexpr bool isOpenFPS = false;
  static constexpr bool isOpenDDA = false;
};

}  // namespace qJ
