#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace eng {
class UILabel;
}

namespace qJ {

class AimZoomFovController;
class ZScrollBar;

// The play screen's zoom slider: narrows the scene camera's view in proportion to the slider
// and shows the zoom in a label. Values above 0 and below the threshold draw and act as 0.
// On the slider's object.
class AimZoomModifier : public SingletonBehaviour<AimZoomModifier> {
 public:
  static constexpr float kRefreshBlend = 0.1f;   // catch-up blend after a reload, real seconds
  static constexpr float kRefreshSettle = 0.15f; // then until refreshed, game seconds

  eng::Handle<ZScrollBar> scrollBar;                       // the slider on this object
  eng::Handle<eng::UILabel> scale;                         // shows the zoom, "0.50x"
  eng::Handle<AimZoomFovController> aimZoomFovController;  // the camera's easing
  float reloadScrollBarValue = 0.0f;                       // the slider value before a reload
  bool needRefresh = false;                                // a change waited for a reload's end
  float threshold = 0.2f;                                  // smaller positive values act as 0

  template <class S>
  static void Describe(S& s) {
    s.Field("threshold", &AimZoomModifier::threshold);
  }

 protected:
  void OnFirstFrame() override;

 public:
  // The value the slider draws for `value`: 0 below the threshold; acts on it at once.
  float Remap(float value, float lastValue);
  // Shows and applies a zoom value (during a reload only marks the refresh).
  void OnValueChange(float value, bool isUpdateScale, bool isStopRoutines);
  float Value() const;
  float TargetValue() const { return Value(); }
  void Reset();
  void Reload();
  void Refresh();

 private:
  eng::Routine RefreshC();
};

}  // namespace qJ
