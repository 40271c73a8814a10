/*
 * Builds the level that the play scene's parameter asks for, then starts it. The build coroutine
 * picks the mode from the table row, resets the mission and score keepers, and turns entity
 * records into placed, scaled objects kept by type. The map and light map are separate loading
 * steps. A missing row, level file or map is noted in failure_ instead of being thrown, and
 * StartPlay, which has to come last, reads it: it either shows the player and signals the actors,
 * or refunds the charge and returns to the menus.
 */
#include "level/LevelLoader.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "data/sound/SoundManager.h"
#include "data/sound/SoundURI.h"
#include "data/tables/LevelBean.h"
#include "data/tables/NumberCast.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "flow/GameLoop.h"
#include "framework/cache/TemplateManager.h"
#include "framework/debug/GlobalReference.h"
#include "framework/helpers/GameLayers.h"
#include "framework/helpers/MaterialHelper.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/ResourcesLoadProcess.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"
#include "framework/scene/WeightedStep.h"
#include "level/LevelMissionManager.h"
#include "level/MapNavMesh.h"
#include "level/SceneLoader.h"
#include "level/ScoreManager.h"
#include "level/anim/CharacterAnimationController.h"
#include "level/file/GxEvent.h"
#include "level/vehicle/CarAI.h"
#include "level/vehicle/VehicleEngine.h"
#include "level/vehicle/WheelAlign.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "player/health/Health.h"
#include "player/health/PlayerBloodBarManager.h"
#include "player/health/PlayerHealth.h"
#include "player/health/ScoreObjectHealth.h"
#include "player/input/JoyStick.h"
#include "player/motor/PlayerMotor.h"
#include "player/seams/IInLevelUIHelper.h"
#include "player/weapon/GunParm.h"
#include "player/weapon/PlayerDecor.h"
#include "player/zoom/GunCameraSwich.h"

