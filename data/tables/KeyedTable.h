#pragma once
#include <string>

#include "data/tables/AbsExcelData.h"

namespace Database::PMConfig {

// A table whose key is one field of its row: integer equality, or ordinal (case-sensitive)
// string equality for text keys.
template <class Row, class Key, Key Row::*KeyMember>
class KeyedTable : public AbsExcelData<Row, Key> {
 public:
  KeyedTable(std::string fileName, std::string keyField)
      : AbsExcelData<Row, Key>(std::move(fileName), std::move(keyField)) {}

  bool Equals(const Row& bean, const Key& key) const override { return bean.*KeyMember == key; }
  static const Key& KeyOf(const Row& bean) { return bean.*KeyMember; }
};

}  // namespace Database::PMConfig
