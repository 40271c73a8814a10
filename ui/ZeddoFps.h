#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UILabel.h"

namespace mv::ui {

// A frame-rate label kept for the layouts that carry it: it finds its label on its first frame
// and counts nothing, so players never see a frame rate.
class ZeddoFps : public eng::Component {
 public:
  eng::Handle<eng::UILabel> uiLabel;
  float updateInterval = 0.5f;  // seconds between readings
  float accum = 0.0f;
  int frames = 0;
  float timeleft = 0.0f;

  template <class S>
  static void Describe(S& s) {
    s.Field("updateInterval", &ZeddoFps::updateInterval);
  }

 protected:
  void OnFirstFrame() override { uiLabel = Owner().GetComponent<eng::UILabel>(); }
};

}  // namespace mv::ui
