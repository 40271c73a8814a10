#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataComponents.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Random.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"
#include "level/LevelLoader.h"
#include "level/anim/CharacterAnimationController.h"
#include "level/anim/RPGAnimationController.h"
#include "tests/level/SoldierFixture.h"
#include "tests/support/EngineTest.h"

namespace qJ::test {
namespace {

using Soldier = CharacterAnimationController;
using S = Soldier::EnemyStateEnum;
constexpr float kDelta = 0.125f;  // exact in binary: the 0.4 s hold ends in the fourth frame
constexpr int kSettle = 6;        // frames enough for any queued change to be applied
constexpr const char* kPrefix = "Enemy_M_assault";

class CharacterAnimationTest : public eng::test::EngineTest {
 protected:
  CharacterAnimationTest() {
    Database::RegisterDataComponents(
        world.Registry());  // the tuning template's easy-level slowdown
    eng::Random::InitState(7);
  }
  ~CharacterAnimationTest() override {
    mv::SceneManager::Instance().SetSceneParam(mv::SceneName::Play, nullptr);
  }

  // A soldier whose machine has entered its first state.
  Soldier& Make(bool rocket = false) {
    figure = std::make_unique<SoldierFixture>(world, rocket ? "Enemy_M_RPG" : kPrefix);
    Soldier* made = rocket ? &figure->Root().AddComponent<RPGAnimationController>()
                           : &figure->Root().AddComponent<Soldier>();
    Frames(kSettle);
    return *made;
  }
  void Frames(int count) { Step(count, kDelta); }
  // The level builder has begun a level (one the table lacks: nothing is built) in that mode.
  static void BeginLevel(bool easy) {
    mv::SceneManager::Instance().SetSceneParam(mv::SceneName::Play,
                                               std::make_shared<mv::MySceneParm>(-7, easy));
    eng::Routine build = LevelLoader::Instance().LoadLevelInfo();
    build.MoveNext();
  }
  // Steps up to `frames` frames, one at a time, until the clip plays; false if it never did.
  bool SeenPlaying(const std::string& suffix, int frames = kSettle) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (Playing(suffix)) return true;
    }
    return false;
  }
  eng::Animation& Anim() const { return figure->Animation(); }
  eng::AnimationState& Clip(const std::string& suffix) const {
    return *Anim().State(kPrefix + suffix);
  }
  bool Playing(const std::string& suffix) const { return Anim().IsPlaying(kPrefix + suffix); }
  // The suffixes of the clips playing now at full weight or fading in.
  std::vector<std::string> PlayingSuffixes() const {
    std::vector<std::string> out;
    for (const char* suffix : SoldierFixture::kSuffixes)
      if (Playing(suffix)) out.emplace_back(suffix);
    return out;
  }

  std::unique_ptr<SoldierFixture> figure;
};

// A batch of requests made in one frame; batches are a settle apart.
using Requests = std::vector<std::function<void(Soldier&)>>;
const auto kWalk = [](Soldier& s) { s.Walk(); };
const auto kRun = [](Soldier& s) { s.Run(); };
const auto kIdle = [](Soldier& s) { s.Idle(); };
const auto kStand = [](Soldier& s) { s.StandAim(); };
const auto kCrouch = [](Soldier& s) { s.CrouchAim(); };
const auto kHide = [](Soldier& s) { s.HideCrouch(); };
const auto kAim = [](Soldier& s) { s.Aim(); };
const auto kWalkShoot = [](Soldier& s) { s.WalkAndAttack(); };
const auto kDead = [](Soldier& s) { s.Dead(); };

struct ChangeCase {
  const char* label;
  std::vector<Requests> batches;
  S state;           // current afterwards
  S last;            // the state before it
  const char* clip;  // the suffix of a clip that must be playing
};

