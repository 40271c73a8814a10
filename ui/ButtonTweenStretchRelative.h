#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "ui/TweenStretchRelative.h"

namespace mv::ui {

// A pressed button swells by its relative-stretch tween and shrinks back on release.
class ButtonTweenStretchRelative : public eng::Component {
 public:
  eng::Handle<TweenStretchRelative> tween;  // on its own object, found at creation
  eng::Vector2 from{1, 1};                  // the tween's ends, copied at creation
  eng::Vector2 to{1, 1};

  template <class S>
  static void Describe(S&) {}

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void OnPress(bool pressed);
};

}  // namespace mv::ui
