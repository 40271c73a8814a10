#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "player/seams/IBloodBar.h"
#include "player/seams/ICharacterAnimation.h"
#include "player/seams/IFreeAIManager.h"
#include "player/seams/IGunFireEffectManager.h"
#include "player/seams/IHelicWeapons.h"
#include "player/seams/IMapSystem.h"
#include "player/seams/IScoreManager.h"
#include "player/seams/ISoldierAI.h"
#include "player/seams/IWorldObjectUIManager.h"
#include "tests/support/QuietMission.h"
#include "tests/support/QuietUIHelper.h"
#include "tests/support/SoundsTestDouble.h"

namespace qJ::test {

// Every call the fakes below receive, in order, as short lines ("mission.KillOneEnemy").
using CallLog = std::vector<std::string>;

// Stand-ins for the level's services, each recording into one log.
struct FakeMission : QuietMission {
  CallLog* log = nullptr;
  bool succeed = false;
  int deadEnemyNum = 0;
  int totalEnemyNum = 0;
  int levelType = 0;
  bool IsSucceed() override { return log->push_back("mission.IsSucceed"), succeed; }
  void KillOneEnemy() override { log->push_back("mission.KillOneEnemy"), ++deadEnemyNum; }
  void AddOneShotKill() override { log->push_back("mission.AddOneShotKill"); }
  int DeadEnemyNum() const override { return deadEnemyNum; }
  int TotalEnemyNum() const override { return totalEnemyNum; }
  int LevelType() const override { return levelType; }
};

struct FakeScore : IScoreManager {
  CallLog* log = nullptr;
  void AddScore(int score) override { log->push_back("score.AddScore " + std::to_string(score)); }
};

// "Root/Object": which thing's part a text floats over.
inline std::string Where(const eng::SceneObject& target) {
  const eng::SceneObject* root = &target;
  while (root->Parent()) root = root->Parent();
  return root == &target ? target.Name() : root->Name() + "/" + target.Name();
}

struct FakeUI : QuietUIHelper {
  CallLog* log = nullptr;
  void PopEnemyDamage(const eng::SceneObject& target,
                      Database::GlobalConfig::BodyOrgan organ) override {
    log->push_back("ui.PopEnemyDamage " + Where(target) + " " +
                   std::to_string(static_cast<int>(organ)));
  }
  void PopText(const eng::SceneObject& target, std::string_view text, const eng::Color&) override {
    log->push_back("ui.PopText " + Where(target) + " " + std::string(text));
  }
  void PopScore(const eng::SceneObject& target, int score, const eng::Color&) override {
    log->push_back("ui.PopScore " + Where(target) + " " + std::to_string(score));
  }
};

struct FakeWorldUI : IWorldObjectUIManager {
  CallLog* log = nullptr;
  void Add(eng::SceneObject& world, eng::SceneObject& ui, float, float) override {
    log->push_back("hud.Add " + world.Name() + " " + ui.Name());
  }
  void Remove(eng::SceneObject& world) override { log->push_back("hud.Remove " + world.Name()); }
};

struct FakeSounds : SoundsTestDouble {
  CallLog* log = nullptr;
  void Play(std::string_view clip) override { log->push_back("sound " + std::string(clip)); }
  void Play(std::string_view clip, const eng::SceneObject& at) override {
    log->push_back("sound " + std::string(clip) + " at " + at.Name());
  }
  void PlayEnemyHit() override { log->push_back("sound enemy-hit"); }
  void PlayEnemyDead() override { log->push_back("sound enemy-dead"); }
};

struct FakeGunFire : IGunFireEffectManager {
  CallLog* log = nullptr;
  void StopFire() override { log->push_back("fire.StopFire"); }
  void BeShoot() override {}
};

struct FakeMap : IMapSystem {
  CallLog* log = nullptr;
  void RemoveIcon(eng::SceneObject& object) override {
    log->push_back("map.RemoveIcon " + object.Name());
  }
};

struct FakeWaveBots : IFreeAIManager {
  CallLog* log = nullptr;
  void ReadyAttack() override { log->push_back("bots.ReadyAttack"); }
};

// The log the components below write to: the fixture's, reached through the world.
struct LogService {
  CallLog* log = nullptr;
};
inline void Record(eng::World& world, std::string line) {
  if (auto* s = world.GetService<LogService>()) s->log->push_back(std::move(line));
}

// A soldier, hostage or vehicle actor: dead flag, role, and the real actors' kill count for a
// must-kill death.
class FakeActor : public eng::Component, public ISoldierAI {
 public:
  bool dead = false;
  bool mustKill = true;
  bool isFriend = false;
  bool hitting = false;
  bool throwOnDead = false;

