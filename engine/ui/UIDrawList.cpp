#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIOrdering.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProjector.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace eng {
namespace {

// What objects pass down to their subtrees (alpha, panel clip), worked out once per object.
class Inherited {
 public:
  explicit Inherited(const UIProjector& projector) : projector_(projector) {}

  // The product of the alphas of the widgets and panels at and above the object.
  float Alpha(const SceneObject* o) {
    if (!o) return 1.0f;
    if (auto it = alpha_.find(o); it != alpha_.end()) return it->second;
    float a = Alpha(o->Parent());
    if (const auto* w = o->GetComponent<UIWidget>()) a *= w->color.a;
    if (const auto* p = o->GetComponent<UIPanel>()) a *= p->alpha;
    return alpha_[o] = a;
  }
  // The overlap of the clips of the clipping panels at and above the object.
  std::optional<UIRect> Clip(const SceneObject* o) {
    if (!o) return std::nullopt;
    if (auto it = clip_.find(o); it != clip_.end()) return it->second;
    std::optional<UIRect> clip = Clip(o->Parent());
    const auto* panel = o->GetComponent<UIPanel>();
    if (panel && panel->Enabled())
      if (auto c = panel->ScreenClip(projector_)) clip = clip ? UIRect::Intersect(*clip, *c) : *c;
    return clip_[o] = clip;
  }

 private:
  const UIProjector& projector_;
  std::unordered_map<const SceneObject*, float> alpha_;
  std::unordered_map<const SceneObject*, std::optional<UIRect>> clip_;
};

}  // namespace

std::vector<UIDrawItem> UIDrawList::Build(const UICamera& camera) {
  std::vector<UIDrawItem> items;
  UIRoot* root = camera.Root();
  if (!root) return items;
  const UIProjector projector = camera.MakeProjector();
  Inherited inherited(projector);
  for (const UIOrdering::Entry& e : UIOrdering::Collect(root->Owner())) {
    if (!e.widget) continue;
    // The widget's own colour carries its alpha; the rest comes from above.
    const auto* ownPanel = e.object->GetComponent<UIPanel>();
    const float parentAlpha = (ownPanel ? ownPanel->alpha : 1.0f) * inherited.Alpha(e.object->Parent());
    if (parentAlpha * e.widget->color.a <= 0.001f) continue;
    const UIDrawContext context{projector, parentAlpha, inherited.Clip(e.object)};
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
