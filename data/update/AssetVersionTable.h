#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "data/update/AssetVersionInfo.h"

namespace Database {

// An asset list as the update client keeps it: identifier → entry, in the file's order.
class AssetVersionTable {
 public:
  // False when the identifier is already there.
  bool Add(AssetVersionInfo info);
  const AssetVersionInfo* Find(const std::string& guid) const;
  const std::vector<AssetVersionInfo>& Entries() const { return entries_; }
  std::size_t Count() const { return entries_.size(); }
  void Clear();

 private:
  std::vector<AssetVersionInfo> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace Database
