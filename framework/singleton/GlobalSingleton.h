#pragma once
#include "engine/core/Component.h"
#include "framework/singleton/SingletonScript.h"

namespace qJ {

// A SingletonScript that always survives scene loads; a second one is destroyed with its whole
// object, and its removal never empties the access.
template <class T, class Base = eng::Component>
class GlobalSingleton : public SingletonScript<T, Base> {
 protected:
  void OnCreate() override {
    this->IsDontDestroy = true;
    this->IsDestroySceneObject = true;
    SingletonScript<T, Base>::OnCreate();
  }
};

}  // namespace qJ
