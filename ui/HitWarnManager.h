#pragma once
#include <array>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace mv::ui {

// The eight arrows at the HUD's edges that show where a hit on the player came from: a shooter's
// hit lights the arrow of its bearing from the scene camera for one game second while the arrow
// pulses on real time. Placed on the HUD's page, its arrows below it.
class HitWarnManager : public qJ::SingletonBehaviour<HitWarnManager> {
 public:
  enum HitDir { UP, RIGHT_UP, RIGHT, RIGHT_DOWN, DOWN, LEFT_DOWN, LEFT, LEFT_UP, kCount };
  // The arrows by HitDir, below this object.
  static constexpr std::array<const char*, kCount> kPaths{
      "HitWarnUp",   "HitWarnRightUp",  "HitWarnRight", "HitWarnRightDown",
      "HitWarnDown", "HitWarnLeftDown", "HitWarnLeft",  "HitWarnLeftUp"};
  static constexpr float kShowSeconds = 1.0f;   // game seconds an arrow stays lit
  static constexpr float kPulseSeconds = 0.7f;  // real seconds from full to faint
  static constexpr float kPulseFaint = 0.2f;

  std::array<eng::Handle<eng::SceneObject>, kCount> warns;  // the arrows
  eng::Handle<eng::SceneObject> player;                     // the scene camera, bearings' origin

  template <class S>
  static void Describe(S&) {}

  // Lights the arrow toward the shooter; every call hides its own arrow a game second later.
  void ShowDir(const eng::SceneObject& from);
  void HideAll();
  // The arrow of a bearing in degrees, [0, 360) clockwise from straight ahead seen from above.
  static int getDir(float y);
  // The bearing of a point from an eye: 0 ahead, 90 to the right, 180 behind.
  static float Bearing(const eng::SceneObject& eye, const eng::Vector3& point);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  eng::Routine HideC(int idx);
};

}  // namespace mv::ui
