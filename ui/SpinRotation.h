#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/KeyframeCurve.h"

namespace mv::ui {

// The spin wheel's rotation about z on game time: a spin turns the wheel by whole extra turns
// plus what brings the chosen sector (of eight, 45 degrees each) to rest at its angle, eased by
// the layout's curve; between spins a drag flings it. A spin always ends at its duration, on its
// sector, even when the curve ends short of 1.
class SpinRotation : public eng::Component {
 public:
  static constexpr float kDuration = 5.0f;  // seconds of a spin
  static constexpr int kSectors = 8;
  static constexpr float kSectorDegrees = 45.0f;

  eng::KeyframeCurve animationCurve =
      eng::KeyframeCurve::Linear();  // progress over normalised time
  bool spinning = false;
  int round = 4;           // whole extra turns of a spin
  float MaxRotate = 0.0f;  // degrees of the running spin
  float rotateAcc = 0.0f;  // degrees turned so far in it
  float curTime = 0.0f;    // seconds since it started
  std::function<void()> onFinished;
  float rotateTarget = 0.0f;  // drag speed, degrees
  bool isDragging = false;

  template <class S>
  static void Describe(S& s) {
    s.Field("animationCurve", &SpinRotation::animationCurve).Field("round", &SpinRotation::round);
  }

  bool Spinning() const { return spinning; }
  // Spins to sector `idx` (0..7); `finished` runs when the wheel stops.
  void Rotate(int idx, std::function<void()> finished);
  void Drag(float dx, float dy);
  void DragStart() { isDragging = true, rotateTarget = 0.0f; }
  void DragOut() { isDragging = false; }

 protected:
  void OnFrame() override;

 private:
  float startZ_ = 0.0f;  // the wheel's z angle when the spin started
};

}  // namespace mv::ui
