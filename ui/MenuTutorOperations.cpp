/*
 * Looks up tutorial operations by copy key in the world's table.
 */
#include "ui/MenuTutorOperations.h"

#include "framework/singleton/WorldServices.h"

namespace qJ {

MenuTutorOperations& MenuTutorOperations::Of(eng::World& world) {
  return WorldServices::Get<MenuTutorOperations>(world);
}

const MenuTutorOperations::Entry* MenuTutorOperations::Find(const std::string& key) const {
  // An unknown key gives null and adds no entry, so callers test the result.
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace qJ
