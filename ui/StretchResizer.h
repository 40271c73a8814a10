#pragma once
#include "engine/core/Component.h"

namespace mv::ui {

// A size factor that layouts carry for the stretches below them; it does nothing by itself.
class StretchResizer : public eng::Component {
 public:
  float times = 1.0f;
  float lastTimes = 1.0f;

  template <class S>
  static void Describe(S& s) {
    s.Field("times", &StretchResizer::times).Field("lastTimes", &StretchResizer::lastTimes);
  }
};

}  // namespace mv::ui
