#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UICamera.h"
#include "ui/UIStretch.h"

namespace mv::ui {

// Sets up the object's stretch from a widget's size on the 480 x 800 screen the layouts were
// drawn for, so the widget keeps its share of the real screen.
class UIStretcher : public eng::Component {
 public:
  // Which side of the design screen the size follows; Min picks the tighter side once.
  enum class ScaleType { Width, Height, Min, Both };
  static constexpr int kDesignWidth = 480;
  static constexpr int kDesignHeight = 800;

  bool scale = true;  // false: the relative size and container below are used
  ScaleType scaleType = ScaleType::Min;
  eng::Handle<eng::UICamera> uiCamera;
  bool runOnlyOnce = true;  // passed to the stretch; also switches this off after set-up
  int width = 0;            // the widget's size on the design screen
  int height = 0;
  int origScreenWidth = kDesignWidth;
  int origScreenHeight = kDesignHeight;
  eng::Handle<UIStretch> uiStretch;  // the stretch it sets up (added when missing)
  eng::Vector2 relativeSize{1, 1};
  eng::Handle<eng::SceneObject> container;

  template <class S>
  static void Describe(S& s) {
    s.Field("scale", &UIStretcher::scale).Field("scaleType", &UIStretcher::scaleType);
    s.Field("uiCamera", &UIStretcher::uiCamera).Field("runOnlyOnce", &UIStretcher::runOnlyOnce);
    s.Field("width", &UIStretcher::width).Field("height", &UIStretcher::height);
    s.Field("relativeSize", &UIStretcher::relativeSize).Field("container", &UIStretcher::container);
  }

  bool Scale() const { return scale; }
  // Re-applies the set-up.
  void SetScale(bool value);
  void Set();
  // The share of the screen the design size takes on this screen.
  eng::Vector2 GetRelativeSize();

 protected:
  void OnCreate() override;
};

}  // namespace mv::ui
