#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "framework/anim/AnimationHelper.h"
#include "framework/fsm/CrFSMMachine.h"
#include "tests/support/EngineTest.h"

namespace qJ::test {
namespace {

constexpr float kDelta = 0.125f;  // exact in binary, so game-time steps end on known frames
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

enum class Group { Shot, Walk, Reload, Missing };
using Player = AnimationHelper<Group>;

class Counter : public eng::Component {};

// A figure: the player and an animation component on the root, a second animation component on
// a child that lacks the "idle" clip. The clips are shared by both, as loaded content is.
class AnimationHelperTest : public eng::test::EngineTest {
 protected:
  eng::SceneObject& root = world.CreateObject("Figure");
  eng::SceneObject& body = world.CreateObject("Body", &root);
  eng::Animation& rootAnim = root.AddComponent<eng::Animation>();
  eng::Animation& bodyAnim = body.AddComponent<eng::Animation>();
  Player& player = root.AddComponent<Player>();
  int frame = 0;    // frames stepped since the test began
  std::string log;  // "what@frame" words

  AnimationHelperTest() {
    const std::map<std::string, std::shared_ptr<eng::AnimationClip>> clips = {
        {"take", std::make_shared<eng::AnimationClip>("take", 0.5f, eng::WrapMode::Once)},
        {"fire", std::make_shared<eng::AnimationClip>("fire", 0.5f, eng::WrapMode::Once)},
        {"walk", std::make_shared<eng::AnimationClip>("walk", 0.5f, eng::WrapMode::Loop)},
        {"idle", std::make_shared<eng::AnimationClip>("idle", 0.25f, eng::WrapMode::Loop)},
    };
    for (const auto& [name, clip] : clips) {
      rootAnim.AddClip(clip, name);
      if (name != "idle") bodyAnim.AddClip(clip, name);
    }
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      ++frame;
      Step(1, kDelta);
    }
  }
  std::function<void()> Mark(const std::string& what) {
    return [this, what] {
      if (!log.empty()) log.append(" ");
      log.append(what).append("@").append(std::to_string(frame));
    };
  }
};

TEST_F(AnimationHelperTest, GroupPlaysItsFragmentsInOrderThenCallsBack) {
  AnimFrag take("take");
  take.onStart = Mark("take");
  AnimFrag idle("idle", PlayMethod::CrossFade, 0.1f);
  idle.onStart = Mark("idle");
  player.AddGroup(Group::Reload, take);
  player.AddGroup(Group::Reload, idle);
  player.Play(Group::Reload, [this] { Mark(player.IsPlaying(Group::Reload) ? "done-flagged" : "done")(); });
  EXPECT_FALSE(player.IsPlaying(Group::Reload));  // the routine's first step comes next frame
  EXPECT_FALSE(rootAnim.IsPlaying("take"));
  Frames(1);
  EXPECT_TRUE(player.IsPlaying(Group::Reload));
  EXPECT_TRUE(rootAnim.IsPlaying("take"));
  EXPECT_TRUE(bodyAnim.IsPlaying("take"));
  Frames(8);
  // take lasts 0.5 s (4 frames), idle 0.25 s; the callback runs before the flag clears.
  EXPECT_EQ(log, "take@1 idle@5 done-flagged@7");
  EXPECT_FALSE(player.IsPlaying(Group::Reload));
  EXPECT_TRUE(rootAnim.IsPlaying("idle"));
  EXPECT_EQ(player.lastPlayName, Group::Reload);
  EXPECT_TRUE(errors.empty());
}

struct OverlapCase {
  const char* name;
  std::function<void(Player&, std::function<void()>)> second;  // made after frame 1
  const char* callbacks;
  const char* walkFlags;  // Walk's flag after frames 0..8
};

TEST_F(AnimationHelperTest, OverlappingGroupsAllFinish) {
  player.AddGroup(Group::Walk, AnimFrag("walk", PlayMethod::CrossFade, 0.1f));
  player.AddGroup(Group::Shot, AnimFrag("fire"));
  const OverlapCase cases[] = {
      {"the same group twice: each routine calls back, the first clears the flag",
       [](Player& p, auto cb) { p.Play(Group::Walk, 0.0f, 0.0f, cb); }, "walk@5 walk@6", "011110000"},
      {"a plain play forgets the callback for the earlier routine too",
       [](Player& p, auto) { p.Play(Group::Walk); }, "", "011110000"},
      {"another group: the earlier still ends with its own callback",
       [](Player& p, auto) { p.Play(Group::Shot); }, "walk@5", "011110000"},
      {"play with a callback clears the flags but not the earlier routine",
       [](Player& p, auto) { p.Play(Group::Shot, std::function<void()>([] {})); }, "walk@5", "010000000"},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    frame = 0;
    player.isPlayings.clear();
    std::string flags = "0";
    player.Play(Group::Walk, 0.0f, 0.0f, Mark("walk"));
    for (int f = 1; f <= 8; ++f) {
      if (f == 2) c.second(player, Mark("walk"));
      Frames(1);
      flags.append(player.IsPlaying(Group::Walk) ? "1" : "0");
    }
    EXPECT_EQ(log, c.callbacks);
    EXPECT_EQ(flags, c.walkFlags);
    Frames(8);  // whatever the case started runs out
  }
}

struct TimingCase {
  const char* name;
  AnimFrag frag;
  float before;         // the clip state's normalised time before the play; NaN: at rest
  float normalizeTime;  // the play call's start point and stretch length
  float length;
  float speed;          // the state's speed and normalised time after the first step (NaN: any)
  float normalized;
  int doneFrame;        // when the group's callback runs
};

AnimFrag WithCustomSpeed(AnimFrag frag, float speed) {
  frag.customSpeed = [speed] { return speed; };
  return frag;
}

TEST_F(AnimationHelperTest, SpeedsStretchesAndSteps) {
  // "fire" lasts 0.5 s; the first step is in frame 1 at 0.125 s of game time.
  const TimingCase cases[] = {
      {"the fragment's own speed", AnimFrag("fire", 2.0f), kNaN, 0.0f, 0.0f, 2.0f, 0.0f, 3},
      {"a custom speed replaces it", WithCustomSpeed(AnimFrag("fire"), 4.0f), kNaN, 0.0f, 0.0f, 4.0f, 0.0f, 2},
      {"a stretch from rest lasts the stretch", AnimFrag("fire"), kNaN, 0.0f, 1.0f, 0.5f, 0.0f, 9},
      {"a stretch overrides a custom speed", WithCustomSpeed(AnimFrag("fire"), 4.0f), kNaN, 0.0f, 1.0f, 0.5f, 0.0f, 9},
      {"a start point on a play fragment", AnimFrag("fire"), kNaN, 0.5f, 0.0f, 1.0f, 0.5f, 5},
      {"a cross-fade ignores the start point", AnimFrag("fire", PlayMethod::CrossFade, 0.1f), kNaN, 0.5f, 0.0f,
       1.0f, 0.0f, 5},
      {"a stretch is taken before the start point applies", AnimFrag("fire"), kNaN, 0.4f, 1.0f, 0.5f, 0.4f, 9},
      {"a stretch from the clip's end stands it and ends at once", AnimFrag("fire"), 1.0f, 0.0f, 1.0f, 0.0f, kNaN, 2},
      {"a stretch from past the end (a loop counted on) too", AnimFrag("fire"), 2.5f, 0.0f, 1.0f, 0.0f, kNaN, 2},
      {"a negative stretch length too", AnimFrag("fire"), kNaN, 0.0f, -1.0f, 0.0f, kNaN, 2},
      {"a fixed length wins over the stretched clip",
       AnimFrag("fire", PlayMethod::Play, 1.0f, 0.3f, 0.375f), kNaN, 0.0f, 1.0f, 0.5f, 0.0f, 4},
      {"a clip standing still lasts no time", AnimFrag("fire", 0.0f), kNaN, 0.0f, 0.0f, 0.0f, kNaN, 2},
      {"a clip played backwards lasts no time", AnimFrag("fire", -1.0f), kNaN, 0.0f, 0.0f, -1.0f, kNaN, 2},
      {"a fixed length that is not a number lasts no time",
       AnimFrag("fire", PlayMethod::Play, 1.0f, 0.3f, kNaN), kNaN, 0.0f, 0.0f, 1.0f, kNaN, 2},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    frame = 0;
    player.animationGroups.clear();
    player.AddGroup(Group::Shot, c.frag);
    rootAnim.Stop();
    bodyAnim.Stop();
    if (!std::isnan(c.before))
      for (eng::Animation* anim : {&rootAnim, &bodyAnim}) anim->State("fire")->SetNormalizedTime(c.before);
    player.Play(Group::Shot, c.normalizeTime, c.length, Mark("done"));
    Frames(1);
    for (eng::Animation* anim : {&rootAnim, &bodyAnim}) {
      const eng::AnimationState& state = *anim->State("fire");
      EXPECT_FLOAT_EQ(state.Speed(), c.speed);
      if (!std::isnan(c.normalized)) {
        EXPECT_FLOAT_EQ(state.NormalizedTime(), c.normalized);
      }
    }
    Frames(10);
    EXPECT_EQ(log, "done@" + std::to_string(c.doneFrame));
    EXPECT_FALSE(player.IsPlaying(Group::Shot));
  }
}

TEST_F(AnimationHelperTest, OnlyAFragmentsOwnWrapModeIsForced) {
  player.AddGroup(Group::Shot, AnimFrag("fire"));
  player.AddGroup(Group::Walk, AnimFrag("take", eng::WrapMode::Loop));
  player.Play(Group::Shot);
  player.Play(Group::Walk);
  Frames(1);
  EXPECT_EQ(rootAnim.GetClip("fire")->GetWrapMode(), eng::WrapMode::Once);
  EXPECT_EQ(rootAnim.State("fire")->GetWrapMode(), eng::WrapMode::Default);
  for (eng::Animation* anim : {&rootAnim, &bodyAnim}) {
    EXPECT_EQ(anim->GetClip("take")->GetWrapMode(), eng::WrapMode::Loop);
    EXPECT_EQ(anim->State("take")->GetWrapMode(), eng::WrapMode::Loop);
  }
}

TEST_F(AnimationHelperTest, UnknownGroupFailsInItsRoutineOnly) {
  EXPECT_EQ(player.FindAnimFrag(Group::Missing), nullptr);
  EXPECT_FALSE(player.IsPlaying(Group::Missing));
  EXPECT_THROW(player.GetTotalGroupTime(Group::Missing), std::out_of_range);
  player.Play(Group::Missing, 0.0f, 0.0f, Mark("done"));
  EXPECT_TRUE(errors.empty());  // no failure on the call
  Frames(3);
  EXPECT_TRUE(LoggedError("no clip group 3 on 'Figure'"));
  EXPECT_FALSE(player.IsPlaying(Group::Missing));
  EXPECT_EQ(player.isPlayings.count(Group::Missing), 0u);
  EXPECT_EQ(log, "");
}

eng::Routine Forever(int& steps) {
  for (;;) {
    ++steps;
    co_yield nullptr;
  }
}

TEST_F(AnimationHelperTest, PlayStopEndsTheOwnersRoutinesClipsAndFlags) {
  player.AddGroup(Group::Walk, AnimFrag("walk"));
  player.AddGroup(Group::Shot, AnimFrag("fire"));
  int steps = 0;
  player.StartRoutine(Forever(steps));  // as an owner runs its state machine on the player
  player.Play(Group::Walk, 0.0f, 0.0f, Mark("walk"));
  Frames(2);
  ASSERT_TRUE(rootAnim.IsPlaying("walk"));
  player.PlayStop(Group::Walk);
  EXPECT_FALSE(rootAnim.IsPlaying("walk"));
  EXPECT_FALSE(bodyAnim.IsPlaying("walk"));
  EXPECT_FALSE(player.IsPlaying(Group::Walk));
  const int stepsAtStop = steps;
  Frames(8);
  EXPECT_EQ(steps, stepsAtStop);
  EXPECT_EQ(log, "");  // PlayStop forgot the callback the earlier routine would have run
  EXPECT_TRUE(rootAnim.IsPlaying("walk"));
}

TEST_F(AnimationHelperTest, DestroyedComponentsAndPlayersAreLeftAlone) {
  player.AddGroup(Group::Walk, AnimFrag("walk"));
  player.Play(Group::Walk);
  Frames(1);  // the cache is gathered; this routine ends in frame 5
  world.Destroy(&bodyAnim);
  Frames(1);
  player.Play(Group::Walk, 0.0f, 0.0f, Mark("walk"));
  Frames(1);
  EXPECT_TRUE(rootAnim.IsPlaying("walk"));
  world.Destroy(&root);  // before either routine ends: neither runs the callback
  Frames(8);
  EXPECT_EQ(log, "");
  EXPECT_TRUE(errors.empty());
}

// A figure's machine run on its player, as the soldiers run theirs: a state whose entry plays its
// group with PlayStop ends the machine's loop in the middle of that entry, for good.
class Figure;
using FigureMachine = CrFSMMachine<Figure, Group>;
class Figure : public AnimationHelper<Group> {
 public:
  std::unique_ptr<FigureMachine> machine;
  std::string steps;  // what the states' routines did
};
class FigureState : public CrFSMState<Figure, Group> {
 public:
  using CrFSMState::CrFSMState;
  void Update() override {}