  bool IsDead() const override { return dead; }
  void Dead() override {
    Record(GetWorld(), "actor.Dead");
    if (throwOnDead) throw std::runtime_error("broken actor");
    dead = true;
    auto* mission = GetWorld().GetService<ILevelMissionManager>();
    if (mustKill && mission) mission->KillOneEnemy();
  }
  void Hitted() override { Record(GetWorld(), "actor.Hitted"); }
  void WalkEnd() override { Record(GetWorld(), "actor.WalkEnd"); }
  bool IsMustKill() const override { return mustKill; }
  bool IsFriend() const override { return isFriend; }
  void SetRoleWarn() override { Record(GetWorld(), "actor.SetRoleWarn"); }
  bool IsHitting() const override { return hitting; }
  void SetLineCastTest(eng::SceneObject& bone) override { lineCastTest = &bone; }
  void ResetAttack() override { Record(GetWorld(), "actor.ResetAttack"); }
  bool IsMoving() const override { return false; }
  void SetLevelEntity(std::shared_ptr<JsonLevelEntity>, const GxEvent&) override {}
  void Signal(std::string_view) override {}

  eng::SceneObject* lineCastTest = nullptr;
};

// A level part of the soldier and hostage templates (an actor, a rifle, a navigation agent, the
// hostage's body) that plays no role in what these tests watch: it only stands in the component
// list.
class InertLevelPart : public eng::Component {
 public:
  template <class S>
  static void Describe(S&) {}
};

// The same for the vehicles' level parts, taking the fields their templates set (object paths
// as text) and doing nothing with them.
class InertVehiclePart : public eng::Component {
 public:
  std::string mainRotor, tailRotor;  // the helicopter's rotors
  std::string frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel;  // the car's
  std::string wheelCollider;                                                   // a drawn wheel's
  float EngineTorque = 0.0f;
  template <class S>
  static void Describe(S& s) {
    s.Field("mainRotor", &InertVehiclePart::mainRotor)
        .Field("tailRotor", &InertVehiclePart::tailRotor);
    s.Field("frontLeftWheel", &InertVehiclePart::frontLeftWheel)
        .Field("frontRightWheel", &InertVehiclePart::frontRightWheel);
    s.Field("rearLeftWheel", &InertVehiclePart::rearLeftWheel)
        .Field("rearRightWheel", &InertVehiclePart::rearRightWheel);
    s.Field("EngineTorque", &InertVehiclePart::EngineTorque)
        .Field("wheelCollider", &InertVehiclePart::wheelCollider);
  }
};

class FakeAnimation : public eng::Component, public ICharacterAnimation {
 public:
  void Hit() override { Record(GetWorld(), "anim.Hit"); }
  void Dead() override { Record(GetWorld(), "anim.Dead"); }
};

class FakeHelicWeapons : public eng::Component, public IHelicWeapons {
 public:
  void Dead() override { Record(GetWorld(), "weapons.Dead"); }
  void Reborn() override { Record(GetWorld(), "weapons.Reborn"); }
};

// The floating bar of the bar templates the fixture stores.
class FakeBloodBar : public eng::Component, public IBloodBar {
 public:
  float showDuration = 3.0f;
  void Hitted(int cur, int tot) override {
    Record(GetWorld(), "bar.Hitted " + std::to_string(cur) + "/" + std::to_string(tot));
  }
  void Hide() override { Record(GetWorld(), "bar.Hide"); }
  void SetShowDuration(float seconds) override { showDuration = seconds; }
};

}  // namespace qJ::test
