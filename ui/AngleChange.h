#pragma once
#include "engine/core/Component.h"

namespace mv::ui {

// Turns the object to a random angle of 0 to 90 degrees about its z axis every frame (a
// flickering flash); x and y are kept.
class AngleChange : public eng::Component {
 public:
  static constexpr float kMaxAngle = 90.0f;

  template <class S>
  static void Describe(S&) {}

 protected:
  void OnEnable() override { Turn(); }
  void OnFrame() override { Turn(); }

 private:
  void Turn();
};

}  // namespace mv::ui
