#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/UIInteractive.h"

namespace eng {

class UIWidget;

// A check box: a click flips it; its active widget shows while it is on. Toggles of the same
// non-zero group in one world are radio buttons: switching one on switches the others off, and
// the one that is on stays on unless `optionCanBeNone`.
class UIToggle : public UIInteractive {
 public:
  int group = 0;
  Handle<UIWidget> activeSprite;     // shown (alpha 1) while on, hidden (alpha 0) while off
  bool startsActive = false;
  bool optionCanBeNone = false;
  CallbackList<UIToggle&> onChange;  // after the value changed (the toggle passed along)

  template <class S>
  static void Describe(S& s) {
    s.Field("group", &UIToggle::group).Field("activeSprite", &UIToggle::activeSprite);
    s.Field("startsActive", &UIToggle::startsActive).Field("optionCanBeNone", &UIToggle::optionCanBeNone);
  }

  bool Value() const { return value_; }
  void SetValue(bool on) { Set(on, true); }
  // Sets the value; `notify` runs onChange when it changed.
  void Set(bool on, bool notify);

  void OnClick() override;

 protected:
  void OnCreate() override;

 private:
  void ShowSprite() const;

  bool value_ = false;
};

}  // namespace eng
