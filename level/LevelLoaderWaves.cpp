// The level builder's wave and training modes: levels built from their level-table row alone.
#include <algorithm>
#include <string>
#include <vector>

#include "data/sound/SoundManager.h"
#include "data/sound/SoundURI.h"
#include "data/tables/NumberCast.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "framework/cache/MvObjectPool.h"
#include "framework/cache/TemplateURI.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "framework/routine/Handler.h"
#include "level/LevelLoader.h"
#include "level/LevelMissionManager.h"
#include "level/radar/MapSystem.h"
#include "level/wave/FreeAI.h"
#include "level/wave/FreeAIManager.h"
#include "level/wave/WaveRows.h"
#include "player/health/TargetHealth.h"
#include "player/seams/IInLevelUIHelper.h"

namespace qJ {
namespace {

constexpr const char* kHuntMission = "Bot_FindAndKill";  // its first wave attacks at once

void Report(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) eng::Log::Warning(problem);
}

// These types become wave bots and are the ones LoadWaveOfEnemy counts as made, so a type missing
// here would get no FreeAI and would count as an enemy that failed.
bool IsBot(EntityType type) {
  return type == EntityType::EnemySoldier || type == EntityType::EnemyRPG ||
         type == EntityType::EnemySoldier2;
}

}  // namespace

eng::SceneObject* LevelLoader::EnemySpawnPoint(int number) const {
  // Null both when no spawn positions are loaded and when the map lacks that number, so callers
  // have to check.
  return spawnPositions ? spawnPositions->FindChild("enemy/" + std::to_string(number)) : nullptr;
}

void LevelLoader::AddWaveBot(eng::SceneObject& object, EntityType type) {
  if (!IsBot(type)) return;
  FreeAIManager::Instance().AddAI(object.AddComponent<FreeAI>());
  if (MapSystem* radar = MapSystem::Instance()) radar->AddIcon(object);
}

// --- waves ---

void LevelLoader::LoadNewLevelEntities(const Database::PMConfig::LevelBean& row) {
  LoadModePlayer(row);
  std::vector<std::string> problems;
  WaveRows::Waves waves = WaveRows::ReadWaves(row, problems);
  Report(problems);
  waveEnemies.clear();
  int total = 0;
  // Every wave is drawn now, not when it comes, because the mission needs the whole total at the
  // start. If waves ask for 3 and 5 enemies and one point of the second is missing, the sizes are
  // 3 and 4 and the total is 7.
  for (std::size_t i = 0; i < waves.spawns.size(); ++i) {
    waveEnemies.push_back(GenWaveEnemies(waves.counts[i], std::move(waves.spawns[i])));
    total += static_cast<int>(waveEnemies.back().size());
  }
  // A row may ask for more waves than it describes: a winWave of 5 with 3 waves becomes 3, which
  // keeps the win within reach.
  winWave = std::min(waves.winWave, static_cast<int>(waveEnemies.size()));
  // The total has to be set before wave 0 loads, since LoadWaveOfEnemy subtracts from it the
  // enemies that could not be made.
  if (LevelMissionManager* mission = LevelMissionManager::Instance()) {
    mission->totalEnemyNum = total;
    mission->UpdateDeadEnemyNum();
  }
  // Only an empty first wave fails the build; an empty later one is let through and settled in
  // LoadWaveOfEnemy.
  if (waveEnemies.empty() || waveEnemies.front().empty()) {
    Fail("Excel/#Level row " + std::to_string(row.LevelID) +
         ": EnemyPos and EnemyNum give its first wave no enemy on the map's spawn points");
    return;
  }
  LoadWaveOfEnemy(0);
}

std::vector<JsonLevelEntity> LevelLoader::GenWaveEnemies(int count, std::vector<int> positions) {
  // With positions 4, 7, 9, 12 and a count of 2, dropping index 1 and then index 2 leaves 4, 9. A
  // negative count empties the list, and one above its size keeps it whole. Dropping comes before
  // the map lookup, so a missing point is not replaced by a dropped one.
  while (static_cast<int>(positions.size()) > std::max(count, 0))
    positions.erase(positions.begin() + eng::Random::Range(0, static_cast<int>(positions.size())));
  std::vector<JsonLevelEntity> entities;
  for (int number : positions) {
    if (const eng::SceneObject* point = EnemySpawnPoint(number))
      entities.push_back(JsonLevelEntity::CreateEnemy(*point));
    else
      eng::Log::Warning("wave level: the map has no spawn point enemy/", number,
                        "; its enemy is left out");
  }
  return entities;
}

int LevelLoader::NumEnemyOfWave(int wave) const {
  if (wave < 0 || wave >= static_cast<int>(waveEnemies.size())) return 0;
  return static_cast<int>(waveEnemies[static_cast<std::size_t>(wave)].size());
}

