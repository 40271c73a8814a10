#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableSource.h"

namespace Database::PMConfig {

// What every design table shares whatever its rows: its file, how its last load went, and
// loading. The table reader builds and checks its thirteen tables through this.
class ExcelTable {
 public:
  virtual ~ExcelTable() = default;
  ExcelTable(const ExcelTable&) = delete;
  ExcelTable& operator=(const ExcelTable&) = delete;

  // Reads the table's file from `source`; false (with Errors()) when it is missing or faulty.
  bool Load(const TableSource& source);
  // Reads the table from the text of its file; a faulty file leaves no rows.
  bool LoadText(std::string_view text);
  virtual int Count() const = 0;

  bool Loaded() const { return loaded_; }
  // Why the last load failed: one message per fault, naming the file, row and field.
  const std::vector<std::string>& Errors() const { return errors_; }
  // What the start-up check refuses in rows that did read: a field missing from a row (it would
  // read as 0 or no text), a field given twice in one row (only the last would count), a key
  // given to two rows (only the first would count).
  const std::vector<std::string>& RowFaults() const { return rowFaults_; }
  const std::string& FileName() const { return fileName_; }  // resource path, "Excel/#Level"
  const std::string& KeyField() const { return keyField_; }  // the key's field, "Order"

 protected:
  ExcelTable(std::string fileName, std::string keyField)
      : fileName_(std::move(fileName)), keyField_(std::move(keyField)) {}

  // Whether two rows may share a key (the key then picks a group of rows).
  virtual bool KeysRepeat() const { return false; }
  // Replaces the rows with those of `text` (none without a text or on a fault, with the faults
  // in `errors`, the rows' own in `rowFaults`) and redoes the table's load-time changes.
  virtual bool ReadRows(const std::string_view* text, std::vector<std::string>& errors,
                        std::vector<std::string>& rowFaults) = 0;

 private:
  std::string fileName_;
  std::string keyField_;
  std::vector<std::string> errors_;     // faults of the last load
  std::vector<std::string> rowFaults_;  // faults of the rows of the last load
  bool loaded_ = false;              // the last load succeeded
};

}  // namespace Database::PMConfig
