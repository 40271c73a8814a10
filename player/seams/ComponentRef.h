#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace qJ {

// A weak reference to a component seen through an interface it offers (an actor, a bar, an
// animation machine of another part of the game): empty once the component is destroyed.
template <class I>
class ComponentRef {
 public:
  ComponentRef() = default;
  explicit ComponentRef(I* target) : handle_(dynamic_cast<eng::Component*>(target)) {}

  // The first component of the object that offers I; empty when none does.
  static ComponentRef On(const eng::SceneObject& object) { return ComponentRef(object.GetComponent<I>()); }

  I* Get() const { return dynamic_cast<I*>(handle_.Get()); }
  I* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  eng::Component* AsComponent() const { return handle_.Get(); }

 private:
  eng::Handle<eng::Component> handle_;
};

}  // namespace qJ
