#pragma once
#include "framework/ui/AbsUIData.h"

namespace qJ {

// One action of a described UI state.
struct UIActionData : AbsUIData {};

}  // namespace qJ
