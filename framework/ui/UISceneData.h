#pragma once
#include <vector>

#include "framework/ui/UIStateData.h"

namespace qJ {

// A described scene with its UI states.
struct UISceneData : AbsUIData {
  std::vector<UIStateData> uiStateDatas;  // empty when made
};

}  // namespace qJ
