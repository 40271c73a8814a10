/*
 * Keeps entries in a vector and their positions in a hash map by identifier.
 */
#include "data/update/AssetVersionTable.h"

namespace Database {

bool AssetVersionTable::Add(AssetVersionInfo info) {
  if (!index_.emplace(info.mGUID, entries_.size()).second) return false;
  entries_.push_back(std::move(info));
  return true;
}

// The pointer holds only until the next Add or Clear, since a growing vector moves its entries.
const AssetVersionInfo* AssetVersionTable::Find(const std::string& guid) const {
  auto it = index_.find(guid);
  return it == index_.end() ? nullptr : &entries_[it->second];
}

void AssetVersionTable::Clear() {
  entries_.clear();
  index_.clear();
}

}  // namespace Database
