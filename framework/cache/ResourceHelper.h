#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "framework/singleton/SingletonScript.h"

namespace qJ {

// The scene's cache of other assets (materials and the like) by kind and path; emptied when a
// level loads.
class ResourceHelper : public SingletonScript<ResourceHelper> {
 public:
  std::map<std::string, std::shared_ptr<eng::Asset>> cache;  // "kind:path"; nothing for a missing one

  // The cached asset or the one loaded now; a missing one keeps its empty entry.
  std::shared_ptr<eng::Asset> Load(std::string_view kind, const std::string& name);
  template <class T>
  std::shared_ptr<T> Load(const std::string& name) {
    return std::dynamic_pointer_cast<T>(Load(T::kKind, name));
  }
  void ClearOnLoad() { cache.clear(); }
};

}  // namespace qJ