void LevelLoader::LoadWaveOfEnemy(int wave) {
  if (wave < 0 || wave >= static_cast<int>(waveEnemies.size())) {
    eng::Log::Error("wave level: no wave ", wave + 1, " of ", waveEnemies.size());
    return;
  }
  if (wave > 0)
    if (auto* sound = Database::SoundManager::Instance())
      sound->Play(Database::SoundURI::fx_new_round);
  // Has to come before the entities are built: clearing afterwards would also drop the bots
  // AddWaveBot has added for this wave.
  FreeAIManager::Instance().Clear();
  // A reference, so the resize below changes the stored wave and NumEnemyOfWave then reports the
  // enemies really made.
  std::vector<JsonLevelEntity>& entities = waveEnemies[static_cast<std::size_t>(wave)];
  LoadOldLevelEntities(entities);
  // An enemy that could not be made would leave its wave for ever uncleared.
  int made = 0;
  for (const auto& [type, objects] : loadedLevelEntities)
    if (IsBot(type)) made += static_cast<int>(objects.size());
  LevelMissionManager* mission = LevelMissionManager::Instance();
  // If 3 of 5 enemies were made and the total was 12, the total falls to 10 and the wave shrinks
  // to 3. The resize cuts the last entries, not the ones that failed, so afterwards only the
  // wave's size can be relied on.
  if (made < static_cast<int>(entities.size())) {
    eng::Log::Error("wave ", wave + 1, ": ", entities.size() - static_cast<std::size_t>(made),
                    " of its enemies could not be made; the wave counts ", made);
    if (mission) {
      mission->totalEnemyNum -= static_cast<int>(entities.size()) - made;
      mission->UpdateDeadEnemyNum();
    }
    entities.resize(static_cast<std::size_t>(made));
  }
  if (wave > 0)
    if (auto* ui = GetWorld().GetService<IInLevelUIHelper>()) ui->NextWave(wave + 1);
  const Database::PMConfig::LevelBean* row = LevelBean();
  if (wave > 0 || (row && row->MissionType == kHuntMission))
    Handler::Instance().ExecDelay(kReadyAttackDelay, [] {
      // The manager may be gone when the delay ends; Existing() then skips the attack instead of
      // making a new one.
      if (FreeAIManager* bots = FreeAIManager::Existing()) {
        bots->ReadyAttack();
        bots->PickOneAttack();
      }
    });
  // A later wave with nobody in it is cleared as it comes.
  if (made == 0 && wave > 0 && mission) mission->CheckSucceed();
}

// --- training ---

void LevelLoader::LoadTrainHPEntities(const Database::PMConfig::LevelBean& row) {
  LoadModePlayer(row);
  std::vector<std::string> problems;
  const WaveRows::Targets targets = WaveRows::ReadTargets(row, problems);
  Report(problems);
  targetsPos = targets.spawns;
  targetNum = targets.batch;
  // Forgetting the earlier batch leaves every point free for the first draw.
  lastTargets.clear();
  standingTargets = 0;
  if (targetNum > 0)
    StartRoutine(LoadTargetsC());
  else
    eng::Log::Warning("Excel/#Level row ", row.LevelID,
                      ": the training range has no target spawn point in EnemyPos");
  if (LevelMissionManager* mission = LevelMissionManager::Instance()) {
    // Targets do not count as enemies to kill, so the mission's total is zero here.
    mission->totalEnemyNum = 0;
    mission->UpdateDeadEnemyNum();
  }
}

void LevelLoader::LoadTargets() { StartRoutine(LoadTargetsC()); }

eng::Routine LevelLoader::LoadTargetsC() {
  co_yield eng::WaitForSeconds{kTargetsDelay};
  // During the loop lastTargets holds the old batch and the new draws together, which keeps a draw
  // off both. With 6 points and an old batch of 1, 4, the free points are 0, 2, 3, 5; drawing 3
  // and then 0 gives 1, 4, 3, 0, and the erase at the end leaves 3, 0.
  const std::vector<int> previous = lastTargets;
  standingTargets = 0;
  const int size = static_cast<int>(targetsPos.size());
  for (int k = 0; k < targetNum; ++k) {
    // Drawn among the points that are still free, so a broken row cannot make the draw spin.
    std::vector<int> free;
    for (int p = 0; p < size; ++p)
      if (std::find(lastTargets.begin(), lastTargets.end(), p) == lastTargets.end())
        free.push_back(p);
    // Running out of free points ends the batch early, so standingTargets can be lower than
    // targetNum.
    if (free.empty()) break;
    const int p =
        free[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(free.size())))];
    // Recorded before the target stands, so a point whose target fails is not drawn again in this
    // batch.
    lastTargets.push_back(p);
    if (StandTarget(p)) ++standingTargets;
  }
  std::erase_if(lastTargets, [&](int p) {
    return std::find(previous.begin(), previous.end(), p) != previous.end();
  });
}

bool LevelLoader::StandTarget(int position) {
  // The argument is an index into targetsPos, not a spawn number: with 5, 8, 11 in the list,
  // position 2 means enemy/11.
  const int number = targetsPos[static_cast<std::size_t>(position)];
  const eng::SceneObject* point = EnemySpawnPoint(number);
  if (!point) {
    eng::Log::Warning("training range: the map has no spawn point enemy/", number);
    return false;
  }
  eng::SceneObject* target = MvObjectPool::Instance().Obtain(TemplateURI::target, kTargetLifetime);
  if (!target) return false;
  SceneObjectHelper::SetTag(*target, kTargetTag, true);
  target->SetPosition(point->Position());
  target->SetRotation(point->Rotation());
  TargetHealth* health = target->GetComponent<TargetHealth>();
  if (!health) {
    eng::Log::Warning("training range: '", TemplateURI::target, "' has no TargetHealth");
    return false;
  }
  // A pooled target can come back with the hits and health of its last use, so both are set anew
  // before it stands.
  health->hitNum = 0;
  health->SetTotalHealth(Database::PMConfig::TruncateToInt(
      Database::PMConfig::PMConfigReader::Instance().exGlobal.BotBaseHp()));
  health->Stand();
  return true;
}

}  // namespace qJ
