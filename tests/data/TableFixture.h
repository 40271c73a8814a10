#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/TableSource.h"

namespace Database::PMConfig::test {

// Hand-made table files: rows as (key, raw JSON value) pairs, so a test can break one field,
// drop one row or replace a whole file and see what the reader and the start-up checks say.
class TableFixture {
 public:
  using Row = std::vector<std::pair<std::string, std::string>>;

  // The smallest set of the thirteen tables that passes the start-up checks.
  static TableFixture Complete();

  // Adds a row: every field of the table's record at its default, then `row`'s fields.
  TableFixture& Add(const std::string& path, Row row);
  // Removes a field from the n-th row.
  TableFixture& Drop(const std::string& path, std::size_t row, const std::string& key);
  // Sets a field of the n-th row (in file order), adding the key when absent.
  TableFixture& Set(const std::string& path, std::size_t row, const std::string& key, const std::string& raw);
  // Drops every row whose `key` holds exactly `raw`.
  TableFixture& Erase(const std::string& path, const std::string& key, const std::string& raw);
  // Replaces a file by any text, or removes it.
  TableFixture& SetText(const std::string& path, std::string text);
  TableFixture& Remove(const std::string& path);

  std::string Text(const std::string& path) const;
  // A source over a copy of the files as they are now.
  TableSource Source() const;

  static std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
  // A level row that passes the start-up checks, as the complete set has them.
  static Row CheckedLevelRow(int order, int levelID, const std::string& map,
                             const std::string& type);

 private:
  std::map<std::string, std::vector<Row>> rows_;
  std::map<std::string, std::string> texts_;  // whole-file replacements
};

}  // namespace Database::PMConfig::test
