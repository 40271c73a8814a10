#pragma once
#include "engine/core/Component.h"

namespace mv::ui {

// Marks a widget for the in-level UI helper, which collects the tags by layer; it does nothing
// itself.
class MvUITag : public eng::Component {
 public:
  int layer = 0;  // set in the layout

  template <class S>
  static void Describe(S& s) {
    s.Field("layer", &MvUITag::layer);
  }
};

}  // namespace mv::ui
