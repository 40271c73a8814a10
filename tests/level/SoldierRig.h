#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/cache/TempContainer.h"
#include "framework/debug/GlobalReference.h"
#include "framework/scene/PlayLoadingHelper.h"
#include "level/actor/EnemyWeapon.h"
#include "level/actor/SoldierAI.h"
#include "level/file/LevelReader.h"
#include "player/health/PlayerHealth.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/QuietMission.h"
#include "tests/support/QuietUIHelper.h"

namespace qJ::test {

// The mission as the soldiers ask it: running until a test ends it.
struct RigMission : QuietMission {
  bool over = false;
  int kills = 0;
  bool IsFail() const override { return over; }
  void KillOneEnemy() override { ++kills; }
  int DeadEnemyNum() const override { return kills; }
  bool IsBegin() const override { return !over; }
};

// What the soldiers tell the HUD.
struct RigHud : QuietUIHelper {
  int hitDirections = 0;
  int labelScanStops = 0;
  void ShowDir(const eng::SceneObject&) override { ++hitDirections; }
  void StopLabelScan() override { ++labelScanStops; }
  std::vector<float> scans;  // the time each scan label showed, in order
  void UpdateLableScan(const eng::SceneObject&, float seconds, bool) override {
    scans.push_back(seconds);
  }
};

// A floor 60 m square with its navmesh, the player standing at the origin looking along +Z (its
// hit points, the point the soldiers aim at, the scene camera at eye height), play loading
// finished, and soldiers made from the game's own templates with level-file records.
class SoldierRig : public ContentTest {
 protected:
  static constexpr float kFrame = 0.125f;  // exact in binary: timers end on known frames
  static constexpr int kPlayerHp = 1000;

  SoldierRig() {
    world.GetTime().SetMaximumDeltaTime(1.0f);
    eng::Random::InitState(7);
    world.SetService<ILevelMissionManager>(mission);
    world.SetService<IInLevelUIHelper>(hud);
    mv::PlayLoadingHelper::Instance().isLoadingFinished = true;
    Box("Floor", {0, -0.5f, 0}, {60, 1, 60});
    EXPECT_TRUE(eng::BuildOrReuseNavMesh(world, "soldier rig", 1u << 0));
    player = &world.CreateObject("Player");
    playerHealth = &player->AddComponent<PlayerHealth>();
    playerHealth->SetTotalHealth(kPlayerHp);
    eng::SceneObject& look = world.CreateObject("PlayerLook", player);
    look.SetLocalPosition({0, 1.6f, 0});
    eng::SceneObject& camera = world.CreateObject("SceneCamera", player);
    camera.SetLocalPosition({0, 1.6f, 0});
    camera.AddComponent<eng::Camera>();
    auto& refs = world.CreateObject("References").AddComponent<GlobalReference>();
    refs.player = player;
    refs.playerLook = &look;
    refs.camScene = &camera;
    Step();
  }

  eng::SceneObject& Box(const char* name, const eng::Vector3& centre, const eng::Vector3& size) {
    eng::SceneObject& box = world.CreateObject(name);
    box.SetPosition(centre);
    box.AddComponent<eng::BoxCollider>().SetSize(size);
    return box;
  }

  // A rifleman at the point running the script `events` (level-file JSON) from the start signal
  // on; `more` adds record keys. He attacks the player with damage 1 and a sure hit unless told.
  SoldierAI& Soldier(const eng::Vector3& at, const std::string& events,
                     const std::string& more = "\"hitRate\": 0, \"attackDamage\": 1") {
    eng::SceneObject* made = Make("Prefabs/Character/Enemy0", at);
    EXPECT_TRUE(made);
    SoldierAI* soldier = made ? made->GetComponent<SoldierAI>() : nullptr;
    EXPECT_TRUE(soldier);
    if (!soldier) throw std::runtime_error("no soldier");
    soldier->SetLevelEntity(
        Entity("\"attackTarget\": 4, " + more + ", \"events\": [" + events + "]"),
        GxEvent::DefaultSignalBoss());
    soldier->Signal("BossLevel");
    return *soldier;
  }
  static std::shared_ptr<JsonLevelEntity> Entity(const std::string& keys) {
    std::vector<std::string> problems;
    auto file =
        LevelReader::Read("Level/test", R"({"type": 0, "entities": [{)" + keys + "}]}", problems);
    EXPECT_TRUE(file && file->entities.size() == 1) << (problems.empty() ? "" : problems.front());
    return file && !file->entities.empty()
               ? std::make_shared<JsonLevelEntity>(file->entities.front())
               : nullptr;
  }
  // A level-file step; a move's target is given in metres.
  static std::string Ev(int type, const std::string& more = "") {
    return "{\"eventType\": " + std::to_string(type) + (more.empty() ? "" : ", " + more) + "}";
  }
  static std::string MoveTo(int type, float x, float z) {
    return Ev(type, "\"moveTarget\": {\"position\": {\"x\": " + std::to_string(int(x * 1000)) +
                        ", \"y\": 0, \"z\": " + std::to_string(int(z * 1000)) +
                        "}, \"rotation\": {\"x\": 0, \"y\": 0, \"z\": 0}}");
  }
  static std::string Hold() { return Ev(3, "\"delaySeconds\": 1000"); }

  static float Ground(const eng::Vector3& a, const eng::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
  }
  void Frames(int count) { ContentTest::Step(count, kFrame); }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame)); }
  // Shots that hit the player so far (each costs one hit point).
  int PlayerHits() const { return kPlayerHp - playerHealth->currentHealth; }

  std::shared_ptr<RigMission> mission = std::make_shared<RigMission>();
  std::shared_ptr<RigHud> hud = std::make_shared<RigHud>();
  eng::SceneObject* player = nullptr;
  PlayerHealth* playerHealth = nullptr;
};

}  // namespace qJ::test
