/*
 * Flattens a UI tree into a bottom-to-top list of widgets and hit areas. Walk visits parents
 * before children, numbers active objects in that order and hands down the depth and index of the
 * nearest enabled panel; Collect then sorts by the resulting keys.
 */
#include "engine/ui/UIOrdering.h"

#include <algorithm>
#include <climits>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace eng {
namespace {

struct PanelScope {
  int depth;
  int index;
};

int LowestDepthBelow(const SceneObject& object) {
  int lowest = INT_MAX;
  for (const UIWidget* w : object.GetComponentsInChildren<UIWidget>())
    if (w->Enabled()) lowest = std::min(lowest, w->depth);
  return lowest == INT_MAX ? 0 : lowest;
}

void Walk(SceneObject& o, PanelScope scope, int& index, std::vector<UIOrdering::Entry>& out) {
  if (!o.ActiveSelf()) return;
  const int here = index++;
  // The scope is a by-value copy, so a panel governs its own object and those below it, but not
  // its siblings.
  if (const auto* panel = o.GetComponent<UIPanel>(); panel && panel->Enabled()) scope = {panel->depth, here};
  UIWidget* widget = o.GetComponent<UIWidget>();
  if (widget && !widget->Enabled()) widget = nullptr;
  UIBoxCollider* collider = o.GetComponent<UIBoxCollider>();
  if (collider && !collider->Enabled()) collider = nullptr;
  if (widget || collider) {
    const int depth = widget ? widget->depth : LowestDepthBelow(o);
    out.push_back({&o, widget, collider, {scope.depth, scope.index, depth, here}});
  }
  for (SceneObject* child : o.Children()) Walk(*child, scope, index, out);
}

}  // namespace

std::vector<UIOrdering::Entry> UIOrdering::Collect(SceneObject& root) {
  std::vector<Entry> out;
  if (!root.ActiveInHierarchy()) return out;
  int index = 0;
  // Index -1 places objects outside a panel beneath those of a panel with depth 0, whose index is
  // at least 0.
  Walk(root, {0, -1}, index, out);
  std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
  return out;
}

}  // namespace eng
