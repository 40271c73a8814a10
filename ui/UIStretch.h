#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIWidget.h"

namespace eng {
class UIRoot;
}

namespace mv::ui {

// Sizes its widget, sprite, clipping panel or plain object to a share of the screen (the UI
// camera's pixel rectangle) or of a container. With runOnlyOnce it stops after 101 resizes, so a
// layout settles once the screen is known; without it, it follows every frame.
class UIStretch : public eng::Component {
 public:
  enum class Style {
    None,
    Horizontal,
    Vertical,
    Both,
    BasedOnHeight,
    FillKeepingRatio,
    FitInternalKeepingRatio
  };
  static constexpr int kFramesOnce = 100;  // resizes after the first with runOnlyOnce

  eng::Handle<eng::UICamera> uiCamera;      // none: the camera of the object's UI root
  eng::Handle<eng::SceneObject> container;  // none: the screen
  Style style = Style::None;
  bool runOnlyOnce = true;
  eng::Vector2 relativeSize{1.0f, 1.0f};
  eng::Vector2 initialSize{1.0f, 1.0f};        // the aspect the keeping-ratio styles keep
  eng::Vector2 borderPadding{0.0f, 0.0f};      // subtracted from the result
  eng::Handle<eng::UIWidget> widgetContainer;  // older layouts' container: moved into `container`
  int framesNum = 0;                           // resizes done so far

  template <class S>
  static void Describe(S& s) {
    s.Field("uiCamera", &UIStretch::uiCamera)
        .Field("container", &UIStretch::container)
        .Field("style", &UIStretch::style);
    s.Field("runOnlyOnce", &UIStretch::runOnlyOnce).Field("relativeSize", &UIStretch::relativeSize);
    s.Field("initialSize", &UIStretch::initialSize)
        .Field("borderPadding", &UIStretch::borderPadding);
    s.Field("widgetContainer", &UIStretch::widgetContainer);
  }

  // Resizes once more after a change of screen size (only for a settled runOnlyOnce stretch).
  void ScreenSizeChanged();
  // One resize, as each frame does; none while a clip animation of the object plays (it owns
  // the size then).
  void Resize();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  // The rectangle to follow and whether the root's adjustment applies; false: nothing to follow.
  bool ContainerRect(eng::UIRect& rect, float& adjustment) const;
  void Apply(float w, float h);

  eng::Handle<eng::UIRoot> root_;  // the UI root among the ancestors, found on the first frame
  bool started_ = false;
};

}  // namespace mv::ui
