#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/RegisterUiComponents.h"
#include "framework/FrameworkComponents.h"
#include "framework/debug/GlobalReference.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"
#include "level/LevelLoader.h"
#include "level/actor/CharactorEventAI.h"
#include "level/file/LevelReader.h"
#include "player/seams/IScoreManager.h"
#include "player/seams/IWorldObjectUIManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/QuietMission.h"

namespace qJ::test {

// What the actors and the level's services did, in order, as words ("Walk", "kill").
using Trace = std::vector<std::string>;

// An actor that writes every action it is asked for into the trace; its moves arrive when the
// test says so.
class TracingActor : public CharactorEventAI {
 public:
  Trace* trace = nullptr;
  bool arrived = false;  // the current move has reached its target

  // The base's own behaviour runs too, where it has any.
  void Walk(const GxEvent* e) override { Move("Walk"), CharactorEventAI::Walk(e); }
  void Run(const GxEvent* e) override { Move("Run"), CharactorEventAI::Run(e); }
  void RunAndAttack(const GxEvent*) override { Move("RunAndAttack"); }
  void WalkAndAttack(const GxEvent*) override { Move("WalkAndAttack"); }
  void Attack(const GxEvent* e) override { Note("Attack"), CharactorEventAI::Attack(e); }
  void StopAttack(const GxEvent* e) override {
    Note("StopAttack"), CharactorEventAI::StopAttack(e);
  }
  void WalkEnd() override { Note("WalkEnd"), CharactorEventAI::WalkEnd(); }
  void Crouch(const GxEvent*) override { Note("Crouch"); }
  void CrouchHide(const GxEvent*) override { Note("CrouchHide"); }
  void Stand(const GxEvent*) override { Note("Stand"); }
  void TransformTo(const GxEvent*) override { Note("TransformTo"); }
  void MissileAttack(const GxEvent*) override { Note("MissileAttack"); }
  void Delay(const GxEvent*) override { Note("Delay"); }
  void Idle(const GxEvent*) override { Note("Idle"); }
  void Aim(const GxEvent*) override { Note("Aim"); }
  void RunAndAttackEnd(const GxEvent*) override { Note("RunAndAttackEnd"); }
  void WalkAndAttackEnd(const GxEvent*) override { Note("WalkAndAttackEnd"); }
  bool IsGetDestination() override { return arrived; }

 private:
  void Note(const char* what) { trace->push_back(what); }
  void Move(const char* what) {
    arrived = false;
    Note(what);
  }
};

// The level's services as the actors meet them, recording into the trace.
struct TracingMission : QuietMission {
  Trace* trace = nullptr;
  bool begun = true;
  void KillOneEnemy() override { trace->push_back("kill"); }
  bool IsBegin() const override { return begun; }
  void MissionFail(std::string_view reason) override {
    trace->push_back("fail " + std::string(reason));
  }
};
struct TracingScore : IScoreManager {
  Trace* trace = nullptr;
  void AddScore(int score) override { trace->push_back("score " + std::to_string(score)); }
};
struct TracingMarkers : IWorldObjectUIManager {
  Trace* trace = nullptr;
  void Add(eng::SceneObject& world, eng::SceneObject& ui, float, float y) override {
    trace->push_back("marker " + ui.Name() + " over " + world.Name() + " at " +
                     std::to_string(y).substr(0, 3));
  }
  void Remove(eng::SceneObject&) override {}
};
// A play world for scripted actors: the references, the level's services, and actors made from
// entity records written as level-file JSON.
class ActorFixture : public eng::test::EngineTest {
 protected:
  static constexpr float kDelta = 0.125f;  // exact in binary: game-time steps end on known frames

  ActorFixture() {
    RegisterFrameworkComponents(world.Registry());
    eng::RegisterUiComponents(world.Registry());
    world.GetTime().SetMaximumDeltaTime(100.0f);
    refs = &world.CreateObject("References").AddComponent<GlobalReference>();
    refs->playerLook = &world.CreateObject("PlayerLook");
    refs->camScene = &world.CreateObject("SceneCamera");
    mission->trace = score->trace = markers->trace = &trace;
    world.SetService<ILevelMissionManager>(mission);
    world.SetService<IScoreManager>(score);
    world.SetService<IWorldObjectUIManager>(markers);
  }
  // The scene parameters outlive the world: the next test starts without a level chosen.
  ~ActorFixture() override {
    mv::SceneManager::Instance().SetSceneParam(mv::SceneName::Play, nullptr);
  }

  // The entity of a level file whose only entity has the keys `entityJson`.
  static std::shared_ptr<JsonLevelEntity> Entity(const std::string& entityJson) {
    std::vector<std::string> errors;
    auto file = LevelReader::Read("Level/test",
                                  R"({"type": 0, "entities": [{)" + entityJson + "}]}", errors);
    EXPECT_TRUE(file && file->entities.size() == 1) << (errors.empty() ? "" : errors.front());
    return file && !file->entities.empty()
               ? std::make_shared<JsonLevelEntity>(file->entities.front())
               : nullptr;
  }
  // An actor object running the entity's script from the start signal on.
  TracingActor& Actor(const std::string& entityJson, const std::string& name = "Soldier") {
    auto& actor = world.CreateObject(name).AddComponent<TracingActor>();
    actor.trace = &trace;
    actor.SetLevelEntity(Entity(entityJson), GxEvent::DefaultSignalBoss());
    return actor;
  }
  void Frames(int count) { Step(count, kDelta); }
  // Registers the object with the level builder as an entity of that type.
  static void Register(EntityType type, eng::SceneObject& object) {
    LevelLoader::Instance().loadedLevelEntities[type].emplace_back(&object);
  }
  std::string Joined() const {
    std::string out;
    for (const std::string& word : trace) out += (out.empty() ? "" : " ") + word;
    return out;
  }

  Trace trace;
  GlobalReference* refs = nullptr;
  std::shared_ptr<TracingMission> mission = std::make_shared<TracingMission>();
  std::shared_ptr<TracingScore> score = std::make_shared<TracingScore>();
  std::shared_ptr<TracingMarkers> markers = std::make_shared<TracingMarkers>();
};

}  // namespace qJ::test
