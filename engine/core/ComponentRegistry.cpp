/*
 * Builds, fills and copies components through a set of functions held for each registered type. An
 * entry is found by its registered name or, for a live component, by its dynamic type, which leads
 * to the name and then to the entry; Add therefore fills both maps. An unregistered type gives
 * null, a reported error or no action, depending on the caller.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/Log.h"

namespace eng {

void ComponentRegistry::Add(const std::type_info& type, Entry e) {
  byType_[type] = e.name;
  // The move leaves e.name readable until the assignment itself runs. Registering the same name
  // again replaces the earlier entry.
  byName_[e.name] = std::move(e);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.create();
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const Component& c) const {
  auto t = byType_.find(typeid(c));
  if (t == byType_.end()) return nullptr;
  auto it = byName_.find(t->second);
  return it == byName_.end() ? nullptr : &it->second;
}

bool ComponentRegistry::ReadFields(Component& c, const JsonValue& fields, ReadContext& ctx) const {
  const Entry* e = Find(c);
  if (!e) return ctx.Error("component type is not registered"), false;
  if (fields.IsNull()) return true;
  bool ok = e->read(c, fields, ctx);
  // Unknown keys don't end the walk, so one call reports them all. They turn the result false but
  // undo nothing that read has already set.
  fields.ForEachMember([&](const std::string& key, const JsonValue&) {
    if (key == "type" || key == "enabled") return;  // read by the template itself
    if (!e->hasField(key)) {
      ReadContext::Scope scope(ctx, key);
      ctx.Error("no field of that name on " + e->name);
      ok = false;
    }
  });
  return ok;
}

std::unique_ptr<Component> ComponentRegistry::Clone(const Component& original) const {
  const Entry* e = Find(original);
  if (!e) {
    Log::Error("component ", original.TypeName(), " is not registered; it is left out of the copy");
    return nullptr;
  }
  auto copy = e->create();
  e->copy(*copy, original);
  return copy;
}

void ComponentRegistry::RemapHandles(Component& c, const CloneMap& map) const {
  if (const Entry* e = Find(c)) e->remap(c, map);
}

}  // namespace eng
