#include "ui/HitWarnManager.h"

#include <cmath>

#include "framework/debug/GlobalReference.h"
#include "ui/TweenHelper.h"

namespace mv::ui {

void HitWarnManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  for (int i = 0; i < kCount; ++i) {
    eng::SceneObject* warn = Owner().FindChild(kPaths[i]);
    warns[i] = warn;
    if (!warn) continue;
    TweenHelper::AddAlphaPulse(*warn, 1.0f, kPulseFaint, kPulseSeconds);
  }
}

void HitWarnManager::OnFirstFrame() {
  if (qJ::GlobalReference* refs = qJ::GlobalReference::Instance()) player = refs->camScene;
}

float HitWarnManager::Bearing(const eng::SceneObject& eye, const eng::Vector3& point) {
  // Measured on the camera's own horizontal axes, so a shooter above or below still reads by
  // its side, and one straight behind is 180 (no shortest turn is defined for it).
  const eng::Vector3 v = point - eye.Position();
  const float ahead = eng::Vector3::Dot(v, eye.Forward());
  const float right = eng::Vector3::Dot(v, eye.Right());
  float degrees = std::atan2(right, ahead) * 180.0f / 3.14159265f;
  if (degrees < 0.0f) degrees += 360.0f;
  return degrees >= 360.0f ? 0.0f : degrees;
}

int HitWarnManager::getDir(float y) {
  // Tested in this order, bounds inclusive: on a shared bound the earlier row wins.
  if ((y >= 355.0f && y <= 360.0f) || (y >= 0.0f && y <= 5.0f)) return UP;
  if (y >= 175.0f && y <= 185.0f) return DOWN;
  if (y >= 5.0f && y <= 15.0f) return RIGHT_UP;
  if (y >= 15.0f && y <= 165.0f) return RIGHT;
  if (y >= 165.0f && y <= 175.0f) return RIGHT_DOWN;
  if (y >= 185.0f && y <= 195.0f) return LEFT_DOWN;
  if (y >= 195.0f && y <= 345.0f) return LEFT;
  return LEFT_UP;
}

void HitWarnManager::ShowDir(const eng::SceneObject& from) {
  if (!player) OnFirstFrame();
  if (!player) return;
  const int idx = getDir(Bearing(*player, from.Position()));
  if (!warns[idx]) return;
  warns[idx]->SetActive(true);
  StartRoutine(HideC(idx));
}

void HitWarnManager::HideAll() {
  for (const auto& warn : warns)
    if (warn) warn->SetActive(false);
}

eng::Routine HitWarnManager::HideC(int idx) {
  co_yield eng::WaitForSeconds{kShowSeconds};
  if (warns[idx]) warns[idx]->SetActive(false);
}

}  // namespace mv::ui
