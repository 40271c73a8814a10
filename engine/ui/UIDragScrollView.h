#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/UIInteractive.h"

namespace eng {

class UIScrollView;

// Put on a scroll view's item (with a hit area): presses and drags on it move the scroll view.
class UIDragScrollView : public UIInteractive {
 public:
  Handle<UIScrollView> scrollView;   // none: the scroll view above the item

  template <class S>
  static void Describe(S& s) {
    s.Field("scrollView", &UIDragScrollView::scrollView);
  }

  UIScrollView* ScrollView() const;

  void OnPress(bool pressed) override;
  void OnDrag(Vector2 delta) override;
};

}  // namespace eng
