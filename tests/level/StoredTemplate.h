#pragma once
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "framework/cache/TemplateManager.h"

namespace qJ::test {

// A template made in code, handed out by the template cache under a resource path until the
// object goes (the cache outlives the test's world).
class StoredTemplate {
 public:
  StoredTemplate(eng::World& world, std::string path,
                 const std::function<void(eng::SceneObject&)>& fill)
      : path_(std::move(path)) {
    eng::SceneObject& root = world.CreatePrototype(path_.substr(path_.rfind('/') + 1));
    {
      eng::World::ConstructionScope building(world);
      fill(root);
    }
    TemplateManager::Instance().templates[path_] = eng::TemplateAsset::Adopt(world, root);
  }
  ~StoredTemplate() { TemplateManager::Instance().templates.erase(path_); }
  StoredTemplate(const StoredTemplate&) = delete;
  StoredTemplate& operator=(const StoredTemplate&) = delete;

 private:
  std::string path_;
};

}  // namespace qJ::test
