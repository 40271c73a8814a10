#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshRenderer.h"

namespace eng {
class SceneObject;
}

namespace qJ {

// Material swaps of the level build: at once, or queued until play starts, when each renderer
// takes its new material but keeps the main texture it had when queued. The queue is the whole
// game's and is emptied by each level build; a renderer destroyed meanwhile is skipped.
class MaterialHelper {
 public:
  struct Swap {
    eng::Handle<eng::MeshRenderer> renderer;
    std::shared_ptr<const eng::MaterialAsset> material;
    std::string texture;  // the renderer's main texture when queued
  };

  // Queues the material for every renderer of obj's active subtree whose own object is not one
  // of `avoid`. A missing material (logged) queues nothing.
  static void AddChangeMaterialDelay(eng::SceneObject& obj, const std::string& material,
                                     const std::vector<const eng::SceneObject*>& avoid);
  // The same renderers take the material now, texture included.
  static void ChangeMaterialInstant(eng::SceneObject& obj, const std::string& material,
                                    const std::vector<const eng::SceneObject*>& avoid);
  // Applies the queue in order, then empties it.
  static void DoChange();
  // Empties the queue without applying it.
  static void Clear();
  static const std::vector<Swap>& Queue() { return Queued(); }

  // Every widget of obj's active subtree takes the colour.
  static void SetColor(eng::SceneObject& obj, const eng::Color& color);

 private:
  static std::vector<Swap>& Queued();
};

}  // namespace qJ
