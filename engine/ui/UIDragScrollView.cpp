/*
 * Looks up the scroll view anew for each press and drag, preferring the assigned one while its
 * handle resolves; if none is found, the event is dropped.
 */
#include "engine/ui/UIDragScrollView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIScrollView.h"

namespace eng {

UIScrollView* UIDragScrollView::ScrollView() const {
  if (UIScrollView* s = scrollView.Get()) return s;
  return Owner().GetComponentInParent<UIScrollView>(true);
}

void UIDragScrollView::OnPress(bool pressed) {
  if (UIScrollView* s = ScrollView()) s->Press(pressed);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
  if (UIScrollView* s = ScrollView()) s->Drag(delta);
}

}  // namespace eng
