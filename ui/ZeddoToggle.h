#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace mv::ui {

class ZeddoToggleGroup;

// A two-state toggle made of two child buttons: the one whose name contains "on" shows while
// the toggle is on (clicking it switches the toggle off), the one whose name contains "off"
// while it is off (clicking it switches it on and tells the group). An optional page shows
// while the toggle is on. It starts on.
class ZeddoToggle : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> on;     // the child button shown while on
  eng::Handle<eng::SceneObject> off;    // the child button shown while off
  bool isShow = false;                  // while true, clicks are ignored
  eng::Handle<eng::SceneObject> page;   // optional: shown while on
  eng::Handle<ZeddoToggleGroup> group;  // the group it belongs to, if any

  template <class S>
  static void Describe(S& s) {
    s.Field("isShow", &ZeddoToggle::isShow).Field("page", &ZeddoToggle::page);
  }

  void Choose();
  void UnChoose();
  void SetGroup(ZeddoToggleGroup* toggleGroup) { group = toggleGroup; }
  // What a click on one of its buttons does.
  void ButtonClick(eng::SceneObject& button);

 protected:
  // Binds the buttons below it, then switches on.
  void OnCreate() override;
};

}  // namespace mv::ui
