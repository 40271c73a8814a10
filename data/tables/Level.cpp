/*
 * Prepares the level rows after loading for lookup by LevelID, and passes daily-event requests to
 * a factory installed from outside.
 */
#include "data/tables/Level.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace Database::PMConfig {
namespace {

// One factory serves every Level object; as a function-local static it exists from its first use,
// whatever the start-up order.
Level::DailyEventFactory& DailyFactory() {
  static Level::DailyEventFactory factory;
  return factory;
}

}  // namespace

void Level::OnLoaded() {
  auto& rows = MutableRows();
  // Must precede the index below, which stores positions; stable, so rows with equal Order keep
  // their earlier sequence.
  std::stable_sort(rows.begin(), rows.end(), [](const LevelBean& a, const LevelBean& b) { return a.Order < b.Order; });
  trainLevelNum_ = static_cast<int>(
      std::count_if(rows.begin(), rows.end(), [](const LevelBean& r) { return r.MissionType == kFreeTraining; }));
  byLevelID_.clear();
  // emplace ignores a LevelID already present, so the lowest Order wins.
  for (std::size_t i = 0; i < rows.size(); ++i) byLevelID_.emplace(rows[i].LevelID, i);
}

const LevelBean* Level::GetLevel(int levelID) const {
  const auto it = byLevelID_.find(levelID);
  return it == byLevelID_.end() ? nullptr : &ListBean()[it->second];
}

}  // namespace Database::PMConfig

namespace Database::PMConfig {

const LevelBean* Level::CreateDailyEventBean() const {
  if (DailyFactory()) return DailyFactory()();
  eng::Log::Error("the daily-event level has no factory: its row cannot be made");
  return nullptr;
}

void Level::SetDailyEventFactory(DailyEventFactory factory) { DailyFactory() = std::move(factory); }

}  // namespace Database::PMConfig
