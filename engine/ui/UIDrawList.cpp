#include "engine/ui/UIDrawList.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIOrdering.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace eng {
namespace {

// The overlap of the clips of every clipping panel at and above the object.
std::optional<UIRect> ClipOf(const SceneObject& object, const UICamera& camera) {
  std::optional<UIRect> clip;
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    const auto* panel = o->GetComponent<UIPanel>();
    if (!panel || !panel->Enabled()) continue;
    if (auto c = panel->ScreenClip(camera)) clip = clip ? UIRect::Intersect(*clip, *c) : *c;
  }
  return clip;
}

}  // namespace

std::vector<UIDrawItem> UIDrawList::Build(const UICamera& camera) {
  std::vector<UIDrawItem> items;
  UIRoot* root = camera.Root();
  if (!root) return items;
  for (const UIOrdering::Entry& e : UIOrdering::Collect(root->Owner())) {
    if (!e.widget || e.widget->FinalAlpha() <= 0.001f) continue;
    // The widget's own colour carries its alpha; the rest comes from above.
    const auto* ownPanel = e.object->GetComponent<UIPanel>();
    float parentAlpha = ownPanel ? ownPanel->alpha : 1.0f;
    if (const SceneObject* parent = e.object->Parent()) parentAlpha *= UIGeometry::InheritedAlpha(*parent);
    const UIDrawContext context{camera, parentAlpha, ClipOf(*e.object, camera)};
    e.widget->AppendDrawItems(context, items);
  }
  for (std::size_t i = 0; i < items.size(); ++i) items[i].order = static_cast<int>(i);
  return items;
}

std::vector<UIDrawList::Layer> UIDrawList::Build(World& world) {
  std::vector<UICamera*> cameras = world.FindComponents<UICamera>();
  std::stable_sort(cameras.begin(), cameras.end(), [](const UICamera* a, const UICamera* b) { return a->Depth() < b->Depth(); });
  std::vector<Layer> layers;
  for (UICamera* c : cameras) layers.push_back({Handle<UICamera>(c), c->Depth(), Build(*c)});
  return layers;
}

}  // namespace eng
