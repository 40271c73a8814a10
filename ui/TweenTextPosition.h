#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIAnchor.h"

namespace mv::ui {

// Floats a text up the screen from a point of the level: the text is placed over the HUD where
// the scene camera sees the point, then rises a tenth of the screen's height per game second.
class TweenTextPosition : public eng::Component {
 public:
  static constexpr float kRisePerSecond = 0.1f;  // fractions of the screen height
  static constexpr float duration =
      2.0f;  // nothing here reads it: the text's pool ends it after 2 s

  bool begin = false;                 // floating since Begin
  eng::Handle<eng::UIAnchor> anchor;  // on its own object, found at creation
  float acc = 0.0f;                   // game seconds since Begin

  template <class S>
  static void Describe(S&) {}

  void Begin(const eng::SceneObject& target);
  void Begin(const eng::Vector3& worldPosition);

 protected:
  void OnCreate() override { anchor = Owner().GetComponent<eng::UIAnchor>(); }
  void OnFrame() override;
};

}  // namespace mv::ui
