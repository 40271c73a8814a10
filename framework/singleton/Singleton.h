#pragma once
#include <memory>

#include "framework/singleton/SingletonSlots.h"

namespace qJ {

// A plain object made on first use through its parameterless constructor; it lives as long as
// its world. `class SceneManager : public Singleton<SceneManager>`.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    SingletonSlots::Slot& slot = SingletonSlots::Current().For<T>();
    if (!slot.object) slot.object = std::make_shared<T>();
    return *static_cast<T*>(slot.object.get());
  }
};

}  // namespace qJ
