#include "data/tables/PMConfigReader.h"

#include <algorithm>

#include "data/tables/TableCheck.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Database::PMConfig {

std::array<const ExcelTable*, 13> PMConfigReader::Tables() const {
  std::array<const ExcelTable*, 13> tables{};
  std::ranges::copy(const_cast<PMConfigReader&>(*this).MutableTables(), tables.begin());
  return tables;
}

std::array<ExcelTable*, 13> PMConfigReader::MutableTables() {
  return {&dailyBonus_, &exGlobal_, &failedText_, &level_,    &loadingTips_,  &ltOffer_,        &prop_,
          &upgrade_,    &weapon_,   &spin_,       &tutorial_, &playingTutor_, &bossLevelReward_};
}

void PMConfigReader::Init() {
  if (isInit_) return;
  Init(ResourceTableSource(GetWorld().GetResources()));
}

void PMConfigReader::Init(const TableSource& source) {
  if (isInit_) return;
  isInit_ = true;
  for (ExcelTable* table : MutableTables()) table->Load(source);
  problems_ = TableCheck::Run(*this);
  for (const std::string& problem : problems_) eng::Log::Error(problem);
}

std::optional<std::string> PMConfigReader::Validate() const {
  if (problems_.empty()) return std::nullopt;
  std::string message = "The design tables cannot be used: " + problems_.front();
  if (problems_.size() > 1) message += " (and " + std::to_string(problems_.size() - 1) + " more faults, logged)";
  return message;
}

}  // namespace Database::PMConfig
