#pragma once
#include <string_view>

#include "data/tables/GunComponentType.h"

namespace Database::PMConfig {

// The player's current level of each weapon component, as the saved weapon model keeps it.
class ComponentLevels {
 public:
  virtual ~ComponentLevels() = default;
  virtual int CurrentLevel(std::string_view weaponID, GunComponentType type) const = 0;
};

}  // namespace Database::PMConfig
