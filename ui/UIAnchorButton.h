#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIAnchor.h"

namespace mv::ui {

// A pressed anchored button moves by a small offset and comes back on release, so it looks
// pushed in whatever side of the screen it is anchored to.
class UIAnchorButton : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> targetGo;   // whose presses are watched; none: this object
  eng::Handle<eng::UIAnchor> targetAnchor;  // the anchor moved; none: this object's
  eng::Vector2 normalAnchor;                // the anchor's offset when released (first frame)
  eng::Vector2 pressedAnchor;               // normalAnchor + offset
  eng::Vector2 offset{0.02f, -0.01f};       // fractions of the screen

  template <class S>
  static void Describe(S& s) {
    s.Field("targetGo", &UIAnchorButton::targetGo)
        .Field("targetAnchor", &UIAnchorButton::targetAnchor);
    s.Field("offset", &UIAnchorButton::offset);
  }

 protected:
  void OnFirstFrame() override;
};

}  // namespace mv::ui