TEST_F(CharacterAnimationTest, RequestsEndInTheirStatesWithTheirClips) {
  const ChangeCase cases[] = {
      {"walk", {{kWalk}}, S::Walk, S::Idle, "_walk_01"},
      {"run", {{kRun}}, S::Run, S::Idle, "_run_01"},
      {"stand aim", {{kStand}}, S::Stand, S::Idle, "aim_stand_01"},
      {"crouch aim plays the hide clip", {{kCrouch}}, S::Crouch, S::Idle, "hide_crouch_01"},
      {"hide plays the crouch-aim clip", {{kHide}}, S::HideCrouch, S::Idle, "aim_crouch_01"},
      {"aim after a crouch crouches", {{kCrouch}, {kAim}}, S::Crouch, S::Aim, "hide_crouch_01"},
      {"aim after a walk stands", {{kWalk}, {kAim}}, S::Stand, S::Aim, "aim_stand_01"},
      {"aim after idle stands", {{kAim}}, S::Stand, S::Aim, "aim_stand_01"},
      {"aim after hiding keeps the hide clip",
       {{kHide}, {kAim}},
       S::Aim,
       S::HideCrouch,
       "aim_crouch_01"},
      {"a walk cleared by walk-and-shoot",
       {{kWalk, kWalkShoot}},
       S::WalkAndShoot,
       S::Idle,
       "shoot_crouch_01"},
      {"idle cleared by walk", {{kStand}, {kIdle, kWalk}}, S::Walk, S::Stand, "_walk_01"},
      {"non-clearing requests queue", {{kStand, kCrouch}}, S::Crouch, S::Stand, "hide_crouch_01"},
      {"dead from a crouch", {{kCrouch}, {kDead}}, S::Dead, S::Crouch, "dead_crouch_01"},
      {"dead from hiding stands", {{kHide}, {kDead}}, S::Dead, S::HideCrouch, "dead_stand_01"},
      {"dead from aim stands", {{kHide}, {kAim}, {kDead}}, S::Dead, S::Aim, "dead_stand_01"},
      {"dead from a walk", {{kWalk}, {kDead}}, S::Dead, S::Walk, "dead_stand_01"},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.label);
    Soldier& soldier = Make();
    for (const Requests& batch : c.batches) {
      for (const auto& request : batch) request(soldier);
      Frames(kSettle);
    }
    EXPECT_EQ(soldier.CurrentStateEnum(), c.state);
    EXPECT_EQ(soldier.LastStateEnum(), c.last);
    EXPECT_TRUE(Playing(c.clip));
    EXPECT_EQ(soldier.IsDead(), c.state == S::Dead);
    world.Destroy(&figure->Root());
    Frames(1);
  }
}

TEST_F(CharacterAnimationTest, HidingDucksAtOnceWhileEarlierChangesArePending) {
  Soldier& soldier = Make();
  soldier.StandAim();
  soldier.HideCrouch();
  EXPECT_TRUE(SeenPlaying("aim_crouch_01", 2));
  EXPECT_NE(soldier.CurrentStateEnum(), S::HideCrouch);  // the stand is still on its way in
  Frames(kSettle);
  EXPECT_EQ(soldier.CurrentStateEnum(), S::HideCrouch);
  EXPECT_EQ(soldier.LastStateEnum(), S::Stand);
  EXPECT_TRUE(Playing("aim_crouch_01"));
}

TEST_F(CharacterAnimationTest, FirstStateIsADrawnIdleThatSurvivesInterruptions) {
  Soldier& soldier = Make();
  EXPECT_EQ(soldier.CurrentStateEnum(), S::Idle);
  const std::vector<std::string> idle = PlayingSuffixes();
  ASSERT_EQ(idle.size(), 1u);
  EXPECT_EQ(idle.front().rfind("idle_stand_0", 0), 0u);
  for (int i = 0; i < 3; ++i) {
    soldier.Shoot();
    Frames(kSettle);
    soldier.Hit();
    Frames(kSettle * 2);  // the hit holds the machine 0.4 s
    EXPECT_TRUE(Playing(idle.front()));
  }
  EXPECT_EQ(soldier.CurrentStateEnum(), S::Idle);
}

struct ActionCase {
  const char* label;
  Requests posture;
  bool hit;            // else a shot
  const char* action;  // the clip the action plays
  const char* postureClip;
  bool picksUp;  // the posture's clip plays again after the action
};

