#pragma once
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "player/seams/ILevelLoader.h"

namespace qJ {

class TestLevelMission;

// A small level built in code, standing in for the level builder of every level: a walled
// floor, the player from "Prefabs/Player" and must-kill soldiers from
// "Prefabs/Character/EnemySoldier", the fire button's parts (no widget: the F key fires), with its
// own mission monitor (TestLevelMission) and the desktop keys of TestLevelKeys. The level row still comes from the "Loading" parameter, so the
// saved stars, the retry price and the way back to the menus are the real level's.
class TestLevelLoader : public ILevelLoader {
 public:
  static constexpr const char* kPlayerTemplate = "Prefabs/Player";
  static constexpr const char* kSoldierTemplate = "Prefabs/Character/EnemySoldier";
  static constexpr const char* kRootName = "TestLevel";
  static constexpr const char* kFireButtonName = "btn_fire";
  static constexpr float kFloorSize = 30.0f;   // edge of the square floor, units
  static constexpr float kWallHeight = 3.0f;

  eng::Vector3 playerSpawn{0.0f, 0.1f, -8.0f};       // facing +Z, toward the soldiers
  std::vector<eng::Vector3> soldierSpawns{{2.0f, 0.0f, 4.0f}};

  // --- what the level holds once built ---
  eng::SceneObject* Player() const { return player_.Get(); }
  std::vector<eng::SceneObject*> Soldiers() const;

  // --- ILevelLoader ---
  // The level row is a hit-point training row.
  bool IsTrain() const override;
  // The player, the soldiers, the fire button and a fresh mission monitor, a frame apart; then
  // the start weapon.
  eng::Routine LoadLevelInfo() override;
  // The floor and the walls, built in code.
  std::shared_ptr<mv::IProcess> LoadSceneMap() override;
  // The player may move (unless the row fixes it), the normal aim, the start weapon taken, and
  // the mission runs.
  void StartPlay() override;

 private:
  eng::SceneObject& Root();
  eng::SceneObject* Spawn(const char* path, const eng::Vector3& at);
  void BuildYard();

  eng::Handle<eng::SceneObject> root_;
  eng::Handle<eng::SceneObject> player_;
  std::vector<eng::Handle<eng::SceneObject>> soldiers_;
  std::shared_ptr<TestLevelMission> mission_;
};

}  // namespace qJ
