/*
 * Builds a playable level from code and two object templates, then starts it. LoadLevelInfo makes
 * the root, the mission, the player, the soldiers and the fire button over several frames;
 * LoadSceneMap hands out a step that builds the yard under the same root. StartPlay comes after
 * the build, since it frees the player's movement, readies the gun and starts the mission that
 * LoadLevelInfo created. The handles to the root, player and soldiers, and the shared mission,
 * link these stages.
 */
#include "level/TestLevelLoader.h"

#include <array>

#include "data/tables/LevelBean.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "framework/debug/GlobalReference.h"
#include "framework/scene/WeightedStep.h"
#include "level/TestLevelKeys.h"
#include "level/TestLevelMission.h"
#include "level/TestSoldier.h"
#include "platform/controller/GXController.h"
#include "player/health/PlayerHealth.h"
#include "player/motor/PlayerMotor.h"
#include "player/weapon/FireButtonHandler.h"
#include "player/weapon/FireButtonListener.h"
#include "player/weapon/PlayerDecor.h"
#include "player/zoom/GunCameraSwich.h"

namespace qJ {
namespace {

// One box of the yard: centre, full size, colour.
struct Block {
  const char* name;
  eng::Vector3 centre;
  eng::Vector3 size;
  eng::Color color;
};

constexpr eng::Color kGround{0.45f, 0.42f, 0.36f, 1.0f};
constexpr eng::Color kWall{0.62f, 0.6f, 0.56f, 1.0f};
constexpr float kHalf = TestLevelLoader::kFloorSize / 2.0f;
constexpr float kWallY = TestLevelLoader::kWallHeight / 2.0f;
// The floor's centre at -0.5 with a height of 1 puts its top at y = 0, where the walls begin:
// centre 1.5, height 3. The walls are centred on the floor's edges at 15 and are 1 thick, so the
// clear space inside runs from -14.5 to 14.5.
constexpr std::array<Block, 5> kBlocks{{
    {"Floor", {0.0f, -0.5f, 0.0f}, {TestLevelLoader::kFloorSize, 1.0f, TestLevelLoader::kFloorSize}, kGround},
    {"North", {0.0f, kWallY, kHalf}, {TestLevelLoader::kFloorSize, TestLevelLoader::kWallHeight, 1.0f}, kWall},
    {"South", {0.0f, kWallY, -kHalf}, {TestLevelLoader::kFloorSize, TestLevelLoader::kWallHeight, 1.0f}, kWall},
    {"East", {kHalf, kWallY, 0.0f}, {1.0f, TestLevelLoader::kWallHeight, TestLevelLoader::kFloorSize}, kWall},
    {"West", {-kHalf, kWallY, 0.0f}, {1.0f, TestLevelLoader::kWallHeight, TestLevelLoader::kFloorSize}, kWall},
}};

}  // namespace

std::vector<eng::SceneObject*> TestLevelLoader::Soldiers() const {
  std::vector<eng::SceneObject*> out;
  for (const auto& s : soldiers_)
    if (s) out.push_back(s.Get());
  return out;
}

eng::SceneObject& TestLevelLoader::Root() {
  // Created on first request and then reused, so the yard and the fire button share one parent.
  // The desktop keys sit on it, so they come with the root.
  if (!root_) {
    eng::SceneObject& root = eng::World::Current()->CreateObject(kRootName);
    root.AddComponent<TestLevelKeys>();
    root_ = eng::Handle<eng::SceneObject>(&root);
  }
  return *root_;
}

eng::SceneObject* TestLevelLoader::Spawn(const char* path, const eng::Vector3& at) {
  eng::World& world = *eng::World::Current();
  auto asset = world.GetResources().Load<eng::TemplateAsset>(path);
  // A template that fails to load is logged and gives null; callers must test the result before
  // using it.
  if (!asset) {
    eng::Log::Error("test level: object template '", path, "' could not be loaded");
    return nullptr;
  }
  eng::SceneObject& copy = world.Instantiate(asset->Root());
  copy.SetPosition(at);
  return &copy;
}

eng::Routine TestLevelLoader::LoadLevelInfo() {
  // Drops what an earlier build left in the handles, so Root makes a new object and Soldiers lists
  // only this build's.
  root_ = nullptr;
  soldiers_.clear();
  Root();
  eng::World& world = *eng::World::Current();
  mission_ = std::make_shared<TestLevelMission>();
  // Registered before the soldiers spawn; the loader keeps its own pointer because it raises
  // totalEnemyNum directly below.
  world.SetService<ILevelMissionManager>(mission_);
  player_ = eng::Handle<eng::SceneObject>(Spawn(kPlayerTemplate, playerSpawn));
  if (auto* refs = GlobalReference::Instance(); refs && player_) {
    refs->player = player_;
    refs->camScene = eng::Handle<eng::SceneObject>(player_->FindChild("PlayerCamera/CameraRig/SceneCamera"));
  }
  // The player's points are the saved maximum, as a level build gives them.
  auto& controller = Database::GXController::Instance();
  if (PlayerHealth* health = player_ ? player_->GetComponent<PlayerHealth>() : nullptr; health && controller.model)
    health->SetTotalHealth(controller.model->HP());
  co_yield nullptr;
  for (const eng::Vector3& at : soldierSpawns) {
    eng::SceneObject* soldier = Spawn(kSoldierTemplate, at);
    // Only soldiers that really spawned are counted, so a failed load does not demand a kill
    // nobody can make.
    if (!soldier) continue;
    soldier->AddComponent<TestSoldier>();
    soldiers_.emplace_back(soldier);
    ++mission_->totalEnemyNum;
  }
  // The fire button's parts without its widget (the HUD has none yet): the F key fires.
  eng::SceneObject& fire = world.CreateObject(kFireButtonName, &Root());
  fire.AddComponent<FireButtonHandler>();
  fire.AddComponent<FireButtonListener>();
  co_yield nullptr;
  // The hands have built their groups by now: the start weapon goes in.
  if (PlayerDecor* decor = PlayerDecor::Instance()) decor->InitGunPoint();
}

void TestLevelLoader::BuildYard() {
  eng::World& world = *eng::World::Current();
  eng::SceneObject& yard = world.CreateObject("Yard", &Root());
  for (const Block& b : kBlocks) {
    eng::SceneObject& block = world.CreateObject(b.name, &yard);
    block.SetPosition(b.centre);
    block.SetLocalScale(b.size);
    block.AddComponent<eng::BoxCollider>();
    block.AddComponent<eng::MeshRenderer>().color = b.color;
  }
}

std::shared_ptr<mv::IProcess> TestLevelLoader::LoadSceneMap() {
  // The step captures this loader, so the loader must outlive the step's run.
  return std::make_shared<mv::scene::WeightedStep>(kSceneMapWeight, [this] { BuildYard(); });
}

bool TestLevelLoader::IsTrain() const { return LevelType() == kTrainHP; }

void TestLevelLoader::StartPlay() {
  if (PlayerMotor* motor = PlayerMotor::Instance()) {
    motor->ResetRotation({0.0f, 0.0f, 0.0f});
    const Database::PMConfig::LevelBean* row = LevelBean();
    // Without a level row the player may move; with one, only a FixPos of 0 allows it.
    motor->SetCanMove(!row || row->FixPos == 0);
  }
  GunCameraSwich::Instance().NormalMode();
  if (PlayerDecor* decor = PlayerDecor::Instance()) decor->SwitchDefaultGun();
  if (mission_) mission_->LevelStart();
}

}  // namespace qJ
