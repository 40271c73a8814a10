/*
 * Turns the camera by small random kicks, a return to rest and a hit jolt, all played through one
 * rotation tween that TweenTo rewrites, so a new motion replaces the one before. Two flags settle
 * which motion has the tween: Fire cancels a running jolt and restores the pose from before it,
 * while BeShoot gives way to a burst. StopFire, except with a pistol, ends both and tweens back to
 * the rest pose.
 */
#include "player/effects/CameraFireShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/ui/TweenRotation.h"
#include "player/effects/GunFeel.h"
#include "player/seams/ILevelMissionManager.h"

namespace qJ {
namespace {

// A uniform draw in [lo, hi]; a range squeezed shut by a pose already past its bound draws hi.
float Draw(float lo, float hi) { return lo <= hi ? eng::Random::Range(lo, hi) : hi; }

}  // namespace

void CameraFireShake::OnFirstFrame() {
  eng::SceneObject& camera = Owner();
  if (auto* stale = camera.GetComponent<eng::TweenRotation>()) GetWorld().Destroy(stale);
  camera.SetLocalEulerAngles(initEulerAngle);
  shootOffset = {eng::Vector3{2.5f, 0.0f, 0.0f}, eng::Vector3{2.5f, 2.5f, 0.0f}, eng::Vector3{2.5f, -2.5f, 0.0f}};
}

// With a rest pitch of 359, a reading of 0.5 becomes 360.5, so its difference from rest comes out
// as 1.5 and not -358.5.
eng::Vector3 CameraFireShake::CurrentEuler() const {
  eng::Vector3 e = Owner().LocalEulerAngles();
  // Euler angles read back in [0, 360): a pitch just past the rest angle reads near 0.
  e.x = initEulerAngle.x + eng::math::DeltaAngle(initEulerAngle.x, e.x);
  return e;
}

void CameraFireShake::Fire() {
  isFiring = true;
  if (isShoot) {
    // The stopped routine does not reach its own last lines, so the flag is cleared here;
    // restoring the pose keeps recoil from building on a half-played jolt.
    isShoot = false;
    StopRoutine(jolt_);
    Owner().SetLocalEulerAngles(beforeShootRotation);
  }
  const GunFeel feel = GunFeel::Current(GetWorld());
  const eng::Vector3 e = CurrentEuler();
  const float step = feel.fireCameraShakeOneStep;
  const float maxOff = feel.fireCameraShakeMaxOffset;
  // Recoil lowers the pitch, and the rest pitch is the ceiling. With rest 359, step 1 and offset
  // 4, a camera at rest draws from 358 to 359, and one at 355 draws from 355 to 356.
  const float pitch = Draw(std::max(e.x - step, initEulerAngle.x - maxOff), std::min(e.x + step, initEulerAngle.x));
  // A yaw read back as 359.5 becomes -0.5, next to a rest yaw of 0; the tween also starts from
  // this value, so it takes the short way.
  const float y = Clamp(e.y);
  const float yaw = Draw(std::max(y - step, initEulerAngle.y - maxOff / 2.0f),
                         std::min(y + step, initEulerAngle.y + maxOff / 2.0f));
  TweenTo({e.x, y, e.z}, {pitch, yaw, 0.0f}, feel.fireSpeed);
}

void CameraFireShake::StopFire() {
  const GunFeel feel = GunFeel::Current(GetWorld());
  if (feel.isPistol) return;
  StopRoutine(jolt_);
  isShoot = false;
  isFiring = false;
  const eng::Vector3 e = CurrentEuler();
  // With a step of 1, 0.08 s between shots and a pitch of 356 against a rest of 359, the return
  // takes 0.24 s. A step of 0 gives a duration of 0 instead of a division by it.
  const float step = feel.fireCameraShakeOneStep;
  // One shot interval per step of pitch to recover.
  const float duration = step > 0.0f ? feel.fireSpeed * std::fabs(initEulerAngle.x - e.x) / step : 0.0f;
  TweenTo(e, initEulerAngle, duration);
}

void CameraFireShake::BeShoot() {
  if (isShoot || isFiring) return;
  if (auto* mission = GetWorld().GetService<ILevelMissionManager>()) {
    if (mission->IsSucceed()) return;
    if (mission->IsFail()) return;
  }
  jolt_ = StartRoutine(BeShootC());
}

eng::Routine CameraFireShake::BeShootC() {
  isShoot = true;
  eng::SceneObject& camera = Owner();
  beforeShootRotation = camera.LocalEulerAngles();
  const eng::Vector3 o = shootOffset[static_cast<std::size_t>(eng::Random::Range(0, 3))];
  const float phases[3] = {beShootDuration1 * beShootTimeFactor, beShootDuration2 * beShootTimeFactor,
                           beShootDuration3 * beShootTimeFactor};
  const eng::Vector3 start = beforeShootRotation;
  // For a pitch offset of 2.5 the camera goes to -2.5, then +1.25, then back to 0 relative to the
  // start; with the default fields the phases last 0.015, 0.135 and 0.085 s.
  TweenTo(start, start - o, phases[0]);
  co_yield eng::WaitForSeconds{phases[0]};
  const eng::Vector3 back = start - o;
  TweenTo(back, back + o * 1.5f, phases[1]);
  co_yield eng::WaitForSeconds{phases[1]};
  TweenTo(back + o * 1.5f, start, phases[2]);
  co_yield eng::WaitForSeconds{phases[2]};
  if (tweenRotate) tweenRotate->SetEnabled(false);
  isShoot = false;
}

float CameraFireShake::Clamp(float value) {
  // The remainder lies between -360 and 360, so one turn either way is enough: 350 gives -10, and
  // 200 gives -160, which is then clamped to -120.
  float angle = std::fmod(value, 360.0f);
  if (angle > 180.0f) angle -= 360.0f;
  if (angle <= -180.0f) angle += 360.0f;
  return std::clamp(angle, -kClampLimit, kClampLimit);
}

float CameraFireShake::GetBeShootDuration() const {
  return (beShootDuration1 + beShootDuration2 + beShootDuration3) * beShootTimeFactor;
}

void CameraFireShake::TweenTo(const eng::Vector3& from, const eng::Vector3& to, float duration) {
  eng::SceneObject& camera = Owner();
  if (!tweenRotate) tweenRotate = &camera.GetOrAddComponent<eng::TweenRotation>();
  eng::TweenRotation& tween = *tweenRotate;
  tween.from = from;
  tween.to = to;
  tween.style = eng::UITweener::Style::Once;
  tween.duration = duration;
  tween.ResetToBeginning();
  tween.SetTweenFactor(0.0f);
  tween.SetEnabled(true);
}

}  // namespace qJ
