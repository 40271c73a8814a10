#pragma once
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "framework/singleton/SingletonSlots.h"

namespace qJ {

// A component singleton on an object named by the full type name that survives scene loads.
// Once the stored instance has been removed the access answers nothing for the rest of the run.
template <class T>
class RWGlobalSingleton : public eng::Component {
 public:
  static T* Singleton() {
    SingletonSlots::Slot& slot = SingletonSlots::Current().For<T>();
    if (slot.destroyed) return nullptr;
    std::lock_guard<std::recursive_mutex> lock(slot.lock);
    if (auto* stored = static_cast<T*>(slot.component.Get())) return stored;
    eng::World& world = *eng::World::Current();
    eng::SceneObject& object = world.CreateObject(eng::TypeName::Full<T>());
    T& made = object.template AddComponent<T>();
    slot.component = &made;
    world.KeepAcrossLoads(object);
    return &made;
  }
  static void Singleton(T* value) { SingletonSlots::Current().For<T>().component = value; }

 protected:
  void OnCreate() override {
    auto& slot = SingletonSlots::Of(GetWorld()).For<T>();
    if (!slot.component) slot.component = static_cast<T*>(this);
  }
  // A removed duplicate changes nothing; the stored instance's removal ends the access.
  void OnRemove() override {
    auto& slot = SingletonSlots::Of(GetWorld()).For<T>();
    if (slot.component.Get() != this) return;
    slot.destroyed = true;
    slot.component = nullptr;
  }
};

}  // namespace qJ
