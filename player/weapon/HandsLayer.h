#pragma once
#include "framework/helpers/GameLayers.h"

namespace qJ {

// The layer the weapons and the hands are drawn on ("ui_controller", one of the game's layers).
class HandsLayer {
 public:
  static constexpr const char* kName = GameLayers::kUiController;

  // The layer's number, naming the game's layers first when needed.
  static int Index();
};

}  // namespace qJ
