#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "framework/singleton/SingletonSlots.h"
#include "framework/singleton/TemplateSingletonPaths.h"

namespace qJ {

// A singleton made on first use from a stored object template (TemplateSingletonPaths), so the
// values stored in the template are the ones in force. The copy survives scene loads.
template <class T>
class TemplateSingleton : public eng::Component {
 public:
  bool IsDontDestory = true;  // the copy survives scene loads

  // Throws for a class without a template path (a programming error). A missing template or one
  // without the component is logged and the built-in values are used instead.
  static T& Instance() {
    SingletonSlots::Slot& slot = SingletonSlots::Current().For<T>();
    if (auto* stored = static_cast<T*>(slot.component.Get())) return *stored;
    const std::string_view type = eng::TypeName::Short<T>();
    const auto path = TemplateSingletonPaths::Find(type);
    if (!path) throw std::out_of_range(eng::Log::Join("no object template is listed for ", type));
    eng::World& world = *eng::World::Current();
    T* instance = nullptr;
    if (auto asset = world.GetResources().Load<eng::TemplateAsset>(*path)) {
      eng::SceneObject& copy = world.Instantiate(asset->Root());
      instance = copy.GetComponent<T>();
      if (!instance) {
        eng::Log::Error("template '", *path, "' has no ", type, " component: built-in values are used");
        instance = &copy.AddComponent<T>();
      }
    } else {
      eng::Log::Error("template '", *path, "' is missing: ", type, " takes its built-in values");
      instance = &world.CreateObject(SingletonSlots::ObjectName(type)).AddComponent<T>();
    }
    slot.component = instance;
    return *instance;
  }
  // Forgets the instance; the next access makes a new copy.
  void OnDestory() { SingletonSlots::Of(GetWorld()).For<T>().component = nullptr; }

 protected:
  void OnCreate() override {
    SingletonSlots::Of(GetWorld()).For<T>().component = static_cast<T*>(this);
    if (IsDontDestory) GetWorld().KeepAcrossLoads(Owner());
  }
};

}  // namespace qJ
