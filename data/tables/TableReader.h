#pragma once
#include <cstddef>
#include <functional>
#include <map>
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
  // What the reader needs to know of a table's file.
  struct Layout {
    std::string_view fileName;  // "Excel/#Level"
    std::string_view keyField;  // "Order"
    bool keysRepeat = false;    // rows may share a key
  };

  template <class Row>
  static bool Read(const Layout& layout, std::string_view text, std::vector<Row>& rows,
                   std::vector<std::string>& errors, std::vector<std::string>& rowFaults) {
    rows.clear();
    const std::optional<eng::JsonValue> array = ParseArray(layout.fileName, text, errors);
    if (!array) return false;
    std::vector<Row> read(array->Size());
    std::vector<std::string> fields;
    for (const auto& entry : eng::SchemaOf<Row>().Entries()) fields.push_back(entry.name);
    KeyRegister keys;
    bool ok = true;
    for (std::size_t i = 0; i < read.size(); ++i) {
      const eng::JsonValue row = (*array)[i];
      const std::string label = RowLabel(layout.fileName, row, i, layout.keyField);
      if (!row.IsObject()) {
        errors.push_back(label + ": expected a row object, got " + row.KindName());
        ok = false;
        continue;
      }
      CheckRow(layout, row, i, label, fields, keys, rowFaults);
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

 private:
  // Each key's text and the row that first carried it (counted from 1).
  using KeyRegister = std::map<std::string, std::size_t, std::less<>>;

  // The row's own faults: fields of the record it lacks or repeats, a key an earlier row has.
  static void CheckRow(const Layout& layout, const eng::JsonValue& row, std::size_t index,
                       const std::string& label, const std::vector<std::string>& fields,
                       KeyRegister& keys, std::vector<std::string>& rowFaults);
};

}  // namespace Database::PMConfig
