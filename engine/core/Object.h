#pragma once
#include <string>
#include <string_view>

#include "engine/core/Handle.h"

namespace eng {

// Base of scene objects and components: a name and the slot that handles resolve through.
class Object {
 public:
  Object() : id_(HandleTable::Allocate(this)) {}
  virtual ~Object() { HandleTable::Release(id_); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  HandleTable::Id HandleId() const { return id_; }
  // The class name without and with its namespace.
  std::string_view TypeName() const;
  const std::string& FullTypeName() const;

 private:
  friend class World;
  // Ends every handle to this object now; the memory goes a moment later.
  void ReleaseHandle() { HandleTable::Release(id_); }

  std::string name_;
  HandleTable::Id id_;
};

template <class T>
Handle<T>::Handle(T* target) : id_(target ? static_cast<const Object*>(target)->HandleId() : HandleTable::Id{}) {}

}  // namespace eng
