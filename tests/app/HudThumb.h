// A player's thumbs on the HUD of the level being played: a drag on the look area turns the view
// until a point sits under the crosshair, and the fire button is pressed until a soldier, a wave
// bot or a range target falls. Shared by the road tests that fight by taps.
#pragma once

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "framework/debug/GlobalReference.h"
#include "level/LevelLoader.h"
#include "level/PlayingUIManager.h"
#include "level/actor/SoldierAI.h"
#include "level/wave/FreeAI.h"
#include "player/health/Health.h"
#include "player/health/TargetHealth.h"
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
    if (!pointer.PressAt({700, 560})) {  // right of the joystick's third, clear of buttons
      pointer.Release();
      return false;
    }
    pointer.MoveBy({60, 0});  // past the drag threshold, then back
    pointer.MoveBy({-60, 0});
    bool aimed = false;
    for (int i = 0; i < 900 && !aimed && !Stopped(); ++i) {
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
    for (int press = 0; press < presses && !health.IsDead() && !Stopped(); ++press) {
      if (!AimAt(where())) continue;  // the recoil threw the view off: aim again
      if (!pointer.Press(Hud(), mv::ui::UIPlayingState::kShootButton)) return false;
      step(15);
      pointer.Release();
      step(5);
    }
    return health.IsDead();
  }

  // A wave level won by the fire button: each wave, once it has come, lined up ahead and shot
  // down bot by bot; a cleared wave brings the next and the last one the win. The sizes of the
  // waves shot down, in order; it stops early at a bot that would not fall or a wave that never
  // came.
  std::vector<int> WinWaves(const std::function<bool()>& won) {
    std::vector<int> sizes;
    while (!won()) {
      std::vector<eng::SceneObject*> bots = LivingBots();
      for (int frame = 0; frame < kWaveWait && bots.empty() && !won(); ++frame) {
        step(1);
        bots = LivingBots();
      }
      if (won() || bots.empty()) break;
      step(2);  // the wave's first frames: its bots take their soldiers in hand
      LineUpAhead(bots);
      // Held by handle: a shot may fell two, and a fallen bot's body is cleared away later.
      const std::vector<eng::Handle<eng::SceneObject>> wave(bots.begin(), bots.end());
      for (const eng::Handle<eng::SceneObject>& bot : wave) {
        const Health* health = bot ? bot.Get()->GetComponent<Health>() : nullptr;
        if (health && !health->IsDead() && !AimAndFireAt(*bot.Get())) return sizes;
      }
      sizes.push_back(static_cast<int>(wave.size()));
    }
    return sizes;
  }

  // The training range shot at as it stands, target by target, each batch as it comes, until
  // `over` (the range's time). The targets felled.
  int ShootTheRange(const std::function<bool()>& over) {
    stop = over;  // the range's end cuts an aim short
    int felled = 0;
    while (!over()) {
      TargetHealth* target = StandingTarget();
      if (!target) {
        step(1);
        continue;
      }
      const eng::SceneObject* body = target->Owner().FindChild(kTargetBody);
      if (!body) break;
      const auto mark = [body] { return body->Position(); };
      if (AimAndFireAt(*target, mark, kRangePresses)) ++felled;
    }
    stop = nullptr;
    return felled;
  }

  // Stands the soldiers in a row seven units ahead of the eyes, their scripts, fire and agents
  // stopped (a wave bot's own driver too), so that the aim of a test is steady and the fight is
  // decided by the player's taps.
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
      if (auto* bot = soldier->GetComponent<FreeAI>()) bot->SetEnabled(false);
      if (auto* agent = soldier->GetComponent<eng::NavAgent>()) agent->SetEnabled(false);
      soldier->SetPosition(eye.Position() + ahead * 7.0f + side * (across * 2.5f) -
                           eng::Vector3{0.0f, 1.6f, 0.0f});
      across += 1.0f;
    }
  }

  static constexpr const char* kChest =
      "enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Chest";
  static constexpr const char* kTargetBody = "EnemyStaticTarget/bodycollider";
  static constexpr int kWaveWait = 20 * 60;  // frames a cleared wave's successor may take
  static constexpr int kRangePresses = 20;   // on one target before the range is looked at again

  // The wave bots of the level still standing.
  static std::vector<eng::SceneObject*> LivingBots() {
    std::vector<eng::SceneObject*> bots;
    const LevelLoader* loader = LevelLoader::Existing();
    if (!loader) return bots;
    for (EntityType type :
         {EntityType::EnemySoldier, EntityType::EnemyRPG, EntityType::EnemySoldier2})
      for (eng::SceneObject* bot : loader->GetEntities(type))
        if (const Health* health = bot->GetComponent<Health>();
            health && !health->IsDead() && bot->GetComponent<FreeAI>())
          bots.push_back(bot);
    return bots;
  }
  // A range target standing now, if any.
  static TargetHealth* StandingTarget() {
    for (TargetHealth* target : eng::World::Current()->FindComponents<TargetHealth>())
      if (!target->IsDead()) return target;
    return nullptr;
  }

 private:
  bool Stopped() const { return stop && stop(); }

  eng::UITestPointer& pointer;
  std::function<void(int)> step;
  std::function<bool()> stop;  // while set, an aim or a round of presses ends once it holds
};

}  // namespace qJ::test
