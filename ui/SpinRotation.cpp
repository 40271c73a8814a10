#include "ui/SpinRotation.h"

#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace mv::ui {
namespace {

void TurnZ(eng::SceneObject& wheel, float degrees) { wheel.Rotate({0.0f, 0.0f, degrees}); }

}  // namespace

void SpinRotation::Rotate(int idx, std::function<void()> finished) {
  onFinished = std::move(finished);
  spinning = true;
  startZ_ = Owner().LocalEulerAngles().z;
  MaxRotate = static_cast<float>(kSectors - idx) * kSectorDegrees +
              static_cast<float>(round) * 360.0f + startZ_;
  rotateAcc = 0.0f;
  curTime = 0.0f;
}

void SpinRotation::OnFrame() {
  if (!spinning) {
    if (isDragging) {
      TurnZ(Owner(), rotateTarget * 0.1f);
      rotateTarget *= 0.7f;
    }
    return;
  }
  curTime += GetWorld().GetTime().DeltaTime();
  // At the end of its time the spin stops on its sector whatever the curve reached, so a curve
  // that ends just short of 1 cannot leave the wheel (and the top bar and back key it locks)
  // spinning for good.
  const bool done = curTime >= kDuration || rotateAcc >= MaxRotate;
  if (done) {
    spinning = false;
    rotateAcc = MaxRotate;
    eng::Vector3 euler = Owner().LocalEulerAngles();
    euler.z = startZ_ - MaxRotate;
    Owner().SetLocalEulerAngles(euler);
    if (onFinished) std::exchange(onFinished, nullptr)();
    return;
  }
  const float v = animationCurve.Evaluate(curTime / kDuration) * MaxRotate;
  TurnZ(Owner(), -(v - rotateAcc));
  rotateAcc = v;
}

void SpinRotation::Drag(float dx, float dy) {
  if (std::fabs(dx) > std::fabs(dy))
    rotateTarget -= dx;
  else
    rotateTarget = dy;
}

}  // namespace mv::ui
