/*
 * Loads assets through the world's resources and shares those already held, so a hit costs no
 * second load.
 */
#include "framework/cache/ResourceHelper.h"

#include "engine/core/Resources.h"

namespace qJ {

std::shared_ptr<eng::Asset> ResourceHelper::Load(std::string_view kind, const std::string& name) {
  if (name.empty()) return nullptr;
  // The kind is part of the key, so assets of different kinds may share a name.
  const std::string key = std::string(kind) + ":" + name;
  if (auto it = cache.find(key); it != cache.end() && it->second) return it->second;
  auto loaded = GetWorld().GetResources().Load(kind, name);
  cache.try_emplace(key, loaded);
  return loaded;
}

}  // namespace qJ
