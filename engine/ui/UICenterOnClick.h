#pragma once
#include "engine/ui/UIInteractive.h"

namespace eng {

// Put on a scroll view's item: a click centres it (through the centre-on-child above it, else
// by springing the scroll view).
class UICenterOnClick : public UIInteractive {
 public:
  template <class S>
  static void Describe(S&) {}

  void OnClick() override;
};

}  // namespace eng
