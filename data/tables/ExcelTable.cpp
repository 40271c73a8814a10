/*
 * Sends both ways of loading through the derived ReadRows and keeps the outcome of the latest
 * attempt only.
 */
#include "data/tables/ExcelTable.h"

#include <optional>

namespace Database::PMConfig {

bool ExcelTable::Load(const TableSource& source) {
  const std::optional<std::string> text = source ? source(fileName_) : std::nullopt;
  if (text) return LoadText(*text);
  errors_ = {fileName_ + ": the table file is missing"};
  rowFaults_.clear();
  loaded_ = false;
  // Null text empties the rows, so an earlier load's cannot outlive a missing file.
  ReadRows(nullptr, errors_, rowFaults_);
  return false;
}

bool ExcelTable::LoadText(std::string_view text) {
  errors_.clear();
  rowFaults_.clear();
  loaded_ = ReadRows(&text, errors_, rowFaults_);
  return loaded_;
}

}  // namespace Database::PMConfig
