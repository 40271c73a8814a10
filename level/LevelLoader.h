#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/LevelBean.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "framework/singleton/SingletonScript.h"
#include "level/CurrentLevelInfo.h"
#include "level/file/EntityType.h"
#include "level/file/JsonLevelEntity.h"
#include "level/file/LevelReader.h"
#include "player/seams/ComponentRef.h"
#include "player/seams/ICharactorEventAI.h"

namespace mv {
class IProcess;
}

namespace qJ {

// Builds the play scene's level while the scene loads, keeps the registry of what it created,
// and starts play when loading ends. Made as "_LevelLoader" in the play scene on first use.
// The "Loading" scene parameter picks the level-table row; a scripted level's entities come
// from its level file. A level that cannot be built (no row, a missing or broken file, a map
// without its scenery, a wave row with no enemy) does not start: the game returns to the menus
// and refunds what entering the level charged, once.
class LevelLoader : public SingletonScript<LevelLoader> {
 public:
  static constexpr const char* kTemplateFolder = "Prefabs/";
  // A rifleman's template: kRifleman followed by one of the looks 0 to kRiflemanLooks - 1.
  static constexpr const char* kRifleman = "Character/Enemy";
  static constexpr int kRiflemanLooks = 4;
  static constexpr const char* kLightMapFolder = "Scene/LightingMap/";
  static constexpr const char* kPlayerTemplate = "Prefabs/Player";  // when the scene has no player
  static constexpr const char* kSceneCameraContainer = "SceneCameraContainer";
  static constexpr const char* kPlayerPosition = "PlayerPosition";
  static constexpr const char* kVehicleFriend = "Friend";
  static constexpr const char* kDarkSoldierMaterial = "Material/Soldier_dark_diffuse";
  static constexpr const char* kFriendMaterial = "Material/FriendRimAlert";
  static constexpr const char* kBlinkMaterial = "Material/BlinkOutline";
  static constexpr const char* kHelicopterBody = "Container/zhishengfeiji_d_01";
  static constexpr const char* kHelicopterFans = "fans";
  static constexpr const char* kShootSignal = "PlayerShoot";
  static constexpr int kSceneMapWeight = 20;  // the scenery step's share of the play loading
  static constexpr int kLightMapWeight = 10;
  static constexpr float kWelcomeDelay = 1.0f;  // game seconds before the welcome line
  static constexpr float kFirstAmbientDelay =
      10.0f;  // game seconds before the second ambient sound

  // --- per play scene ---
  LevelReader reader;
  std::map<EntityType, std::string> entityPath;  // template path by type; see EntityPath

  // --- per build (each registration replaces them) ---
  std::map<EntityType, std::vector<eng::Handle<eng::SceneObject>>> loadedLevelEntities;
  std::vector<ComponentRef<ICharactorEventAI>> eventsAI;
  CurrentLevelInfo currentLevelInfo;
  eng::Handle<eng::SceneObject> playerVehicle;
  eng::Handle<eng::SceneObject> spawnPositions;

  // --- wave and training levels (per build) ---
  std::vector<std::vector<JsonLevelEntity>> waveEnemies;  // each wave's entities, wave 0 first
  int winWave = 0;               // waves to clear for the win (the row's EnemyWave, checked)
  std::vector<int> targetsPos;   // the training spawn numbers, in row order
  int targetNum = 0;             // targets in one batch
  std::vector<int> lastTargets;  // positions in targetsPos the current batch stands on
  int standingTargets = 0;       // targets the current batch stood up (targetNum unless broken)

  template <class S>
  static void Describe(S&) {}

  // --- the level of this play ---
  // The row of the "Loading" parameter's level id (level 0 without a parameter), fixed on
  // first read; none when the table has no such row.
  const Database::PMConfig::LevelBean* LevelBean();
  // The table's row that the "Loading" parameter asks for now (level 0 without a parameter; the
  // daily event's generated row), before a loader has fixed its own copy.
  static const Database::PMConfig::LevelBean* RowOfPlayParam();
  // The row is a hit-point training row ("Bot_FreeTraining", untrimmed).
  bool IsTrain();
  bool IsEasyMode() const { return isEasyMode_; }
  // The map object: "Scene_city" for "0_City", "Scene_war" for "2_Battlefield", else "Scene_sand".
  std::string SceneName();
  const CurrentLevelInfo& GetCurrentLevelInfo() const { return currentLevelInfo; }
  // Whether the enemy identifiers show a scanned soldier's role: no level turns it on.
  bool IsNeedIdentifyEnemy() const { return identifyEnemy; }
  bool identifyEnemy = false;
  // Whether the last build failed, and why.
  bool IsBuildFailed() const { return !failure_.empty(); }
  const std::string& BuildFailure() const { return failure_; }

