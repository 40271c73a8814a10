#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "framework/singleton/SingletonSlots.h"

namespace qJ {

// A component singleton on an object named by the full type name ("qJ::SmartTimer"); it does
// not survive scene loads. A second component stays alive and unregistered.
template <class T>
class RWSingleton : public eng::Component {
 public:
  static T& Singleton() {
    SingletonSlots::Slot& slot = SingletonSlots::Current().For<T>();
    if (auto* stored = static_cast<T*>(slot.component.Get())) return *stored;
    T& made = eng::World::Current()->CreateObject(eng::TypeName::Full<T>()).template AddComponent<T>();
    slot.component = &made;
    return made;
  }
  static void Singleton(T* value) { SingletonSlots::Current().For<T>().component = value; }

 protected:
  void OnCreate() override {
    auto& slot = SingletonSlots::Of(GetWorld()).For<T>();
    if (!slot.component) slot.component = static_cast<T*>(this);
  }
  // Only the stored instance's removal empties the access.
  void OnRemove() override {
    auto& slot = SingletonSlots::Of(GetWorld()).For<T>();
    if (slot.component.Get() == this) slot.component = nullptr;
  }
};

}  // namespace qJ