TEST_F(CharacterAnimationTest, HitsAndShotsPickTheVariantOfTheCurrentPosture) {
  const ActionCase cases[] = {
      {"hit in a crouch", {kCrouch}, true, "hit_crouch_01", "hide_crouch_01", false},
      {"hit while hiding stands", {kHide}, true, "hit_stand_01", "aim_crouch_01", false},
      {"hit in the stand aim", {kStand}, true, "hit_stand_01", "aim_stand_01", true},
      {"hit while walking", {kWalk}, true, "hit_stand_01", "_walk_01", true},
      {"shot in the stand aim", {kStand}, false, "shoot_stand_01", "aim_stand_01", true},
      {"shot in a crouch plays to its end",
       {kCrouch},
       false,
       "shoot_crouch_01",
       "hide_crouch_01",
       false},
  };
  for (const ActionCase& c : cases) {
    SCOPED_TRACE(c.label);
    Soldier& soldier = Make();
    for (const auto& request : c.posture) request(soldier);
    Frames(kSettle);
    const S posture = soldier.CurrentStateEnum();
    c.hit ? soldier.Hit() : soldier.Shoot();
    EXPECT_TRUE(SeenPlaying(c.action));
    EXPECT_FALSE(Playing(c.postureClip));
    Frames(kSettle);
    EXPECT_EQ(soldier.CurrentStateEnum(), posture);  // an interruption leaves the state current
    EXPECT_EQ(Playing(c.postureClip), c.picksUp);
    world.Destroy(&figure->Root());
    Frames(1);
  }
}

TEST_F(CharacterAnimationTest, DeathDuringAHitWaitsForTheHoldAndEndsTheMachine) {
  Soldier& soldier = Make();
  soldier.StandAim();
  Frames(kSettle);
  soldier.Hit();
  ASSERT_TRUE(SeenPlaying("hit_stand_01"));  // the hit's entry has begun its 0.4 s hold
  soldier.Dead();
  Frames(1);
  EXPECT_FALSE(soldier.IsDead());
  EXPECT_FALSE(Playing("dead_stand_01"));
  Frames(kSettle);
  EXPECT_TRUE(soldier.IsDead());
  EXPECT_TRUE(Playing("dead_stand_01"));
  EXPECT_EQ(Clip("dead_stand_01").EffectiveWrapMode(), eng::WrapMode::Once);

  // Nothing moves a dead soldier again.
  soldier.Hit();
  soldier.Shoot();
  soldier.Walk();
  soldier.CrouchAim();
  Frames(kSettle);
  EXPECT_TRUE(soldier.IsDead());
  EXPECT_EQ(soldier.CurrentStateEnum(), S::Dead);
  EXPECT_EQ(PlayingSuffixes(), std::vector<std::string>{"dead_stand_01"});
}

TEST_F(CharacterAnimationTest, AChangeClearedDuringAnExitKeepsTheStateItLeft) {
  // A standing soldier: a change starts leaving the stand, and a death arriving during that exit
  // drops the change. The fall must still be the standing one: the state left stays the last
  // state, it never reads as "none", which would be the crouch.
  Soldier& soldier = Make();
  soldier.StandAim();
  Frames(kSettle);
  soldier.Idle();
  Frames(1);  // the stand's exit is under way
  soldier.Dead();
  Frames(kSettle);
  EXPECT_TRUE(soldier.IsDead());
  EXPECT_EQ(soldier.LastStateEnum(), S::Stand);
  EXPECT_TRUE(Playing("dead_stand_01"));
  EXPECT_FALSE(Playing("dead_crouch_01"));
}

