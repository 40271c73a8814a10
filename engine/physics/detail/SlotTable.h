#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace eng::detail {

// Objects kept at stable addresses in numbered slots. A slot remembers the generation of its
// object, so a handle to a removed object finds nothing even after the slot is reused.
template <class T>
class SlotTable {
 public:
  uint32_t Insert(std::unique_ptr<T> item, uint32_t generation) {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<uint32_t>(slots_.size());
      slots_.emplace_back();
    }
    slots_[index] = Slot{generation, std::move(item)};
    ++count_;
    return index;
  }
  T* Find(uint32_t index, uint32_t generation) const {
    if (index >= slots_.size() || generation == 0) return nullptr;
    const Slot& slot = slots_[index];
    return slot.generation == generation ? slot.item.get() : nullptr;
  }
  T* At(uint32_t index) const { return index < slots_.size() ? slots_[index].item.get() : nullptr; }
  void Erase(uint32_t index) {
    if (index >= slots_.size() || !slots_[index].item) return;
    slots_[index] = Slot{};
    free_.push_back(index);
    --count_;
  }
  uint32_t SlotCount() const { return static_cast<uint32_t>(slots_.size()); }
  int Count() const { return count_; }

 private:
  struct Slot {
    uint32_t generation = 0;
    std::unique_ptr<T> item;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  int count_ = 0;
};

}  // namespace eng::detail
