#pragma once
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "framework/singleton/SingletonSlots.h"

namespace qJ {

// The singleton of a component placed in a scene: its creation stores it (the latest created
// wins), and the access never finds or makes one.
template <class T, class Base = eng::Component>
class SingletonBehaviour : public Base {
 public:
  // Nothing before the scene's component was created and after the stored one was removed.
  static T* Instance() {
    eng::World* world = eng::World::Current();
    return world ? static_cast<T*>(SingletonSlots::Of(*world).For<T>().component.Get()) : nullptr;
  }

 protected:
  void OnCreate() override { Slot().component = Self(); }
  // Removing a component that is no longer the stored one leaves the stored one in place.
  void OnRemove() override {
    auto& slot = Slot();
    if (slot.component.Get() == Self()) slot.component = nullptr;
  }

 private:
  SingletonSlots::Slot& Slot() { return SingletonSlots::Of(this->GetWorld()).template For<T>(); }
  T* Self() { return static_cast<T*>(this); }
};

}  // namespace qJ
