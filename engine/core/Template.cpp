/*
 * Builds prototype object trees from JSON template and scene files. After parsing, a
 * TemplateReader works in two passes: BuildNode creates objects and components and queues the
 * component fields, then ReadFields works through the queue one root at a time. Faults gather in
 * the reader's ReadContext and are logged at the end, so one bad node or field does not stop the
 * rest. A "use" node loads another template in the middle of the first pass, which is why the set
 * of paths being loaded is shared by all readers. The finished asset owns its roots and destroys
 * them with itself.
 */
#include "engine/core/Template.h"

#include <set>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Json.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// Reads one template file into prototype objects. Component fields are read after the whole tree
// exists, so references by path can find any object of it.
class TemplateReader {
 public:
  TemplateReader(Resources& resources, const ResourceFile& file)
      : resources_(resources), world_(resources.GetWorld()), ctx_(file.location.string()) {}

  // Returns null when the node is not an object or its "use" template can't be had; the node's
  // children are then skipped too, while the caller carries on with its siblings.
  SceneObject* BuildNode(const JsonValue& node, SceneObject* parent) {
    if (!node.IsObject()) {
      ctx_.Error(std::string("expected an object node, got ") + node.KindName());
      return nullptr;
    }
    SceneObject* object = node.Has("use") ? BuildFromOther(node, parent) : &world_.CreatePrototype("", parent);
    if (!object) return nullptr;
    // Has to be set before ApplyNode, which stamps root_ on each queued entry. Nested nodes leave
    // it alone, so it names the top of the tree being built.
    if (!parent) root_ = object;
    // Runs before this node's own children are built, so override paths can reach the node itself
    // and objects that came with the "use" copy, but not entries of "children".
    ApplyNode(node, *object);
    const JsonValue children = node["children"];
    if (!children.IsNull() && !children.IsArray()) {
      ReadContext::Scope s(ctx_, "children");
      ctx_.Error("expected an array");
    }
    for (std::size_t i = 0; i < children.Size(); ++i) {
      ReadContext::Scope s(ctx_, "children[" + std::to_string(i) + "]");
      BuildNode(children[i], object);
    }
    return object;
  }

  // Reads the deferred component fields against the finished tree of `root`.
  void ReadFields(SceneObject& root) {
    ctx_.resolveReference = [&root](std::string_view path, bool wantComponent, const std::type_info*) -> Object* {
      std::string_view objectPath = path;
      std::string_view componentName;
      // Body/Head:Collider splits at the first colon into the object path Body/Head and the
      // component name Collider. A path that starts with the colon means a component on the root
      // itself.
      if (const auto colon = path.find(':'); colon != std::string_view::npos) {
        objectPath = path.substr(0, colon);
        componentName = path.substr(colon + 1);
      }
      SceneObject* target = objectPath.empty() || objectPath == "." ? &root : root.FindChild(objectPath);
      if (!target || !wantComponent) return target;
      for (const auto& c : target->AllComponents())
        if (componentName.empty() || c->TypeName() == componentName) return c.get();
      return nullptr;
    };
    // A scene has several roots: each component's references are paths from its own root.
    for (auto& d : deferred_) {
      Component* c = d.component.Get();
      if (!c || d.root != &root) continue;
      ReadContext::Scope s(ctx_, d.where);
      world_.Registry().ReadFields(*c, d.fields, ctx_);
    }
    // The resolver searches this root only. With it cleared, a later handle read reports an error
    // instead of looking in the wrong tree.
    ctx_.resolveReference = nullptr;
    std::erase_if(deferred_, [&root](const DeferredFields& d) { return d.root == &root; });
  }

  void ReportErrors() const {
    for (const auto& e : ctx_.Errors()) Log::Error(e);
  }
  ReadContext& Context() { return ctx_; }

 private:
  struct DeferredFields {
    Handle<Component> component;
    JsonValue fields;
    // The full path at queueing time, for example children[1].components[0]. The Scopes that made
    // it are gone by the second pass, which enters this text as a single part so that errors still
    // name the right place.
    std::string where;
    SceneObject* root = nullptr;  // the top object of the tree the component is in
  };

