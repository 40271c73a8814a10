/*
 * Keeps the singleton slots as a service of the world they belong to, made on first request, so
 * each world has its own set.
 */
#include "framework/singleton/SingletonSlots.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace qJ {

SingletonSlots& SingletonSlots::Current() {
  eng::World* world = eng::World::Current();
  if (!world) throw std::logic_error("a singleton was asked for while no world exists");
  return Of(*world);
}

SingletonSlots& SingletonSlots::Of(eng::World& world) {
  if (auto* slots = world.GetService<SingletonSlots>()) return *slots;
  auto slots = std::make_shared<SingletonSlots>();
  SingletonSlots& out = *slots;
  world.SetService<SingletonSlots>(std::move(slots));
  return out;
}

std::string SingletonSlots::ObjectName(std::string_view className) {
  std::string name(1, '_');
  name.append(className);
  return name;
}

SingletonSlots::Slot& SingletonSlots::For(const std::type_info& type) {
  auto& slot = slots_[std::type_index(type)];
  // Each slot has its own allocation, so references that callers hold stay valid when a nested
  // first use adds another slot.
  if (!slot) slot = std::make_unique<Slot>();
  return *slot;
}

}  // namespace qJ
