#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace mv::ui {

// Lets a layout's widget event switch the widget's own object off, with everything below it.
class ActiveSelf : public eng::Component {
 public:
  template <class S>
  static void Describe(S&) {}

  void setSelfFalse() {
    Owner().ForEachDescendant([](eng::SceneObject& o) { o.SetActive(false); });
  }
};

}  // namespace mv::ui
