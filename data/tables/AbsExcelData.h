#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/ExcelTable.h"
#include "data/tables/TableReader.h"
#include "engine/core/Random.h"

namespace Database::PMConfig {

// The base of every design table: loads one table file into its rows and answers lookups by the
// table's key. Rows never change after loading; callers get pointers to them (null for none)
// that stay valid until the next load. A table that fails to load keeps no rows, so every
// lookup answers none, and says why in Errors().
template <class Row, class Key>
class AbsExcelData : public ExcelTable {
 public:
  using RowType = Row;
  using KeyType = Key;

  // `fileName` is the resource path ("Excel/#Level"); `keyField` names the key in messages.
  AbsExcelData(std::string fileName, std::string keyField) : ExcelTable(std::move(fileName), std::move(keyField)) {}

  // --- lookups ---
  const std::vector<Row>& ListBean() const { return listBean_; }
  int Count() const override { return static_cast<int>(listBean_.size()); }
  // The first row carrying `key`, or none. Answers (misses too) are remembered per key.
  const Row* GetBean(const Key& key) const {
    if (auto hit = cache_.find(key); hit != cache_.end()) return At(hit->second);
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < listBean_.size() && !found; ++i)
      if (Equals(listBean_[i], key)) found = i;
    cache_.emplace(key, found);
    return At(found);
  }
  // A row drawn uniformly from the engine's random generator; none for an empty table.
  virtual const Row* GetRandomBean() const {
    if (listBean_.empty()) return nullptr;
    return &listBean_[static_cast<std::size_t>(eng::Random::Range(0, Count()))];
  }
  // Whether `bean` carries `key` (each table compares its own key field).
  virtual bool Equals(const Row& bean, const Key& key) const = 0;

 protected:
  // --- hooks ---
  // The table's load-time changes (sorting, indexes), run after every load, failed or not.
  virtual void OnLoaded() {}

  bool ReadRows(const std::string_view* text, std::vector<std::string>& errors,
                std::vector<std::string>& rowFaults) override {
    listBean_.clear();
    cache_.clear();
    const TableReader::Layout layout{FileName(), KeyField(), KeysRepeat()};
    const bool loaded = text && TableReader::Read(layout, *text, listBean_, errors, rowFaults);
    OnLoaded();
    return loaded;
  }
  std::vector<Row>& MutableRows() { return listBean_; }

 private:
  const Row* At(const std::optional<std::size_t>& index) const { return index ? &listBean_[*index] : nullptr; }

  std::vector<Row> listBean_;                                             // rows after load-time changes
  mutable std::map<Key, std::optional<std::size_t>, std::less<>> cache_;  // key → row index or none
};

}  // namespace Database::PMConfig
