#pragma once
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Resources.h"

namespace eng {

class SceneObject;
class World;

// An object template (or a scene's objects): a tree of prototype objects kept outside every
// scene, copied by World::Instantiate.
//
// File format (JSON), one node:
//   { "name": "Soldier", "active": true, "tag": "Enemy", "layer": 0 | "Default",
//     "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//     "components": [ { "type": "BoxCollider", "enabled": true, <field>: <value>, ... } ],
//     "children": [ <node>, ... ],
//     "use": "Path/To/Other",   // start from another template's copy, then apply this node
//     "overrides": [ { "path": "Child/Sub", "active": false, "name": "...",
//                      "component": "Label", "fields": { <field>: <value> } } ] }
// Template files hold one node; scene files hold { "objects": [ <node>, ... ] }. Fields that
// reference objects or components hold paths from the template's root ("Body/Head", or
// "Body/Head:Collider" for a component).
class TemplateAsset : public Asset {
 public:
  static constexpr const char* kKind = "template";
  static constexpr const char* kSceneKind = "scene";
  enum class Shape { Template, Scene };

  // Builds from a file; nothing when the file is not valid JSON or holds no object. Smaller
  // faults (an unknown component, a bad field) are logged with the file and field and skipped.
  static std::shared_ptr<TemplateAsset> Read(Resources& resources, const ResourceFile& file, Shape shape);
  // A template made in code from an existing prototype tree (tests, generated content).
  static std::shared_ptr<TemplateAsset> Adopt(World& world, SceneObject& prototypeRoot);

  TemplateAsset(World& world, std::vector<SceneObject*> roots, bool scene)
      : world_(world), roots_(std::move(roots)), scene_(scene) {}
  ~TemplateAsset() override;

  const SceneObject& Root() const { return *roots_.front(); }
  const std::vector<SceneObject*>& Roots() const { return roots_; }
  bool IsScene() const { return scene_; }

 private:
  World& world_;
  std::vector<SceneObject*> roots_;
  bool scene_;
};

}  // namespace eng
