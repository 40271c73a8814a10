/*
 * Holds the parts of TableReader that do not depend on the row type; the Read template parses the
 * array once, then labels and checks row by row. Faults go to two lists: what ParseArray adds to
 * errors fails the file, while what CheckRow adds to rowFaults leaves the result of Read
 * unchanged.
 */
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
  // Read builds the label before it knows that the row is an object, so other kinds get the row
  // number alone.
  if (!row.IsObject() || !row.Has(keyField)) return label;
  std::string key = row[keyField].Dump();
  if (key.size() > kMaxKeyText) key = key.substr(0, kMaxKeyText) + "...";
  return label + " (" + std::string(keyField) + " " + key + ")";
}

void TableReader::CheckRow(const Layout& layout, const eng::JsonValue& row, std::size_t index,
                           const std::string& label, const std::vector<std::string>& fields,
                           KeyRegister& keys, std::vector<std::string>& rowFaults) {
  for (const std::string& field : fields)
    if (!row.Has(field))
      rowFaults.push_back(label + ": " + field + ": missing (every row carries every field)");
  for (const std::string& field : row.RepeatedKeys())
    rowFaults.push_back(label + ": " + field +
                        ": given more than once in the row (only the last would count)");
  if (layout.keysRepeat || !row.Has(layout.keyField)) return;
  // try_emplace leaves an existing entry alone, so the register keeps the first row of a key: if
  // rows 2, 5 and 7 share one, the messages for 5 and 7 both name row 2.
  const auto [first, isNew] = keys.try_emplace(row[layout.keyField].Dump(), index + 1);
  if (!isNew)
    rowFaults.push_back(label + ": " + std::string(layout.keyField) + ": the key of row " +
                        std::to_string(first->second) + " too (only the first row would count)");
}

}  // namespace Database::PMConfig
