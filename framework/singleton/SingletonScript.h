#pragma once
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "framework/singleton/SingletonSlots.h"

namespace qJ {

// A component singleton made on demand: the access finds the scene object "_" + the class name
// (or makes it) and gets or adds the component. A later duplicate destroys itself. `Base` lets
// a family of singletons share a non-template base component (the loading helpers).
template <class T, class Base = eng::Component>
class SingletonScript : public Base {
 public:
  bool IsDontDestroy = false;         // the object survives scene loads
  bool IsDestroySceneObject = false;  // a duplicate takes its whole object with it

  // The instance, found or made in the current scene.
  static T& Instance() {
    SingletonSlots::Slot& slot = SingletonSlots::Current().For<T>();
    std::lock_guard<std::recursive_mutex> lock(slot.lock);
    if (T* stored = Stored(slot)) return *stored;
    eng::World& world = *eng::World::Current();
    const std::string name = SingletonSlots::ObjectName(eng::TypeName::Short<T>());
    eng::SceneObject* object = world.Find(name);
    if (!object) object = &world.CreateObject(name);
    T* component = object->template GetComponent<T>();
    if (!component) component = &object->template AddComponent<T>();
    slot.component = component;
    return *component;
  }
  // The instance when one exists; nothing is found or made.
  static T* Existing() {
    eng::World* world = eng::World::Current();
    return world ? Stored(SingletonSlots::Of(*world).For<T>()) : nullptr;
  }

 protected:
  void OnCreate() override {
    SingletonSlots::Slot& slot = Slot();
    T* stored = Stored(slot);
    if (stored && stored != Self()) {
      if (IsDestroySceneObject) this->GetWorld().Destroy(&this->Owner());
      else this->GetWorld().Destroy(static_cast<eng::Component*>(this));
      return;
    }
    slot.component = Self();
    if (IsDontDestroy) this->GetWorld().KeepAcrossLoads(this->Owner());
  }
  // A removed duplicate leaves the stored instance alone.
  void OnRemove() override {
    SingletonSlots::Slot& slot = Slot();
    if (!IsDontDestroy && Stored(slot) == Self()) slot.component = nullptr;
  }
  // False on a duplicate, whose creation hook has already asked for its destruction: derived
  // creation hooks return early then.
  bool IsInstance() const { return Stored(Slot()) == Self(); }

 private:
  static T* Stored(SingletonSlots::Slot& slot) { return static_cast<T*>(slot.component.Get()); }
  SingletonSlots::Slot& Slot() const { return SingletonSlots::Of(this->GetWorld()).template For<T>(); }
  T* Self() const { return static_cast<T*>(const_cast<SingletonScript*>(this)); }
};

}  // namespace qJ
