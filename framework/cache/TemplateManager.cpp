/*
 * Resolves template paths to loaded templates, asking the world's resources only when the map
 * holds no template for the path.
 */
#include "framework/cache/TemplateManager.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace qJ {

std::shared_ptr<eng::TemplateAsset> TemplateManager::Get(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto it = templates.find(name); it != templates.end() && it->second) return it->second;
  auto loaded = GetWorld().GetResources().Load<eng::TemplateAsset>(name);
  // Logged at each failed call, since an empty entry does not count as a hit above.
  if (!loaded) eng::Log::Warning("object template '", name, "' not found");
  templates.try_emplace(name, loaded);
  return loaded;
}

}  // namespace qJ