TEST_F(CharacterAnimationTest, RunningShotMixesBackwardLegsWithAnUpperBodyShot) {
  Soldier& soldier = Make();
  soldier.Run();
  soldier.RunAndShoot();
  Frames(kSettle);
  EXPECT_EQ(soldier.CurrentStateEnum(), S::RunAndShoot);
  eng::AnimationState& legs = Clip("_run_02");
  eng::AnimationState& upper = Clip("shoot_crouch_01");
  EXPECT_EQ(PlayingSuffixes(), (std::vector<std::string>{"shoot_crouch_01", "_run_02"}));
  EXPECT_EQ(legs.Layer(), 0);
  EXPECT_EQ(legs.Speed(), -1.0f);
  EXPECT_EQ(legs.GetWrapMode(), eng::WrapMode::Loop);
  EXPECT_EQ(upper.Layer(), 1);
  EXPECT_EQ(upper.GetWrapMode(), eng::WrapMode::Loop);
  EXPECT_TRUE(upper.HasMixingTransforms());

  // The legs run and the upper body shoots: the thigh follows the run clip, the neck the shot.
  Frames(1);
  const eng::SceneObject& thigh = figure->Find(SoldierFixture::kLThigh);
  const eng::SceneObject& neck = *figure->Find(SoldierFixture::kHead).Parent();
  const auto sampled = [&](eng::AnimationState& state, const char* bone) {
    for (const eng::BoneTrack& track : state.Clip().Tracks())
      if (std::string("enemy/") + track.bone == bone)
        return track.SampleRotation(state.SampleTime());
    return eng::Quaternion();
  };
  EXPECT_GT(
      std::abs(eng::Quaternion::Dot(thigh.LocalRotation(), sampled(legs, SoldierFixture::kLThigh))),
      0.9999f);
  const std::string neckPath =
      std::string(SoldierFixture::kHead).substr(0, std::string(SoldierFixture::kHead).rfind('/'));
  EXPECT_GT(std::abs(eng::Quaternion::Dot(neck.LocalRotation(), sampled(upper, neckPath.c_str()))),
            0.9999f);

  // The end of the mix stops both and puts them back on layer 0; the mask and the speed stay.
  soldier.RunAndAttackEnd();
  soldier.Idle();
  EXPECT_TRUE(PlayingSuffixes().empty());
  EXPECT_EQ(upper.Layer(), 0);
  EXPECT_EQ(upper.GetWrapMode(), eng::WrapMode::Default);
  EXPECT_TRUE(upper.HasMixingTransforms());
  EXPECT_EQ(legs.Speed(), -1.0f);

  // A later crouch shot moves only the upper body: the legs keep the crouch's pose.
  soldier.CrouchAim();
  Frames(kSettle * 2);
  const eng::Quaternion crouchedThigh = thigh.LocalRotation();
  soldier.Shoot();
  EXPECT_TRUE(SeenPlaying("shoot_crouch_01"));
  EXPECT_GT(std::abs(eng::Quaternion::Dot(thigh.LocalRotation(), crouchedThigh)), 0.9999f);
}

TEST_F(CharacterAnimationTest, WalkingShotKeepsTheWalkSpeedAndEndsWhenLeft) {
  BeginLevel(true);
  Soldier& soldier = Make();
  soldier.Walk();
  Frames(kSettle);
  soldier.WalkAndAttack();
  Frames(kSettle);
  EXPECT_EQ(soldier.CurrentStateEnum(), S::WalkAndShoot);
  EXPECT_EQ(Clip("_walk_01").Speed(), 0.5f);  // the easy level's walk speed, kept by the mix
  EXPECT_EQ(PlayingSuffixes(), (std::vector<std::string>{"shoot_crouch_01", "_walk_01"}));
  EXPECT_EQ(Clip("shoot_crouch_01").Layer(), 1);
  soldier.Run();
  Frames(kSettle);
  EXPECT_EQ(PlayingSuffixes(), std::vector<std::string>{"_run_01"});
  EXPECT_EQ(Clip("shoot_crouch_01").Layer(), 0);
}

TEST_F(CharacterAnimationTest, EasyLevelsSlowOnlyTheMoves) {
  struct Case {
    bool easy;
    Requests request;
    const char* clip;
    float speed;
  };
  const Case cases[] = {
      {true, {kWalk}, "_walk_01", 0.5f},
      {true, {kRun}, "_run_01", 0.5f},
      {true, {kStand}, "aim_stand_01", 1.0f},
      {false, {kWalk}, "_walk_01", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    BeginLevel(c.easy);
    Soldier& soldier = Make();
    c.request.front()(soldier);
    Frames(kSettle);
    EXPECT_EQ(Clip(c.clip).Speed(), c.speed);
    world.Destroy(&figure->Root());
    Frames(1);
  }
}

TEST_F(CharacterAnimationTest, RocketSoldierPlaysItsOwnClips) {
  Soldier& soldier = Make(true);
  soldier.StandAim();
  Frames(kSettle);
  EXPECT_EQ(soldier.ClipName(SoldierClipGroup::Stand), "Enemy_M_RPGaim_stand_01");
  EXPECT_TRUE(Anim().IsPlaying("Enemy_M_RPGaim_stand_01"));
}

}  // namespace
}  // namespace qJ::test