  // --- loading steps ---
  // The build of the "Loading" parameter's level (level 0, normal mode, without one).
  eng::Routine LoadLevelInfo();
  // All the build's work runs in its first step; it ends a frame later.
  eng::Routine LoadLevelInfo(int levelID, bool isEasyMode);
  // The map's scenery (weight 20), placed with its own transform.
  std::shared_ptr<mv::IProcess> LoadSceneMap();
  // The map's light map (weight 10), only brought into memory.
  std::shared_ptr<mv::IProcess> LoadLightMap();

  // --- play ---
  // The queued material swaps, the player, the music, the mission, the actors' start signal,
  // touch input and the start weapon; after a failed build, the way back to the menus instead.
  void StartPlay();
  // Hands a signal to every actor of the level.
  void Signal(std::string_view signal);
  // The live objects of that type the last registration made.
  std::vector<eng::SceneObject*> GetEntities(EntityType type) const;

  // --- building ---
  // Makes every entity in order, registering each; an entity that cannot be made is logged
  // and left out. A player vehicle then carries the player.
  void LoadOldLevelEntities(const std::vector<JsonLevelEntity>& entities);
  // One entity, or none (logged) when it cannot be made.
  eng::SceneObject* LoadLevelEntity(const std::shared_ptr<JsonLevelEntity>& entity);
  // --- wave and training levels, built from the row alone ---
  static constexpr float kReadyAttackDelay = 1.5f;  // game seconds from a wave to its attack
  static constexpr float kTargetsDelay = 0.5f;      // game seconds before a batch stands
  static constexpr float kTargetLifetime = 600.0f;  // game seconds a pooled target lives
  static constexpr const char* kTargetTag = "target";
  // The player, every wave's entities and the must-kill total of all waves, then wave 0.
  void LoadNewLevelEntities(const Database::PMConfig::LevelBean& row);
  // One wave's enemies: `count` of the spawn points (the rest dropped at random, the kept ones
  // in order); a spawn point the map lacks is logged and left out.
  std::vector<JsonLevelEntity> GenWaveEnemies(int count, std::vector<int> positions);
  // Creates that wave: it replaces the registry and the actor list; later waves sound their
  // round, show the wave tip, and every wave of a hunt is sent into attack after a moment.
  void LoadWaveOfEnemy(int wave);
  int NumEnemyOfWave(int wave) const;
  // The player and the batches of targets, the first half a second from now.
  void LoadTrainHPEntities(const Database::PMConfig::LevelBean& row);
  // Stands up one batch of targets after kTargetsDelay, none on a point of the batch before.
  eng::Routine LoadTargetsC();
  void LoadTargets();

  // The template path of a type; empty for the player and the preview camera. Each call picks
  // one of the four rifleman looks (the "_Y" variants on a weaker phone).
  std::string EntityPath(EntityType type) const;

 protected:
  void OnCreate() override;

 private:
  bool IsWaveLevel() const { return currentLevelInfo.type == LevelType::ZombieMode; }
  void Fail(std::string reason);
  eng::SceneObject* PlayerObject();
  eng::SceneObject* LoadPlayer(JsonLevelEntity& entity);
  eng::SceneObject* Place(EntityType type, const JsonLevelEntity& entity);
  eng::SceneObject* GenVehicle(const std::shared_ptr<JsonLevelEntity>& entity);
  // A vehicle the player rides: it becomes the player's vehicle, and a helicopter's crewman
  // kneels to aim.
  eng::SceneObject* LoadPlayerVehicle(const std::shared_ptr<JsonLevelEntity>& entity);
  // Hands the entity's record to the scripted actor its template carries. A template without
  // one (range targets excepted) is a content fault: logged with the template, and false.
  bool SetUpActor(eng::SceneObject& object, const std::shared_ptr<JsonLevelEntity>& entity);
  // Takes a placed entity out of the level again (nullptr, for the caller to return).
  eng::SceneObject* LeaveOut(eng::SceneObject& object);
  void AddScoreObject(eng::SceneObject& object, const JsonLevelEntity& entity);
  void SwapMaterials(eng::SceneObject& object, EntityType type);
  void ScaleStrength(eng::SceneObject& object, JsonLevelEntity& entity);
  void LoadSpawnPositions(const std::string& map);
  void SeatPlayer();
  // Wave and training levels: the player at the row's spawn point.
  void LoadModePlayer(const Database::PMConfig::LevelBean& row);
  // Wave levels: the soldier becomes a wave bot with its radar icon.
  void AddWaveBot(eng::SceneObject& object, EntityType type);
  eng::SceneObject* EnemySpawnPoint(int number) const;
  // One target of the batch on the spawn point of targetsPos[position]; false when none stood.
  bool StandTarget(int position);
  void LoadFinished();
  void LevelStartMusic();
  eng::Routine WelcomeC();
  eng::Routine AmbientC();
  eng::Routine ReturnToMenusC();

  bool isEasyMode_ = false;
  bool rowRead_ = false;
  std::optional<Database::PMConfig::LevelBean> row_;  // the row of this play, fixed on first read
  std::string placedTemplate_;  // the template path of the entity placed last (rifle looks vary)
  std::string failure_;         // why the last build failed; empty when it did not
};

}  // namespace qJ
