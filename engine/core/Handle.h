#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class Object;

// Thrown when code dereferences a handle whose object is gone: a checked error, never a
// dangling pointer. Routines catch and log it like any other exception.
class DeadHandleError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Slot table behind every handle. A slot's generation rises when its object dies, so old
// handles to it test false for ever, even after the slot is reused.
class HandleTable {
 public:
  struct Id {
    std::uint32_t index = 0;       // 0 is never used: it names nothing
    std::uint32_t generation = 0;
    bool operator==(const Id&) const = default;
  };

  static Id Allocate(Object* object);
  static void Release(Id id);
  static Object* Resolve(Id id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return nullptr;
    const Slot& s = slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
  }
  static std::size_t LiveCount();

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  static std::vector<Slot>& Slots();
  static std::vector<std::uint32_t>& FreeList();
};

// A weak reference to a scene object or component. It tests false, and compares equal to
// nullptr, once its target is destroyed (when the deferred destroy takes effect).
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target);  // defined in Object.h
  template <class U>
    requires std::is_base_of_v<T, U>
  Handle(const Handle<U>& other) : id_(other.RawId()) {}

  T* Get() const { return static_cast<T*>(HandleTable::Resolve(id_)); }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }

  // A handle equals nullptr when it names nothing alive; two handles are equal when they name
  // the same slot generation (two dead handles to different things differ).
  friend bool operator==(const Handle& h, std::nullptr_t) { return !h; }
  template <class U>
  bool operator==(const Handle<U>& o) const { return id_ == o.RawId(); }
  bool operator==(const T* p) const { return Get() == p && (p != nullptr || !*this); }

  HandleTable::Id RawId() const { return id_; }
  static Handle FromRawId(HandleTable::Id id) {
    Handle h;
    h.id_ = id;
    return h;
  }

 private:
  T& Checked() const {
    T* p = Get();
    if (!p) throw DeadHandleError("use of a destroyed or empty handle");
    return *p;
  }
  HandleTable::Id id_{};
};

// The handle of `U` cast down: empty when the target is not a `U`.
template <class U, class T>
Handle<U> HandleCast(const Handle<T>& h) {
  return Handle<U>(dynamic_cast<U*>(h.Get()));
}

}  // namespace eng