namespace qJ {
namespace {

using Database::PMConfig::Level;

// Spawn-point sets and map objects by the row's map.
struct MapNames {
  // Compared with the row's Map text exactly, so case and blanks count.
  const char* map;
  const char* spawnSet;
  const char* sceneName;
};
constexpr MapNames kMaps[] = {
    {"0_City", "Scene/ovrelLevel_0_City", "Scene_city"},
    {"1_Dust", "Scene/ovrelLevel_1_Dust", "Scene_sand"},
    {"2_Battlefield", "Scene/ovrelLevel_2_Battlefield", "Scene_war"},
};
// The scene for a row whose map is not in the table above. Such a level still gets scenery but no
// spawn points, because LoadSpawnPositions has no fallback.
constexpr const char* kOtherMapScene = "Scene_sand";

// Cuts blanks at both ends and keeps inner ones: "  a b " gives "a b". Text of blanks alone gives
// an empty string.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// May be null, so the helpers below each choose a value for play without a model.
Database::GXModel* Model() { return Database::GXController::Instance().model.get(); }

// Without a model this is 0, which LoadPlayer takes as a reason to leave the blood bar alone.
int PlayerMaxHp() {
  const Database::GXModel* model = Model();
  return model ? model->HP() : 0;
}

// A factor on enemy attack; 1 leaves the damage unchanged when there is no model.
float PlayerDDA() {
  Database::GXModel* model = Model();
  return model ? model->Train().PlayerDDA() : 1.0f;
}

}  // namespace

// The base class settles which loader is the instance, so it runs first; a second loader returns
// before filling its path table.
void LevelLoader::OnCreate() {
  SingletonScript::OnCreate();
  if (!IsInstance()) return;
  // The riflemen's looks are drawn per entity (EntityPath); the rest is fixed.
  const std::pair<EntityType, const char*> paths[] = {
      {EntityType::EnemyHelicopter, "Vehicle/Enemy_helicopter"},
      {EntityType::EnemyCar, "Vehicle/TroopCarrier_1"},
      {EntityType::EnemyRPG, "Character/Enemy_RPG"},
      {EntityType::PlayerCar, "Vehicle/PlayerCar"},
      {EntityType::PlayerHelicopter, "Vehicle/PlayerHelicopter"},
      {EntityType::Hostage, "Character/Hostage"},
      {EntityType::Friend, "Character/Friend"},
      {EntityType::Barrel, "Scene/barrel01"},
      {EntityType::ProtectZone, "Scene/anquanqu"},
      {EntityType::CrateL, "Scene/CrateL"},
      {EntityType::CrateS, "Scene/CrateS"},
      {EntityType::EnemySoldier2, "Character/EnemySoldier"},
      {EntityType::Target, "Character/EnemyStaticTarget"},
  };
  for (const auto& [type, path] : paths) entityPath[type] = std::string(kTemplateFolder) + path;
  entityPath[EntityType::Tank] = "Scene/Building/tank";  // outside the template folder
}

// Riflemen get a random look, so two calls for the same type can give different paths. Phones that
// are not rated good get the "_Y" variant. A type without a path gives an empty string.
std::string LevelLoader::EntityPath(EntityType type) const {
  if (type == EntityType::EnemySoldier) {
    std::string path = std::string(kTemplateFolder) + kRifleman +
                       std::to_string(eng::Random::Range(0, kRiflemanLooks));
    if (!BrumblePlatform::IsGoodPhone()) path += "_Y";
    return path;
  }
  const auto it = entityPath.find(type);
  return it == entityPath.end() ? std::string() : it->second;
}

// --- the level of this play ---

const Database::PMConfig::LevelBean* LevelLoader::LevelBean() {
  // rowRead_ is set before the lookup, so a missing row is remembered too: later calls return null
  // without searching again.
  if (rowRead_) return row_ ? &*row_ : nullptr;
  rowRead_ = true;
  // A copy: the play keeps its row whatever happens to the table.
  if (const auto* row = RowOfPlayParam()) row_ = *row;
  return row_ ? &*row_ : nullptr;
}

// Without a scene parameter the tutorial level is played. The daily event's row is created on
// request instead of being looked up by number.
const Database::PMConfig::LevelBean* LevelLoader::RowOfPlayParam() {
  const Level& table = Database::PMConfig::PMConfigReader::Instance().level;
  const auto param =
      mv::SceneManager::Instance().GetSceneParam<mv::MySceneParm>(mv::SceneName::Play);
  const int levelId = param ? param->levelId : Level::kTutorialLevelID;
  return levelId == Level::DailyEventLevelID ? table.CreateDailyEventBean()
                                             : table.GetLevel(levelId);
}

bool LevelLoader::IsTrain() {
  const Database::PMConfig::LevelBean* row = LevelBean();
  return row && row->MissionType == Level::kFreeTraining;
}

// Gives the object name for both the map and its light map, so the two always belong together. For
// example, "2_Battlefield" gives "Scene_war".
std::string LevelLoader::SceneName() {
  const Database::PMConfig::LevelBean* row = LevelBean();
  if (row)
    for (const MapNames& m : kMaps)
      if (row->Map == m.map) return m.sceneName;
  return kOtherMapScene;
}

// --- building ---

void LevelLoader::Fail(std::string reason) {
  // Keeps the first reason only, as later ones are often its consequences: with a broken level
  // file and then a missing map, the log names the level file.
  if (failure_.empty()) failure_ = std::move(reason);
}

eng::Routine LevelLoader::LoadLevelInfo() {
  const auto param =
      mv::SceneManager::Instance().GetSceneParam<mv::MySceneParm>(mv::SceneName::Play);
  return param ? LoadLevelInfo(param->levelId, param->isEasyMode)
               : LoadLevelInfo(Level::kTutorialLevelID, false);
}

// Runs the build in one go and then yields once. Apart from a missing row, which ends it early, a
// failure does not stop it: the remaining steps run and StartPlay decides what happens.
eng::Routine LevelLoader::LoadLevelInfo(int levelID, bool isEasyMode) {
  isEasyMode_ = isEasyMode;
  // Cleared at the start, so a reason noted later by the map step lasts until StartPlay reads it.
  failure_.clear();
  const Database::PMConfig::LevelBean* row = LevelBean();
  if (!row) {
    Fail("Excel/#Level has no row with LevelID " + std::to_string(levelID));
    co_yield nullptr;
    co_return;
  }
  LevelType type = LevelType::KillAllEnemy;
  const JsonLevelManager* file = nullptr;
  // The order matters: free training and the "Bot" modes are recognised from the row and need no
  // level file. Only other mission types ask the reader for one, and for those alone a missing
  // file is a failure.
  if (Trimmed(row->MissionType) == Level::kFreeTraining) {
    type = LevelType::TrainHP;
  } else if (row->MissionType.rfind("Bot", 0) == 0) {
    // rfind with position 0 tests the prefix, so any mission type that begins with "Bot" lands
    // here.
    type = LevelType::ZombieMode;
  } else if ((file = reader.getLevel(levelID))) {
    type = file->type;
  } else {
    Fail("its level file " + LevelReader::PathOf(levelID) + " is missing or broken");
  }
  currentLevelInfo = {type, static_cast<float>(row->TimeSec), 0};
  // Has to come before the entities, because LoadModePlayer searches this set for the player's
  // point.
  LoadSpawnPositions(row->Map);
  // The mission is reset before the entities load, since LoadOldLevelEntities adds to its enemy
  // total.
  if (LevelMissionManager* mission = LevelMissionManager::Instance())
    mission->Reset(currentLevelInfo);
  if (ScoreManager* scores = ScoreManager::Instance()) scores->Reset(currentLevelInfo);

  if (type == LevelType::ZombieMode) {
    LoadNewLevelEntities(*row);
  } else if (type == LevelType::TrainHP) {
    LoadTrainHPEntities(*row);
  } else if (file) {
    LoadOldLevelEntities(file->entities);
    if (eng::SceneObject* player = PlayerObject())
      if (auto* body = player->GetComponent<eng::CharacterController>()) body->SetEnabled(false);
  }
  // Gun, movement and joystick set-up is left out after a failure, since that level will not be
  // played.
  if (failure_.empty()) {
    if (PlayerDecor* decor = PlayerDecor::Instance()) decor->InitGunPoint();
    // Any FixPos other than 0 pins the player to the spot.
    if (PlayerMotor* motor = PlayerMotor::Instance()) motor->SetCanMove(row->FixPos == 0);
    if (JoyStick* stick = JoyStick::Instance())
      if (Database::GXModel* model = Model())
        stick->isDynamic = !model->Setting().ToggleStaticJoystick();
  }
  LoadFinished();
  co_yield nullptr;
}

// Makes a single player record from the spawn set and sends it through the same path as a level
// file: PlayerPos 3 uses the child "player/3". That path clears the entity lists first, so objects
// recorded before this call would be dropped from them.
void LevelLoader::LoadModePlayer(const Database::PMConfig::LevelBean& row) {
  const eng::SceneObject* point =
      spawnPositions ? spawnPositions->FindChild("player/" + std::to_string(row.PlayerPos))
                     : nullptr;
  if (!point) {
    eng::Log::Warning("level ", row.LevelID, ": no spawn point player/", row.PlayerPos);
    return;
  }
  LoadOldLevelEntities({JsonLevelEntity::CreatePlayer(*point)});
}

// Leaves the player hidden until StartPlay, with time at normal speed and the current gun's
// ammunition set up. It also runs after most failed builds.
void LevelLoader::LoadFinished() {
  if (eng::SceneObject* player = PlayerObject()) player->SetActive(false);
  GetWorld().GetTime().SetTimeScale(1.0f);
  if (PlayerDecor* decor = PlayerDecor::Instance())
    if (GunParm* gun = decor->CurrentGunParm()) gun->InitAmmo();
}

// The handle is emptied first, so after an unknown map or a missing set nothing points at an
// earlier level's spawn points.
void LevelLoader::LoadSpawnPositions(const std::string& map) {
  spawnPositions = nullptr;
  const MapNames* names = nullptr;
  for (const MapNames& m : kMaps)
    if (map == m.map) names = &m;
  if (!names) {
    eng::Log::Warning("level map '", map,
                      "' is none of the three maps: no spawn points are loaded");
    return;
  }
  eng::SceneObject* set = SceneObjectHelper::Initiate(names->spawnSet);
  if (!set) return;
  // The set serves only for its positions: its markers must be neither seen nor hit.
  for (auto* r : set->GetComponentsInChildren<eng::MeshRenderer>(true)) r->SetEnabled(false);
  for (auto* c : set->GetComponentsInChildren<eng::Collider>(true)) c->SetEnabled(false);
  spawnPositions = eng::Handle<eng::SceneObject>(set);
}

// Replaces everything recorded for the level: the lists are emptied, then each record is placed
// and filed by type. An entity that throws or cannot be placed is skipped, and the rest still
// load.
void LevelLoader::LoadOldLevelEntities(const std::vector<JsonLevelEntity>& entities) {
  loadedLevelEntities.clear();
  eventsAI.clear();
  playerVehicle = nullptr;
  MaterialHelper::Clear();
  LevelMissionManager* mission = LevelMissionManager::Instance();
  for (const JsonLevelEntity& record : entities) {
    // A copy of its own, because LoadPlayer and ScaleStrength write into it. The level file's
    // record stays as read: an attack of 10 scaled by 1.5 is 15 again on a rebuild, not 22.
    auto entity = std::make_shared<JsonLevelEntity>(record);
    eng::SceneObject* object = nullptr;
    try {
      object = LoadLevelEntity(entity);
    } catch (const std::exception& e) {
      eng::Log::Error("This is a exception:  ", e.what());
      continue;
    }
    if (!object) continue;
    if (auto actor = ComponentRef<ICharactorEventAI>::On(*object)) eventsAI.push_back(actor);
    loadedLevelEntities[entity->type].emplace_back(object);
    if (entity->type == EntityType::PlayerCar || entity->type == EntityType::PlayerHelicopter)
      playerVehicle = eng::Handle<eng::SceneObject>(object);
    // Counted only after the object exists, so an entity left out cannot keep the mission from
    // being finished. Wave levels do not take their total from here.
    if (entity->MustKill() && !IsWaveLevel() && mission) mission->AddTotalEnemy();
  }
  // Done after the loop because the vehicle may stand after the player in the file.
  SeatPlayer();
}

// Moves the player from the place LoadPlayer gave to the vehicle's seat. The seat's local pose is
// copied as it is, so the seat has to hang directly under the vehicle's root for the two to match.
void LevelLoader::SeatPlayer() {
  eng::SceneObject* player = PlayerObject();
  if (!player || !playerVehicle) return;
  player->SetParent(playerVehicle.Get(), false);
  if (const eng::SceneObject* seat = playerVehicle->FindChild(kPlayerPosition)) {
    player->SetLocalPosition(seat->LocalPosition());
    player->SetLocalRotation(seat->LocalRotation());
  } else {
    eng::Log::Warning("player vehicle '", playerVehicle->Name(), "' has no child '",
                      kPlayerPosition, "'");
  }
  if (PlayerHealth* health = PlayerHealth::Instance()) health->SetVehicle(playerVehicle.Get());
}

// Places the object in the way its type needs, then applies the steps shared by all types. A null
// result means the entity is left out, and the caller neither records nor counts it.
eng::SceneObject* LevelLoader::LoadLevelEntity(const std::shared_ptr<JsonLevelEntity>& entity) {
  const EntityType type = entity->type;
  eng::SceneObject* object = nullptr;
  switch (type) {
    case EntityType::Player:
      object = LoadPlayer(*entity);
      break;
    case EntityType::EnemyHelicopter:
    case EntityType::EnemyCar:
      object = GenVehicle(entity);
      break;
    case EntityType::PlayerCar:
    case EntityType::PlayerHelicopter:
      object = LoadPlayerVehicle(entity);
      break;
    case EntityType::Barrel:
    case EntityType::ProtectZone:
      object = Place(type, *entity);
      if (object && type == EntityType::ProtectZone) {
        // A default vector stands for no scale in the record; applying it would replace the
        // template's own scale.
        if (entity->spawnScale == MvVector3())
          eng::Log::Warning("protect zone without spawnScale keeps its template's scale");
        else
          object->SetLocalScale(entity->GetRealLocalScale());
      }
      break;
    case EntityType::CrateL:
    case EntityType::CrateS:
    case EntityType::Tank:
      object = Place(type, *entity);
      if (object) AddScoreObject(*object, *entity);
      break;
    case EntityType::PreviewCamera: {
      eng::SceneObject& marker = SceneObjectHelper::CreateTempEmptyObject("PreviewCamera");
      marker.SetPosition(entity->GetRealPosition());
      marker.SetEulerAngles(entity->GetRealRotation());
      object = &marker;
      break;
    }
    default:
      // The type is a number from the level file, so it can lie outside the known ones.
      if (!IsKnownEntityType(type)) {
        eng::Log::Error("level entity of unknown type ", static_cast<int>(type), " left out");
        return nullptr;
      }
      object = Place(type, *entity);
      if (object && !SetUpActor(*object, entity)) return LeaveOut(*object);
      break;
  }
  if (!object) return nullptr;
  if (IsWaveLevel()) AddWaveBot(*object, type);
  SwapMaterials(*object, type);
  // Comes after the actor's set-up, so the health computed from the table row is the one that
  // stands.
  ScaleStrength(*object, *entity);
  return object;
}

eng::SceneObject* LevelLoader::Place(EntityType type, const JsonLevelEntity& entity) {
  const std::string path = EntityPath(type);
  // Kept for SetUpActor's message: asking EntityPath again could draw another rifleman and name
  // the wrong template.
  placedTemplate_ = path;
  auto asset = TemplateManager::Instance().Get(path);
  if (!asset) {
    eng::Log::Error("level entity of type ", static_cast<int>(type), ": no object template '", path,
                    "'; left out");
    return nullptr;
  }
  // Each entity is a root of its own: a shot's lookup walks one entity's tree only.
  return &GetWorld().Instantiate(asset->Root(), entity.GetRealPosition(),
                                 eng::Quaternion::Euler(entity.GetRealRotation()));
}

eng::SceneObject* LevelLoader::GenVehicle(const std::shared_ptr<JsonLevelEntity>& entity) {
  eng::SceneObject* object = Place(entity->type, *entity);
  if (!object) return nullptr;
  if (auto* engine = object->GetComponent<VehicleEngine>())
    engine->SetSpeedFactor(entity->speedFactor);
  // The car's own top speed is multiplied: 20 with a factor of 1.5 becomes 30. A factor of 0 or
  // less counts as 1, so the car keeps its speed.
  if (auto* car = object->GetComponent<CarAI>())
    car->maxSpeed *= entity->speedFactor > 0.0 ? static_cast<float>(entity->speedFactor) : 1.0f;
  if (!SetUpActor(*object, entity)) return LeaveOut(*object);
  return object;
}

eng::SceneObject* LevelLoader::LoadPlayerVehicle(const std::shared_ptr<JsonLevelEntity>& entity) {
  eng::SceneObject* object = GenVehicle(entity);
  if (!object) return nullptr;
  // The helicopter's door gunner kneels to aim for the whole ride.
  if (entity->type == EntityType::PlayerHelicopter)
    if (auto* crew = object->GetComponentInChildren<CharacterAnimationController>())
      crew->CrouchAim();
  playerVehicle = eng::Handle<eng::SceneObject>(object);
  return object;
}

// Returns null so that a caller can destroy the object and report it as left out in one statement.
eng::SceneObject* LevelLoader::LeaveOut(eng::SceneObject& object) {
  GetWorld().Destroy(&object);
  return nullptr;
}

// False means the object must be removed, which happens only when a type other than Target has no
// actor. An exception in the actor's set-up is logged, but the object stays and still counts for
// the mission.
bool LevelLoader::SetUpActor(eng::SceneObject& object,
                             const std::shared_ptr<JsonLevelEntity>& entity) {
  ICharactorEventAI* actor = object.GetComponent<ICharactorEventAI>();
  if (!actor) {
    if (entity->type == EntityType::Target) return true;  // range targets count their own falls
    // Without its actor the entity could never die for the mission: it is left out instead.
    eng::Log::Error("level entity of type ", static_cast<int>(entity->type), ": template '",
                    placedTemplate_, "' carries no scripted actor; left out");
    return false;
  }
  try {
    actor->SetLevelEntity(entity, GxEvent::DefaultSignalBoss());
  } catch (const std::exception& e) {
    eng::Log::Error("level actor '", object.Name(), "' set-up failed: ", e.what());
  }
  return true;
}

eng::SceneObject* LevelLoader::LoadPlayer(JsonLevelEntity& entity) {
  eng::SceneObject* player = PlayerObject();
  if (!player) return nullptr;
  player->SetPosition(entity.GetRealPosition());
  player->SetEulerAngles(entity.GetRealRotation());
  if (PlayerMotor* motor = PlayerMotor::Instance()) motor->ResetRotation(entity.GetRealRotation());
  // The record's health is replaced by the model's, so the value in a level file has no effect on
  // the player.
  entity.hp = PlayerMaxHp();
  if (auto* health = player->GetComponent<PlayerHealth>()) health->SetTotalHealth(entity.hp);
  // Puts the eyes, not the feet, at the recorded point: with the point at height 2 and the camera
  // container 1.6 up, the root goes to 0.4.
  if (const eng::SceneObject* eyes = player->FindChild(kSceneCameraContainer))
    player->SetPosition(player->Position() - eyes->LocalPosition());
  if (entity.hp >= 1)
    if (PlayerBloodBarManager* bar = PlayerBloodBarManager::Instance())
      bar->SetBar(entity.hp, entity.hp);
  return player;
}

// Returns the scene's player, or makes one from the template and stores it in GlobalReference so
// that the next call finds it. Callers must accept null, which they get when there is no
// GlobalReference or no template.
eng::SceneObject* LevelLoader::PlayerObject() {
  GlobalReference* refs = GlobalReference::Instance();
  if (refs && refs->player) return refs->player.Get();
  // A play scene without its player gets the player's template, once.
  auto asset = TemplateManager::Instance().Get(kPlayerTemplate);
  if (!refs || !asset) {
    eng::Log::Error("the play scene has no player (GlobalReference) and '", kPlayerTemplate,
                    "' cannot stand in");
    return nullptr;
  }
  eng::SceneObject& player = GetWorld().Instantiate(asset->Root());
  refs->player = eng::Handle<eng::SceneObject>(&player);
  // A camera already set is kept; only an empty reference is filled from the new player.
  if (!refs->camScene)
    refs->camScene =
        eng::Handle<eng::SceneObject>(player.FindChild("PlayerCamera/CameraRig/SceneCamera"));
  return &player;
}

void LevelLoader::AddScoreObject(eng::SceneObject& object, const JsonLevelEntity& entity) {
  SceneLoader::AddMeshCollider(object);
  object.AddComponent<ScoreObjectHealth>().score = entity.score;
}

// The delayed changes are collected during loading and carried out by DoChange in StartPlay, while
// the instant one takes effect here. The helicopter's fans are passed as objects to avoid, so they
// keep their material.
void LevelLoader::SwapMaterials(eng::SceneObject& object, EntityType type) {
  switch (type) {
    case EntityType::EnemySoldier2:
      MaterialHelper::ChangeMaterialInstant(object, kDarkSoldierMaterial, {});
      break;
    case EntityType::Friend:
      MaterialHelper::AddChangeMaterialDelay(object, kFriendMaterial, {});
      break;
    case EntityType::EnemyHelicopter:
      if (eng::SceneObject* body = object.FindChild(kHelicopterBody)) {
        std::vector<const eng::SceneObject*> avoid;
        if (const eng::SceneObject* fans = body->FindChild(kHelicopterFans)) avoid.push_back(fans);
        MaterialHelper::AddChangeMaterialDelay(*body, kBlinkMaterial, avoid);
      }
      break;
    case EntityType::EnemyCar:
      for (WheelAlign* wheel : object.GetComponentsInChildren<WheelAlign>(true))
        MaterialHelper::AddChangeMaterialDelay(wheel->Owner(), kBlinkMaterial, {});
      break;
    default:
      break;
  }
}

void LevelLoader::ScaleStrength(eng::SceneObject& object, JsonLevelEntity& entity) {
  const Database::PMConfig::LevelBean* row = LevelBean();
  if (!row) return;
  if (Health* health = object.GetComponent<Health>(); health && entity.hp >= 1) {
    if (entity.type == EntityType::Player)
      health->SetTotalHealth(PlayerMaxHp());
    else if (entity.type == EntityType::Target)
      health->SetTotalHealth(entity.hp);
    else
      health->SetTotalHealth(Database::PMConfig::TruncateToInt(row->EnemeyHPRatio * entity.hp));
  }
  if (entity.type != EntityType::EnemySoldier) return;
  // In wave levels attack and hit rate come from the tables and replace the record's values; in
  // other levels the record's own attack is scaled and its hit rate is kept.
  if (IsWaveLevel()) {
    const double base = Database::PMConfig::PMConfigReader::Instance().exGlobal.BotBaseAttack();
    entity.attackDamage = Database::PMConfig::TruncateToInt(row->EnemyAttack * base * PlayerDDA());
    entity.hitRate = row->EnemyHitRate;
    return;
  }
  entity.attackDamage =
      Database::PMConfig::TruncateToInt(row->EnemyAttack * entity.attackDamage * PlayerDDA());
}

// --- loading steps ---

std::shared_ptr<mv::IProcess> LevelLoader::LoadSceneMap() {
  // Without a row there is no level to place it in: the build says why.
  if (!LevelBean()) return std::make_shared<mv::scene::WeightedStep>(kSceneMapWeight, nullptr);
  // The load ends later, when this loader may be gone. The callback therefore holds a handle it
  // can test and its own copy of the name, and asks for the current world.
  eng::Handle<LevelLoader> self(this);
  const std::string name = SceneName();
  return std::make_shared<mv::scene::ResourcesLoadProcess>(
      kSceneMapWeight, name, eng::Vector3{},
      [self, name](std::shared_ptr<eng::TemplateAsset> loaded, const eng::Vector3&) {
        if (loaded) {
          eng::World& world = *eng::World::Current();
          // The map's own floors and walls, baked beside the map and kept per map: a retry walks
          // the mesh loaded before. The level's crates and soldiers exist already, so the mesh
          // comes from the map alone.
          const eng::SceneObject& map = world.Instantiate(loaded->Root());
          MapNavMesh::Use(world, name, map);
        } else if (self) {
          self->Fail("its map '" + name + "' cannot be loaded");
        }
      });
}

// The result is not used, so a light map that cannot be loaded does not make the level fail.
std::shared_ptr<mv::IProcess> LevelLoader::LoadLightMap() {
  if (!LevelBean()) return std::make_shared<mv::scene::WeightedStep>(kLightMapWeight, nullptr);
  return std::make_shared<mv::scene::ResourcesLoadProcess>(
      kLightMapWeight, kLightMapFolder + SceneName(), eng::Vector3{},
      [](std::shared_ptr<eng::TemplateAsset>, const eng::Vector3&) {});
}

// --- play ---

void LevelLoader::StartPlay() {
  // Tested before anything is shown or started; the routine then takes the player back while the
  // level stays still.
  if (IsBuildFailed()) {
    StartRoutine(ReturnToMenusC());
    return;
  }
  MaterialHelper::DoChange();
  // Only the root was switched off at the load's end, so switching it on restores the player as
  // its template left it (hidden weapons stay hidden).
  if (eng::SceneObject* player = PlayerObject()) player->SetActive(true);
  GunCameraSwich::Instance().NormalMode();
  if (playerVehicle)
    if (eng::SceneObject* friendSeat = playerVehicle->FindChild(kVehicleFriend))
      friendSeat->SetActive(false);
  LevelStartMusic();
  if (LevelMissionManager* mission = LevelMissionManager::Instance()) mission->LevelStart();
  // Sent after the mission has started, so actors that react to it find a running mission.
  Signal(GxEvent::kBossLevelSignal);
  if (auto* ui = GetWorld().GetService<IInLevelUIHelper>()) ui->SetTouchable(true);
  if (PlayerDecor* decor = PlayerDecor::Instance()) decor->SwitchDefaultGun();
}

// Actors can be destroyed during play, so each reference is tested. A handler must not add to
// eventsAI, as that would break this loop.
void LevelLoader::Signal(std::string_view signal) {
  for (const auto& actor : eventsAI)
    if (actor) actor->Signal(signal);
}

// Destroyed objects are passed over, so the list holds only those that still exist. A type that
// was never loaded gives an empty list.
std::vector<eng::SceneObject*> LevelLoader::GetEntities(EntityType type) const {
  std::vector<eng::SceneObject*> out;
  if (const auto it = loadedLevelEntities.find(type); it != loadedLevelEntities.end())
    for (const auto& h : it->second)
      if (h) out.push_back(h.Get());
  return out;
}

void LevelLoader::LevelStartMusic() {
  auto* sound = Database::SoundManager::Instance();
  // Without a sound manager the welcome and ambient routines are not started either.
  if (!sound) return;
  using Database::SoundURI;
  sound->SetBgMusicClip(currentLevelInfo.type == LevelType::TargetScore
                            ? SoundURI::m_background_scoremode
                            : SoundURI::m_background1);
  if (const Database::PMConfig::LevelBean* row = LevelBean())
    sound->Play(SoundURI::PickEnvironmentMusic(row->Map));
  sound->TurnBgMusic(true);
  StartRoutine(WelcomeC());
  StartRoutine(AmbientC());
}

eng::Routine LevelLoader::WelcomeC() {
  co_yield eng::WaitForSeconds{kWelcomeDelay};
  // Looked up after the wait, since the manager may have gone in the meantime.
  if (auto* sound = Database::SoundManager::Instance())
    sound->Play(Database::SoundURI::vx_female_welcome);
}

// Plays an environment sound for the map at random intervals until the mission is won or lost.
// Manager, row and mission are fetched anew each round, and a missing one does not end the loop.
eng::Routine LevelLoader::AmbientC() {
  co_yield eng::WaitForSeconds{kFirstAmbientDelay};
  const auto& globals = Database::PMConfig::PMConfigReader::Instance().exGlobal;
  while (true) {
    LevelMissionManager* mission = LevelMissionManager::Instance();
    if (mission && (mission->IsSucceed() || mission->IsFail())) co_return;
    const Database::PMConfig::LevelBean* row = LevelBean();
    auto* sound = Database::SoundManager::Instance();
    if (sound && row) sound->Play(Database::SoundURI::PickEnvironmentMusic(row->Map));
    const int low = globals.MinEnvSoundSecs();
    // The upper bound is kept above the lower one whatever the table says: with a minimum of 10
    // and a maximum of 5 the range is 10 to 11.
    const int wait = eng::Random::Range(low, std::max(low + 1, globals.MaxEnvSoundSecs()));
    // At least one second, so a table value of 0 cannot start a sound on every frame.
    co_yield eng::WaitForSeconds{static_cast<float>(std::max(wait, 1))};
  }
}

// Gives back what the level cost, logs the reason and leaves the play scene. Without a parameter
// there is nothing to refund, and the log names the tutorial level.
eng::Routine LevelLoader::ReturnToMenusC() {
  // The scene switch that brought us here has to end before another may begin.
  while (GameLoop::Busy()) co_yield nullptr;
  const auto param =
      mv::SceneManager::Instance().GetSceneParam<mv::MySceneParm>(mv::SceneName::Play);
  const int levelId = param ? param->levelId : Level::kTutorialLevelID;
  int energy = 0;
  int gold = 0;
  if (param) {
    // Handed back once: a second failed build of the same parameter refunds nothing.
    energy = std::exchange(param->chargedEnergy, 0);
    gold = std::exchange(param->chargedGold, 0);
    auto& controller = Database::GXController::Instance();
    if (energy > 0) controller.ChangeEnergy(energy);
    if (gold > 0) controller.ChangeGold(gold);
  }
  eng::Log::Error("level ", levelId, " cannot be played: ", failure_, "; back to the menus (",
                  energy, " energy and ", gold, " gold refunded)");
  GameLoop::Instance().Exit();
}

}  // namespace qJ
