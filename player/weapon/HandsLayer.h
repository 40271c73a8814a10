#pragma once

namespace qJ {

// The layer the weapons and the hands are drawn on ("ui_controller"): named at start-up when no
// layer has the name yet, so every part asking for it by name finds it.
class HandsLayer {
 public:
  static constexpr const char* kName = "ui_controller";
  static constexpr int kPreferred = 8;  // the layer given the name when nothing else has it

  // The layer's number, naming it first when needed.
  static int Index();
};

}  // namespace qJ
