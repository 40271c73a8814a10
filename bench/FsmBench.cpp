/*
 * Times a frame of 100 actors whose animation state machines run as routines. Each Actor owns a
 * machine holding one PostureState per Posture; the benchmark asks the machines for changes and
 * interruptions, then runs a world frame to drive their main loops, and a state being entered
 * plays the clip group of its own posture.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/anim/AnimationHelper.h"
#include "framework/fsm/CrFSMMachine.h"

namespace {

enum class Posture { Crouch, Stand, Walk, Run, Hit };
// Must equal the number of Posture values: the setup loops cast 0 to 4 to Posture to add a clip
// group and a state for each.
constexpr int kPostures = 5;

class Actor;
using Machine = qJ::CrFSMMachine<Actor, Posture>;

// A soldier-like actor: its machine's states each play a clip group of the same name.
class Actor : public qJ::AnimationHelper<Posture> {
 public:
  std::unique_ptr<Machine> machine;
};

// Every routine does its one action in its first step, then waits a frame, as the soldiers' do.
class PostureState : public qJ::CrFSMState<Actor, Posture> {
 public:
  using CrFSMState::CrFSMState;
  void Update() override {}

 protected:
  eng::Routine Enter() override { return PlayC(target, enumValue); }
  eng::Routine Exit() override { return FrameC(); }
  eng::Routine Pause() override { return FrameC(); }
  eng::Routine Continue() override { return PlayC(target, enumValue); }

 private:
  static eng::Routine PlayC(Actor* actor, Posture posture) {
    actor->Play(posture);
    co_yield nullptr;
  }
  static eng::Routine FrameC() { co_yield nullptr; }
};

// 100 actors, each asking for a change every 10 frames and an interruption every 25.
void BM_ActorMachines(benchmark::State& state) {
  eng::Log::SetStderrLevel(eng::LogLevel::Error);
  eng::World world;
  const auto clip = std::make_shared<eng::AnimationClip>("clip", 0.5f, eng::WrapMode::Loop);
  std::vector<Actor*> actors;
  for (int a = 0; a < 100; ++a) {
    eng::SceneObject& figure = world.CreateObject("Soldier");
    auto& anim = figure.AddComponent<eng::Animation>();
    anim.AddClip(clip, "clip");
    Actor& actor = figure.AddComponent<Actor>();
    for (int p = 0; p < kPostures; ++p)
      actor.AddGroup(static_cast<Posture>(p), qJ::AnimFrag("clip", qJ::PlayMethod::CrossFade, 0.1f));
    actor.machine = qJ::MakeMachine<Machine>(&actor);
    for (int p = 0; p < kPostures; ++p)
      actor.machine->AddState(std::make_shared<PostureState>(&actor, static_cast<Posture>(p), actor.machine.get()));
    actor.machine->ChangeState(Posture::Stand);
    actor.StartRoutine(actor.machine->MainLoop());
    actors.push_back(&actor);
  }
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (Actor* actor : actors) {
      // Cycles through the first four postures: frame 10 gives 1 (Stand), 20 Walk, 30 Run, 40
      // Crouch. Hit, value 4, is never chosen here and comes only from the interruption below.
      if (frame % 10 == 0) actor->machine->ChangeState(static_cast<Posture>(frame / 10 % 4));
      // On frames divisible by 50 both requests are made, the change first.
      if (frame % 25 == 0) actor->machine->InterruptState(Posture::Hit);
    }
    world.RunFrame({1.0f / 60.0f, 1.0f / 60.0f});
  }
  // One item is one actor's frame, so the rate reads as actor frames a second.
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ActorMachines)->Unit(benchmark::kMicrosecond);

}  // namespace
