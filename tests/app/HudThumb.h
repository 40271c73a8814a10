// A player's thumbs on the HUD of the level being played: a drag on the look area turns the view
// until a point sits under the crosshair, and the fire button is pressed until a soldier falls.
// Shared by the road tests that fight by taps.
#pragma once

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "framework/debug/GlobalReference.h"
#include "level/PlayingUIManager.h"
#include "level/actor/SoldierAI.h"
#include "player/health/Health.h"
#include "tests/support/UITestPointer.h"
#include "ui/UIPlayingState.h"

namespace qJ::test {

class HudThumb {
 public:
  HudThumb(eng::UITestPointer& pointer, std::function<void(int)> step)
      : pointer(pointer), step(std::move(step)) {}

  static eng::SceneObject& Hud() {
    return *PlayingUIManager::Instance().Owner().FindChild(PlayingUIManager::UI_PLAYING);
  }
  static eng::Camera& Eye() {
    return *GlobalReference::Instance()->camScene->GetComponent<eng::Camera>();
  }

  // Turns the view with a finger on the look area until the point sits under the crosshair.
  bool AimAt(const eng::Vector3& point) {
    const eng::Vector2 centre{640, 360};
    if (!pointer.PressAt({700, 560}))
      return false;           // right of the joystick's third, clear of buttons
    pointer.MoveBy({60, 0});  // past the drag threshold, then back
    pointer.MoveBy({-60, 0});
    bool aimed = false;
    for (int i = 0; i < 900 && !aimed; ++i) {
      const eng::Vector3 seen = Eye().WorldToScreenPoint(point);
      const eng::Vector2 error =
          seen.z <= 0 ? eng::Vector2{200, 0} : eng::Vector2{seen.x, seen.y} - centre;
      aimed = std::fabs(error.x) < 3 && std::fabs(error.y) < 3;
      // Gentle steps: the look slows down while the crosshair rests on a target.
      if (!aimed) pointer.MoveBy(error * 0.15f);
      step(2);
    }
    pointer.Release();
    step(10);
    const eng::Vector3 seen = Eye().WorldToScreenPoint(point);
    return seen.z > 0 && std::fabs(seen.x - centre.x) < 6 && std::fabs(seen.y - centre.y) < 6;
  }

  // Aims at the soldier's chest and presses the fire button (held a quarter second: a pistol
  // fires once a press), again and again, until the soldier falls.
  bool AimAndFireAt(eng::SceneObject& soldier) {
    const eng::SceneObject* chest = soldier.FindChild(kChest);
    if (!chest) return false;
    return AimAndFireAt(*soldier.GetComponent<Health>(), [chest] { return chest->Position(); });
  }
  // The same at whatever `where` says the target's mark is this frame: a vehicle on its way.
  bool AimAndFireAt(const Health& health, const std::function<eng::Vector3()>& where,
                    int presses = 60) {
    for (int press = 0; press < presses && !health.IsDead(); ++press) {
      if (!AimAt(where())) continue;  // the recoil threw the view off: aim again
      if (!pointer.Press(Hud(), mv::ui::UIPlayingState::kShootButton)) return false;
      step(15);
      pointer.Release();
      step(5);
    }
    return health.IsDead();
  }

  // Stands the soldiers in a row seven units ahead of the eyes, their scripts, fire and agents
  // stopped, so that the aim of a test is steady and the fight is decided by the player's taps.
  static void LineUpAhead(const std::vector<eng::SceneObject*>& soldiers) {
    const eng::SceneObject& eye = Eye().Owner();
    eng::Vector3 ahead = eye.Forward();
    ahead.y = 0.0f;
    ahead = ahead.Normalized();
    const eng::Vector3 side = eng::Vector3::Cross(eng::Vector3::Up(), ahead).Normalized();
    float across = -0.5f * static_cast<float>(soldiers.size() - 1);
    for (eng::SceneObject* soldier : soldiers) {
      SoldierAI& ai = *soldier->GetComponent<SoldierAI>();
      ai.StopAllRoutines();  // its script
      ai.SetEnabled(false);
      if (auto* agent = soldier->GetComponent<eng::NavAgent>()) agent->SetEnabled(false);
      soldier->SetPosition(eye.Position() + ahead * 7.0f + side * (across * 2.5f) -
                           eng::Vector3{0.0f, 1.6f, 0.0f});
      across += 1.0f;
    }
  }

  static constexpr const char* kChest =
      "enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Chest";

 private:
  eng::UITestPointer& pointer;
  std::function<void(int)> step;
};

}  // namespace qJ::test
