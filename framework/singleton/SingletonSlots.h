#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class World;
}

namespace qJ {

// Where the singleton bases keep their instances: one slot per concrete type, per world, so
// every world (every test) starts with none and nothing outlives its world.
class SingletonSlots {
 public:
  struct Slot {
    eng::Handle<eng::Component> component;  // component singletons; tests false once destroyed
    std::shared_ptr<void> object;           // plain-object singletons
    bool destroyed = false;                 // an access that answers nothing for ever
    std::recursive_mutex lock;              // held by the find-or-create accesses
  };

  // The slots of the current world (made on first use); throws when there is no world.
  static SingletonSlots& Current();
  static SingletonSlots& Of(eng::World& world);

  // "_" + the class name: the object a component singleton lives on.
  static std::string ObjectName(std::string_view className);

  Slot& For(const std::type_info& type);
  template <class T>
  Slot& For() { return For(typeid(T)); }

 private:
  std::map<std::type_index, std::unique_ptr<Slot>> slots_;
};

}  // namespace qJ
