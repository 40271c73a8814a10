#pragma once
#include "engine/core/Component.h"

namespace mv::ui {

// Marks a widget as editable in layouts; nothing in the game reads it.
class qJUITag : public eng::Component {
 public:
  bool editable = true;

  template <class S>
  static void Describe(S& s) {
    s.Field("editable", &qJUITag::editable);
  }
};

}  // namespace mv::ui
