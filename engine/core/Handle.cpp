/*
 * Hands out slots that stand for live objects and takes them back for reuse. Both lists are
 * function-local statics, so they exist by the time the first object asks for a slot.
 */
#include "engine/core/Handle.h"

namespace eng {

std::vector<HandleTable::Slot>& HandleTable::Slots() {
  static std::vector<Slot> slots(1);  // slot 0 stays empty
  return slots;
}

std::vector<std::uint32_t>& HandleTable::FreeList() {
  static std::vector<std::uint32_t> free;
  return free;
}

HandleTable::Id HandleTable::Allocate(Object* object) {
  auto& slots = Slots();
  auto& free = FreeList();
  std::uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[index].object = object;
  return {index, slots[index].generation};
}

void HandleTable::Release(Id id) {
  auto& slots = Slots();
  // A stale id stops here, so releasing twice can't put one index on the free list twice.
  if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
  slots[id.index].object = nullptr;
  // After slot 3 goes from generation 1 to 2, the id {3, 1} resolves to null even when the slot is
  // reused.
  ++slots[id.index].generation;
  FreeList().push_back(id.index);
}

std::size_t HandleTable::LiveCount() {
  std::size_t n = 0;
  for (const Slot& s : Slots()) n += s.object != nullptr;
  return n;
}

}  // namespace eng
