#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Template.h"
#include "framework/singleton/SingletonScript.h"

namespace qJ {

// The scene's cache of object templates by resource path; emptied at every scene switch.
class TemplateManager : public SingletonScript<TemplateManager> {
 public:
  std::map<std::string, std::shared_ptr<eng::TemplateAsset>> templates;  // nothing for a path without one

  // The cached template, or the one loaded now; nothing for an empty path or a path without an
  // object template. A path without one keeps its empty entry and is tried again at each call.
  std::shared_ptr<eng::TemplateAsset> Get(const std::string& name);
  void Clear() { templates.clear(); }
};

}  // namespace qJ
