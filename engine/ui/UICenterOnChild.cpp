/*
 * Picks the active child nearest the clip region's centre and starts a spring that brings it
 * there. The first frame hooks Recenter to the scroll view's drag-finished list, and removal takes
 * the hook out again. Callbacks hold handles rather than raw pointers, because they may run after
 * this component has gone.
 */
#include "engine/ui/UICenterOnChild.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISpringPanel.h"

namespace eng {

UIScrollView* UICenterOnChild::ScrollView() const { return Owner().GetComponentInParent<UIScrollView>(true); }

void UICenterOnChild::OnFirstFrame() {
  UIScrollView* sv = ScrollView();
  if (sv && hooked_.Get() != sv) {
    Handle<UICenterOnChild> self(this);
    hookId_ = sv->onDragFinished.Add([self] {
      if (UICenterOnChild* c = self.Get(); c && c->IsActiveAndEnabled()) c->Recenter();
    });
    hooked_ = Handle<UIScrollView>(sv);
  }
  Recenter();
}

void UICenterOnChild::OnEnable() {
  // The hook is set on the first frame, so an enable before that leaves the centring to
  // OnFirstFrame.
  if (hooked_) Recenter();
}

void UICenterOnChild::OnRemove() {
  if (UIScrollView* sv = hooked_.Get()) sv->onDragFinished.Remove(hookId_);
}

void UICenterOnChild::Recenter() {
  UIScrollView* sv = ScrollView();
  if (!sv || !sv->Panel()) return;
  // With momentum x 2 and momentumAmount 35, the picking point moves 7 units towards negative x.
  const Vector3 center = sv->PanelCenter();
  // Ahead of the glide, so a flick lands on the item it was heading for.
  const Vector3 picking = center - sv->CurrentMomentum() * (sv->momentumAmount * 0.1f);
  SceneObject* closest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (SceneObject* child : Owner().Children()) {
    if (!child->ActiveInHierarchy()) continue;
    const float d = (child->Position() - picking).SqrLength();
    if (d < best) {
      best = d;
      closest = child;
    }
  }
  if (!closest) return;
  // Leftover momentum would keep moving the view against the spring that starts next.
  sv->SetCurrentMomentum({});
  CenterOn(*closest);
}

void UICenterOnChild::CenterOn(SceneObject& item) {
  UIScrollView* sv = ScrollView();
  if (!sv || !sv->Panel()) return;
  UISpringPanel& spring = UISpringPanel::Begin(sv->Owner(), sv->PositionCentering(item.Position()), springStrength);
  Handle<UICenterOnChild> self(this);
  spring.onFinished.Add([self] {
    if (UICenterOnChild* c = self.Get()) c->onFinished.Invoke();
  });
  centered_ = Handle<SceneObject>(&item);
  onCenter.Invoke(item);
}

}  // namespace eng
