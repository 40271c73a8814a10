#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Schema.h"

namespace Database::PMConfig {

// Reads the text of one table file into row records. A table file is one JSON array of row
// objects keyed by field name (unknown keys skipped, absent keys keep the record's default).
// Any fault fails the whole file: no rows, and one message per fault naming the file, the row
// (counted from 1, with its key) and the field.
class TableReader {
 public:
  template <class Row>
  static bool Read(std::string_view fileName, std::string_view text, std::string_view keyField,
                   std::vector<Row>& rows, std::vector<std::string>& errors) {
    rows.clear();
    const std::optional<eng::JsonValue> array = ParseArray(fileName, text, errors);
    if (!array) return false;
    std::vector<Row> read(array->Size());
    bool ok = true;
    for (std::size_t i = 0; i < read.size(); ++i) {
      const eng::JsonValue row = (*array)[i];
      const std::string label = RowLabel(fileName, row, i, keyField);
      if (!row.IsObject()) {
        errors.push_back(label + ": expected a row object, got " + row.KindName());
        ok = false;
        continue;
      }
      eng::ReadContext context(label);
      if (eng::SchemaOf<Row>().Read(row, read[i], context)) continue;
      errors.insert(errors.end(), context.Errors().begin(), context.Errors().end());
      ok = false;
    }
    if (ok) rows = std::move(read);
    return ok;
  }

  // The parsed array of rows, or nothing with the reason in `errors`.
  static std::optional<eng::JsonValue> ParseArray(std::string_view fileName, std::string_view text,
                                                  std::vector<std::string>& errors);
  // "Excel/#Level: row 4 (Order 4)": where a row is, for messages.
  static std::string RowLabel(std::string_view fileName, const eng::JsonValue& row, std::size_t index,
                              std::string_view keyField);
};

}  // namespace Database::PMConfig
