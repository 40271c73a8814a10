/*
 * Swaps the materials of a whole subtree, either on the spot or through one shared queue. Entries
 * gather in the queue while a level is built, and a single later pass applies and clears them.
 * Both ways pick their renderers through the same filter.
 */
#include "framework/helpers/MaterialHelper.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIWidget.h"

namespace qJ {
namespace {

// Leaves out only renderers sitting on a listed object itself; those on its children still count.
std::vector<eng::MeshRenderer*> Renderers(eng::SceneObject& obj,
                                          const std::vector<const eng::SceneObject*>& avoid) {
  std::vector<eng::MeshRenderer*> out;
  for (eng::MeshRenderer* r : obj.GetComponentsInChildren<eng::MeshRenderer>())
    if (std::find(avoid.begin(), avoid.end(), &r->Owner()) == avoid.end()) out.push_back(r);
  return out;
}

std::shared_ptr<const eng::MaterialAsset> Material(eng::SceneObject& obj, const std::string& path) {
  return eng::MaterialAsset::Load(obj.GetWorld().GetResources(), path);
}

}  // namespace

std::vector<MaterialHelper::Swap>& MaterialHelper::Queued() {
  static std::vector<Swap> queue;
  return queue;
}

void MaterialHelper::AddChangeMaterialDelay(eng::SceneObject& obj, const std::string& material,
                                            const std::vector<const eng::SceneObject*>& avoid) {
  const auto asset = Material(obj, material);
  if (!asset) return;
  // Each entry shares ownership of the asset, so the material stays loaded until the queue is
  // cleared.
  for (eng::MeshRenderer* r : Renderers(obj, avoid))
    Queued().push_back({eng::Handle<eng::MeshRenderer>(r), asset, r->texture});
}

void MaterialHelper::ChangeMaterialInstant(eng::SceneObject& obj, const std::string& material,
                                           const std::vector<const eng::SceneObject*>& avoid) {
  const auto asset = Material(obj, material);
  if (!asset) return;
  for (eng::MeshRenderer* r : Renderers(obj, avoid)) asset->ApplyTo(*r, false);
}

void MaterialHelper::DoChange() {
  for (const Swap& swap : Queued()) {
    if (!swap.renderer) continue;
    swap.material->ApplyTo(*swap.renderer, true);
    // Set after ApplyTo so that the texture from queueing time wins. A renderer queued twice ends
    // with the later entry's material and texture.
    swap.renderer->texture = swap.texture;
  }
  Clear();
}

void MaterialHelper::Clear() { Queued().clear(); }

void MaterialHelper::SetColor(eng::SceneObject& obj, const eng::Color& color) {
  for (eng::UIWidget* w : obj.GetComponentsInChildren<eng::UIWidget>()) w->color = color;
}

}  // namespace qJ
