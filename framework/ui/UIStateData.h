#pragma once
#include <vector>

#include "framework/ui/UIActionData.h"

namespace qJ {

// A described UI state with its actions.
struct UIStateData : AbsUIData {
  std::vector<UIActionData> uiActionDatas;  // empty when made
};

}  // namespace qJ
