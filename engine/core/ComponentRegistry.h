#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Schema.h"
#include "engine/core/TypeName.h"

namespace eng {

// The table of component types: name → factory and fields. Templates and scenes build through
// it, so content can name any registered component and set its fields by name; copies of live
// objects copy the registered fields.
class ComponentRegistry {
 public:
  template <class T>
  void Register(std::string name = std::string(TypeName::Short<T>())) {
    static_assert(std::is_base_of_v<Component, T>);
    Entry e;
    e.name = name;
    e.create = [] { return std::unique_ptr<Component>(new T()); };
    e.read = [](Component& c, const JsonValue& v, ReadContext& ctx) {
      return SchemaOf<T>().Read(v, static_cast<T&>(c), ctx);
    };
    e.copy = [](Component& dst, const Component& src) {
      SchemaOf<T>().Copy(static_cast<T&>(dst), static_cast<const T&>(src));
    };
    e.remap = [](Component& c, const CloneMap& map) { SchemaOf<T>().Remap(static_cast<T&>(c), map); };
    e.hasField = [](std::string_view field) { return SchemaOf<T>().HasField(field); };
    Add(typeid(T), std::move(e));
  }

  bool Has(std::string_view name) const { return byName_.count(std::string(name)) > 0; }
  bool Has(const std::type_info& type) const { return byType_.count(type) > 0; }
  std::unique_ptr<Component> Create(std::string_view name) const;
  // Reads a component's fields from a JSON object; unknown keys are reported.
  bool ReadFields(Component& c, const JsonValue& fields, ReadContext& ctx) const;
  // A new component of the same type with the registered fields copied; nothing (and an error
  // logged) for an unregistered type.
  std::unique_ptr<Component> Clone(const Component& original) const;
  void RemapHandles(Component& c, const CloneMap& map) const;

 private:
  struct Entry {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::function<bool(Component&, const JsonValue&, ReadContext&)> read;
    std::function<void(Component&, const Component&)> copy;
    std::function<void(Component&, const CloneMap&)> remap;
    std::function<bool(std::string_view)> hasField;
  };
  void Add(const std::type_info& type, Entry e);
  const Entry* Find(const Component& c) const;

  std::map<std::string, Entry, std::less<>> byName_;
  std::map<std::type_index, std::string> byType_;
};

}  // namespace eng
