#include "data/tables/TableReader.h"

namespace Database::PMConfig {
namespace {

// Keys quoted in messages are cut so a runaway value cannot flood the log.
constexpr std::size_t kMaxKeyText = 40;

}  // namespace

std::optional<eng::JsonValue> TableReader::ParseArray(std::string_view fileName, std::string_view text,
                                                      std::vector<std::string>& errors) {
  std::string parseError;
  std::optional<eng::JsonValue> root = eng::JsonValue::Parse(text, &parseError);
  if (!root) {
    errors.push_back(std::string(fileName) + ": not valid JSON: " + parseError);
    return std::nullopt;
  }
  if (!root->IsArray()) {
    errors.push_back(std::string(fileName) + ": expected an array of rows, got " + root->KindName());
    return std::nullopt;
  }
  return root;
}

std::string TableReader::RowLabel(std::string_view fileName, const eng::JsonValue& row, std::size_t index,
                                  std::string_view keyField) {
  std::string label = std::string(fileName) + ": row " + std::to_string(index + 1);
  if (!row.IsObject() || !row.Has(keyField)) return label;
  std::string key = row[keyField].Dump();
  if (key.size() > kMaxKeyText) key = key.substr(0, kMaxKeyText) + "...";
  return label + " (" + std::string(keyField) + " " + key + ")";
}

}  // namespace Database::PMConfig