  SceneObject* BuildFromOther(const JsonValue& node, SceneObject* parent) {
    const std::string path = node["use"].AsString();
    ReadContext::Scope s(ctx_, "use");
    // A failed insert means this path is already being loaded further up the chain of "use" nodes;
    // going on could recurse without end. The path is erased straight after the load, so two
    // siblings may use the same template.
    if (!Loading().insert(path).second) {
      ctx_.Error("template '" + path + "' uses itself");
      return nullptr;
    }
    auto other = resources_.Load<TemplateAsset>(path);
    Loading().erase(path);
    if (!other) {
      ctx_.Error("no template '" + path + "'");
      return nullptr;
    }
    // The copy is made while other still holds the asset, because dropping the last reference
    // would destroy the prototypes being copied.
    return &world_.ClonePrototype(other->Root(), parent);
  }

  static std::set<std::string>& Loading() {
    static std::set<std::string> loading;
    return loading;
  }

  // Keys that are absent change nothing, so values from a "use" copy show through. Components come
  // before overrides, which lets an override address a component added by the same node.
  void ApplyNode(const JsonValue& node, SceneObject& o) {
    if (node.Has("name")) Read(node, "name", [&](const JsonValue& v) {
      if (!v.IsString()) return false;
      o.SetName(v.AsString());
      return true;
    });
    if (node.Has("active")) Read(node, "active", [&](const JsonValue& v) {
      if (!v.IsBool()) return false;
      o.SetActive(v.AsBool());
      return true;
    });
    if (node.Has("tag")) Read(node, "tag", [&](const JsonValue& v) {
      if (!v.IsString()) return false;
      o.SetTag(v.AsString());
      return true;
    });
    if (node.Has("layer")) Read(node, "layer", [&](const JsonValue& v) {
      // A value that is neither text nor a whole number becomes -1 and is refused by the range
      // check, which allows 0 to 31.
      const int layer = v.IsString() ? Layers::NameToLayer(v.AsString()) : v.IsIntegral() ? static_cast<int>(v.AsInt()) : -1;
      if (layer < 0 || layer > 31) return false;
      o.SetLayer(layer);
      return true;
    });
    ReadTransform(node, o);
    const JsonValue components = node["components"];
    for (std::size_t i = 0; i < components.Size(); ++i) AddComponent(components[i], o, i);
    const JsonValue overrides = node["overrides"];
    for (std::size_t i = 0; i < overrides.Size(); ++i) {
      ReadContext::Scope s(ctx_, "overrides[" + std::to_string(i) + "]");
      ApplyOverride(overrides[i], o);
    }
  }

  // One vector can serve all three keys: a setter runs only after its own read succeeded, and a
  // successful read replaces all three numbers, including any left by a failed one.
  void ReadTransform(const JsonValue& node, SceneObject& o) {
    Vector3 v;
    if (ReadValue(node, "position", v)) o.SetLocalPosition(v);
    if (ReadValue(node, "rotation", v)) o.SetLocalEulerAngles(v);
    if (ReadValue(node, "scale", v)) o.SetLocalScale(v);
  }

  template <class T>
  bool ReadValue(const JsonValue& node, const char* key, T& out) {
    if (!node.Has(key)) return false;
    ReadContext::Scope s(ctx_, key);
    return FieldCodec<T>::Read(node[key], out, ctx_);
  }

  // The callback returns false to refuse a value; the error is raised here while the key's Scope
  // is open, so the message names the key.
  template <class F>
  void Read(const JsonValue& node, const char* key, F&& apply) {
    ReadContext::Scope s(ctx_, key);
    if (!apply(node[key])) ctx_.Error(std::string("unusable value ") + node[key].Dump());
  }

