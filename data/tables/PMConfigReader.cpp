/*
 * Loads all tables from one source, then checks them together and keeps the faults for Validate.
 * One bad table does not stop the rest, so a single start reports everything found.
 */
#include "data/tables/PMConfigReader.h"

#include <algorithm>
#include <exception>

#include "data/tables/TableCheck.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Database::PMConfig {

std::array<const ExcelTable*, 13> PMConfigReader::Tables() const {
  std::array<const ExcelTable*, 13> tables{};
  // The cast only reuses the one list of tables; MutableTables just takes addresses, and they
  // leave here as pointers to const.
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
  std::vector<std::string> unread;
  for (ExcelTable* table : MutableTables()) {
    // A table whose reading throws stays unloaded; the check then names it with the others.
    try {
      table->Load(source);
    } catch (const std::exception& e) {
      unread.push_back(table->FileName() + ": the table could not be read: " + e.what());
    }
  }
  problems_ = TableCheck::Run(*this);
  // Reading exceptions go ahead of the check's findings, so Validate shows the first of them as
  // its headline.
  problems_.insert(problems_.begin(), unread.begin(), unread.end());
  for (const std::string& problem : problems_) eng::Log::Error(problem);
  // Set even when problems were found: a later Init does not retry.
  isInit_ = true;  // only now: a start-up check before the tables are read must not pass them
}

std::optional<std::string> PMConfigReader::Validate() const {
  if (!isInit_) return "The design tables cannot be used: they have not been read";
  if (problems_.empty()) return std::nullopt;
  std::string message = "The design tables cannot be used: " + problems_.front();
  // With three problems the message holds the first, then "(and 2 more, logged)".
  if (problems_.size() > 1) message += " (and " + std::to_string(problems_.size() - 1) + " more, logged)";
  return message;
}

}  // namespace Database::PMConfig
