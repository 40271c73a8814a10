/*
 * Measures the frame cost of a crowd of scripted, animated soldiers. One patrol script is parsed
 * once and handed to 30 actors, each on its own figure; script events call the actor's overrides,
 * which set a goal and speed and pass the matching pose to the animation controller. Movement
 * itself happens in the per-frame step, and the world's frame is the only thing inside the timed
 * loop.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "framework/FrameworkComponents.h"
#include "level/actor/CharactorEventAI.h"
#include "level/anim/CharacterAnimationController.h"
#include "level/file/LevelReader.h"
#include "tests/level/SoldierFixture.h"

namespace {

// A soldier that walks and runs its moves at a steady pace and shows each step on its body.
class PatrolSoldier : public qJ::CharactorEventAI {
 public:
  qJ::CharacterAnimationController* body = nullptr;

  void Walk(const qJ::GxEvent* e) override { Go(e, 1.5f), body->Walk(); }
  // A run goes through the base class's Walk too, by way of Go; the speed and the body's pose are
  // what differ.
  void Run(const qJ::GxEvent* e) override { Go(e, 4.0f), body->Run(); }
  void Crouch(const qJ::GxEvent*) override { body->CrouchAim(); }
  void Stand(const qJ::GxEvent*) override { body->StandAim(); }
  void Attack(const qJ::GxEvent* e) override {
    CharactorEventAI::Attack(e);
    body->Aim();
    body->Shoot();
  }
  void Idle(const qJ::GxEvent*) override { body->Idle(); }
  // With no goal the soldier counts as arrived, and anything nearer than 0.05 is close enough.
  bool IsGetDestination() override {
    return !goal_ || eng::Vector3::Distance(Owner().Position(), goal_->Position()) < 0.05f;
  }

 protected:
  // Walks straight at the goal without overshooting. At speed 4 and 30 frames a second a step is
  // about 0.133; with 0.1 left the factor becomes 1 and the soldier lands on the goal. The early
  // return on arrival also keeps the division away from a zero length.
  void OnFrame() override {
    if (!goal_ || IsGetDestination()) return;
    const eng::Vector3 to = goal_->Position() - Owner().Position();
    const float step = speed_ * GetWorld().GetTime().DeltaTime();
    Owner().SetPosition(Owner().Position() +
                        to * (step >= to.Length() ? 1.0f : step / to.Length()));
  }

 private:
  void Go(const qJ::GxEvent* e, float speed) {
    CharactorEventAI::Walk(e);
    goal_ = e ? e->moveTarget : eng::Handle<eng::SceneObject>();
    speed_ = speed;
  }
  // Empty until the first move and after a null event, so both readers test it before use.
  eng::Handle<eng::SceneObject> goal_;
  float speed_ = 0.0f;
};

// A patrol that uses every kind of step the soldiers' files use most, round and round.
constexpr const char* kPatrol = R"({"type": 0, "entities": [{"eventLoop": true, "events": [
  {"eventType": 0, "moveTarget": {"position": {"x": 3000, "y": 0, "z": 2000}, "rotation": {"x": 0, "y": 0, "z": 0}}},
  {"eventType": 9}, {"eventType": 3, "delaySeconds": 0.5}, {"eventType": 10},
  {"eventType": 11, "subEvent": {"loopTime": 2, "events": [{"eventType": 2}, {"eventType": 3, "delaySeconds": 0.3}]}},
  {"eventType": 13},
  {"eventType": 1, "moveTarget": {"position": {"x": 0, "y": 0, "z": 0}, "rotation": {"x": 0, "y": 0, "z": 0}}}]}]})";

// 30 soldiers running their scripts and their animation machines, one frame per iteration at
// 30 frames a second: the script steps, the machines' changes and interruptions, the clip groups
// and the pose of every bone.
void BM_ThirtySoldiersScriptAndAnimation(benchmark::State& state) {
  eng::Log::SetStderrLevel(eng::LogLevel::Error);
  eng::World world;
  world.GetResources().SetContentRoot(GAME_CONTENT_DIR);
  qJ::RegisterFrameworkComponents(world.Registry());
  Database::RegisterDataComponents(world.Registry());
  std::vector<std::string> errors;
  const auto file = qJ::LevelReader::Read("Level/bench", kPatrol, errors);
  if (!file) {
    state.SkipWithError("the patrol script does not read");
    return;
  }
  // Declared after the world, so the fixtures are destroyed before it.
  std::vector<std::unique_ptr<qJ::test::SoldierFixture>> soldiers;
  for (int i = 0; i < 30; ++i) {
    auto figure = std::make_unique<qJ::test::SoldierFixture>(world, "Enemy_M_assault");
    // Six to a row, 2 units apart: soldier 8 stands at x 4, z 2.
    figure->Root().SetPosition(
        {static_cast<float>(i % 6) * 2.0f, 0.0f, static_cast<float>(i / 6) * 2.0f});
    auto& actor = figure->Root().AddComponent<PatrolSoldier>();
    actor.body = &figure->Root().AddComponent<qJ::CharacterAnimationController>();
    actor.SetLevelEntity(std::make_shared<qJ::JsonLevelEntity>(file->entities.front()),
                         qJ::GxEvent::DefaultSignalBoss());
    actor.Signal("BossLevel");
    soldiers.push_back(std::move(figure));
  }
  // Two simulated seconds run untimed, so that the scripts are under way when measuring starts.
  for (int warm = 0; warm < 60; ++warm) world.RunFrame({1.0f / 30.0f, 1.0f / 30.0f});
  for (auto _ : state) world.RunFrame({1.0f / 30.0f, 1.0f / 30.0f});
  state.counters["soldiers"] = 30;
}
BENCHMARK(BM_ThirtySoldiersScriptAndAnimation)->Unit(benchmark::kMicrosecond);

}  // namespace
