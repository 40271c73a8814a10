#pragma once
#include <vector>

#include "framework/ui/UISceneData.h"

namespace qJ {

// A described UI-state manager with its scenes.
struct UIManagerData : AbsUIData {
  std::vector<UISceneData> uiSceneDatas;  // empty when made
};

}  // namespace qJ