  void AddComponent(const JsonValue& spec, SceneObject& o, std::size_t index) {
    const std::string where = "components[" + std::to_string(index) + "]";
    ReadContext::Scope s(ctx_, where);
    const std::string type = spec["type"].AsString();
    auto component = world_.Registry().Create(type);
    if (!component) {
      ctx_.Error("unknown component type '" + type + "' (skipped)");
      return;
    }
    Component& c = o.Attach(std::move(component));
    if (spec.Has("enabled")) c.SetEnabled(spec["enabled"].AsBool(true));
    deferred_.push_back({Handle<Component>(&c), spec, ctx_.FieldPath(), root_});
  }

  void ApplyOverride(const JsonValue& spec, SceneObject& base) {
    const std::string path = spec["path"].AsString();
    SceneObject* target = path.empty() ? &base : base.FindChild(path);
    if (!target) {
      ctx_.Error("no object at path '" + path + "'");
      return;
    }
    if (spec.Has("name")) target->SetName(spec["name"].AsString(target->Name()));
    if (spec.Has("active")) target->SetActive(spec["active"].AsBool(target->ActiveSelf()));
    if (spec.Has("tag")) target->SetTag(spec["tag"].AsString(target->Tag()));
    ReadTransform(spec, *target);
    if (!spec.Has("component")) return;
    const std::string type = spec["component"].AsString();
    // Only the first component with this type name gets the fields. If the same node added it, its
    // own fields are already in the queue, so the override is read after them.
    for (const auto& c : target->AllComponents())
      if (c->TypeName() == type) {
        deferred_.push_back({Handle<Component>(c.get()), spec["fields"], ctx_.FieldPath(), root_});
        return;
      }
    ctx_.Error("no component '" + type + "' at path '" + path + "'");
  }

  Resources& resources_;
  World& world_;
  ReadContext ctx_;
  SceneObject* root_ = nullptr;
  std::vector<DeferredFields> deferred_;
};

}  // namespace

std::shared_ptr<TemplateAsset> TemplateAsset::Read(Resources& resources, const ResourceFile& file, Shape shape) {
  std::string error;
  const auto doc = JsonValue::Parse(file.Text(), &error);
  if (!doc) {
    Log::Error(file.location.string(), ": not valid JSON: ", error);
    return nullptr;
  }
  World& world = resources.GetWorld();
  TemplateReader reader(resources, file);
  std::vector<SceneObject*> roots;
  if (shape == Shape::Template) {
    if (SceneObject* root = reader.BuildNode(*doc, nullptr)) roots.push_back(root);
  } else {
    const JsonValue objects = (*doc)["objects"];
    if (!objects.IsArray()) reader.Context().Error("a scene file holds { \"objects\": [ ... ] }");
    for (std::size_t i = 0; i < objects.Size(); ++i) {
      ReadContext::Scope s(reader.Context(), "objects[" + std::to_string(i) + "]");
      if (SceneObject* root = reader.BuildNode(objects[i], nullptr)) roots.push_back(root);
    }
  }
  // Runs outside all Scopes, because the queued entries carry their full paths and an open Scope
  // would be put in front of them again.
  for (SceneObject* root : roots) reader.ReadFields(*root);
  reader.ReportErrors();
  // A scene without objects is still an asset, but a template needs its root because Root() takes
  // the front of the list.
  if (roots.empty() && shape == Shape::Template) return nullptr;
  return std::make_shared<TemplateAsset>(world, std::move(roots), shape == Shape::Scene);
}

// The asset takes over the tree and destroys it in its destructor, so the same root must not be
// given to a second asset.
std::shared_ptr<TemplateAsset> TemplateAsset::Adopt(World& world, SceneObject& prototypeRoot) {
  return std::make_shared<TemplateAsset>(world, std::vector<SceneObject*>{&prototypeRoot}, false);
}

// The asset keeps a plain reference to the world, which therefore has to outlive it.
TemplateAsset::~TemplateAsset() {
  for (SceneObject* root : roots_) world_.DestroyPrototype(root);
}

}  // namespace eng