 protected:
  eng::Routine Enter() override { return EnterC(target, enumValue); }
  eng::Routine Exit() override { return FrameC(); }
  eng::Routine Pause() override { return FrameC(); }
  eng::Routine Continue() override { return FrameC(); }

 private:
  static eng::Routine EnterC(Figure* figure, Group group) {
    if (group == Group::Reload) figure->PlayStop(group);
    else figure->Play(group);
    co_yield nullptr;
    figure->steps.append("after entry ");
  }
  static eng::Routine FrameC() { co_yield nullptr; }
};

TEST_F(AnimationHelperTest, PlayStopEndsAMachineRunOnThePlayer) {
  Figure& figure = body.AddComponent<Figure>();
  figure.AddGroup(Group::Walk, AnimFrag("walk"));
  figure.AddGroup(Group::Reload, AnimFrag("take"));
  figure.machine = MakeMachine<FigureMachine>(&figure);
  for (Group g : {Group::Walk, Group::Reload})
    figure.machine->AddState(std::make_shared<FigureState>(&figure, g, figure.machine.get()));
  figure.machine->ChangeState(Group::Walk);
  figure.StartRoutine(figure.machine->MainLoop());
  Frames(3);
  EXPECT_EQ(figure.steps, "after entry ");
  figure.machine->ChangeState(Group::Reload);
  Frames(2);  // the exit, then the entry that stops the loop
  EXPECT_EQ(figure.machine->CurrentEnum(), Group::Reload);
  EXPECT_EQ(figure.machine->LastEnum(), Group::Walk);
  EXPECT_FALSE(bodyAnim.IsPlaying("walk"));
  Frames(1);  // the death group's first step
  EXPECT_TRUE(bodyAnim.IsPlaying("take"));
  figure.machine->ChangeState(Group::Walk);
  Frames(6);
  EXPECT_EQ(figure.steps, "after entry ");  // the stopped entry never went on
  EXPECT_EQ(figure.machine->CurrentEnum(), Group::Reload);
  EXPECT_FALSE(bodyAnim.IsPlaying("walk"));
}

TEST_F(AnimationHelperTest, GroupTimesLengthsAndWrapModes) {
  player.AddGroup(Group::Reload, AnimFrag("take", 3.0f));                               // 0.5 s, speed ignored
  player.AddGroup(Group::Reload, AnimFrag("idle"));                                     // 0.25 s, on the root only
  player.AddGroup(Group::Reload, AnimFrag("none", PlayMethod::Play, 1.0f, 0.3f, 0.75f));  // fixed
  player.AddGroup(Group::Reload, AnimFrag("none"));                                     // no clip: 0
  EXPECT_FLOAT_EQ(player.GetTotalGroupTime(Group::Reload), 1.5f);
  EXPECT_EQ(player.FindAnimFrag(Group::Reload)->name, "take");
  EXPECT_FLOAT_EQ(player.getLength("idle"), 0.25f);
  EXPECT_FLOAT_EQ(player.getLength("none"), 0.0f);
  player.ChangeAllWrapMode(eng::WrapMode::Once);
  EXPECT_EQ(rootAnim.wrapMode, eng::WrapMode::Once);
  EXPECT_EQ(bodyAnim.wrapMode, eng::WrapMode::Once);
}

}  // namespace
}  // namespace qJ::test
