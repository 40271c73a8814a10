#pragma once
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIScrollView.h"

namespace mv::ui {

// An item of a recycling grid: the kit's drag-scroll item with its slot in the grid and the
// index of the data item it shows.
class MvDragScrollView : public eng::UIDragScrollView {
 public:
  int seq = 0;      // slot in the grid
  int dataIdx = 0;  // index of the data item shown

  template <class S>
  static void Describe(S& s) {
    eng::UIDragScrollView::Describe(s);
    s.Field("seq", &MvDragScrollView::seq).Field("dataIdx", &MvDragScrollView::dataIdx);
  }
};

}  // namespace mv::ui
