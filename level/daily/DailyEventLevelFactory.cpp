/*
 * Builds one wave-level row out of parts of existing ones. Creation indexes the table's wave rows
 * into spawn lists and player spawns per map; Generate draws from that index, so Index has to run
 * first. Create keeps the generated row and hands out a pointer into it, which ClearCached
 * invalidates.
 */
#include "level/daily/DailyEventLevelFactory.h"

#include <algorithm>

#include "data/tables/Level.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "level/wave/WaveRows.h"
#include "platform/controller/GXController.h"

namespace qJ {
namespace {

using Database::PMConfig::Level;
using Database::PMConfig::LevelBean;

bool IsWaveRow(const LevelBean& row) {
  // Matches by prefix, so a longer MissionType that starts with a wave type counts too.
  for (const char* type : Level::kWaveTypes)
    if (row.MissionType.rfind(type, 0) == 0) return true;
  return false;
}

// Needs a non-empty list; Range leaves out its upper bound, so size() is never drawn.
template <class T>
const T& Pick(const std::vector<T>& list) {
  return list[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void DailyEventLevelFactory::OnCreate() {
  GlobalSingleton::OnCreate();
  if (IsInstance()) Index(Database::PMConfig::PMConfigReader::Instance().level);
}

void DailyEventLevelFactory::Index(const Level& table) {
  allEnemyPos.clear();
  allPlayerPos.clear();
  for (const LevelBean& row : table.ListBean()) {
    if (!IsWaveRow(row)) continue;
    const std::string map(WaveRows::Trim(row.Map));
    std::vector<std::string> problems;
    for (std::string_view list : WaveRows::Split(row.EnemyPos, '|'))
      // A list without a usable number could not send anyone.
      if (!WaveRows::Numbers(list, "", problems).empty())
        allEnemyPos[map].emplace_back(WaveRows::Trim(list));
    allPlayerPos[map].push_back(row.PlayerPos);
  }
}

// Truncates: 17 levels give 3.4 + 3 = 6.4, so 6. The lower clamp makes 5 the smallest total, which
// the three-way split in Generate relies on.
int DailyEventLevelFactory::EnemyTotal(int unlockLevelNum) {
  const int levels = std::clamp(unlockLevelNum, kFewestLevels, kMostLevels);
  return static_cast<int>(static_cast<float>(levels) * kPerLevel +
                          static_cast<float>(kBaseEnemies));
}

std::optional<LevelBean> DailyEventLevelFactory::Generate(const Level& table,
                                                          int unlockLevelNum) const {
  // Only maps that have wave rows can lend spawn points.
  std::vector<std::string> maps;
  for (const std::string& city : cities)
    if (allEnemyPos.contains(city) && allPlayerPos.contains(city)) maps.push_back(city);
  if (maps.empty()) {
    eng::Log::Error("daily event: no wave level of Excel/#Level lends it spawn points");
    return std::nullopt;
  }
  LevelBean bean;
  bean.LevelID = bean.Order = Level::DailyEventLevelID;
  // The last unlocked level by its place in the table's order: level ids may have gaps.
  const int common = table.CommonLevelNum();
  // Count to index, capped at the last common row: 5 unlocked with 3 common rows gives 2. The
  // inner max keeps clamp's bounds in order when there are none.
  const int place = std::clamp(unlockLevelNum - 1, 0, std::max(common - 1, 0));
  if (common > 0) {
    const LevelBean& reference = table.ListBean()[static_cast<std::size_t>(place)];
    bean.EnemeyHPRatio = reference.EnemeyHPRatio;
    bean.EnemyAttack = reference.EnemyAttack;
    bean.EnemyHitRate = reference.EnemyHitRate;
  } else {
    eng::Log::Error("Create level id = ", unlockLevelNum - 1);
    bean.EnemeyHPRatio = bean.EnemyAttack = 1.0;
  }
  bean.Map = Pick(maps);
  int rest = EnemyTotal(unlockLevelNum);
  std::array<int, kWaves> sizes{};
  // Each wave gets at least one enemy before the cap below: with 5 in all, the first draws 1 to 3,
  // leaving 2 to 4 for the other two.
  sizes[0] = eng::Random::Range(1, rest - 1);
  rest -= sizes[0];
  sizes[1] = eng::Random::Range(1, rest);
  sizes[2] = rest - sizes[1];
  const std::vector<std::string>& lists = allEnemyPos.at(bean.Map);
  int total = 0;
  for (int i = 0; i < kWaves; ++i) {
    const std::string& list = Pick(lists);
    // A wave can send no more enemies than its list has points.
    std::vector<std::string> problems;
    const int points = static_cast<int>(WaveRows::Numbers(list, "", problems).size());
    // Enemies over the cap are dropped, not moved to another wave, so total sums the capped sizes
    // and the mission text matches them.
    const int size = std::min(sizes[static_cast<std::size_t>(i)], points);
    total += size;
    bean.EnemyNum += (i ? "," : "") + std::to_string(size);
    bean.EnemyPos += (i ? "|" : "") + list;
  }
  bean.PlayerPos = Pick(allPlayerPos.at(bean.Map));
  bean.MissionType = kMissionType;
  bean.FixPos = 0;
  bean.TimeSec = kTimeSec;
  std::string text = kMissionTarget;
  // The target text must contain "{0}"; without it find returns npos and replace throws.
  text.replace(text.find("{0}"), 3, std::to_string(total));
  bean.MissionTarget = text;
  bean.EnemyWave = kWaves;
  bean.EnemyAI = 1.0;
  return bean;
}

const LevelBean* DailyEventLevelFactory::Create() {
  // A failed Generate leaves the cache empty, so the next call tries again.
  if (!cachedLevelbean) {
    const Database::GXModel* model = Database::GXController::Instance().model.get();
    cachedLevelbean = Generate(Database::PMConfig::PMConfigReader::Instance().level,
                               model ? model->UnlockLevelNum() : 1);
  }
  return cachedLevelbean ? &*cachedLevelbean : nullptr;
}

}  // namespace qJ
