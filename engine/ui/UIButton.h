#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/UIInteractive.h"

namespace eng {

class SceneObject;
class UIWidget;

// A clickable widget: it tints its target widget by state (normal, hover, pressed, disabled,
// fading over `duration` on real time) and runs `onClick` when clicked while enabled. Disabling
// switches its hit area off, so it takes no input.
class UIButton : public UIInteractive {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  Handle<SceneObject> tweenTarget;             // the tinted object; none: this object
  Color hover{225.0f / 255, 200.0f / 255, 150.0f / 255, 1.0f};
  Color pressed{183.0f / 255, 163.0f / 255, 123.0f / 255, 1.0f};
  Color disabledColor = Color::Gray();
  float duration = 0.2f;                       // seconds of each colour change
  CallbackList<> onClick;

  template <class S>
  static void Describe(S& s) {
    s.Field("tweenTarget", &UIButton::tweenTarget).Field("hover", &UIButton::hover).Field("pressed", &UIButton::pressed);
    s.Field("disabledColor", &UIButton::disabledColor).Field("duration", &UIButton::duration);
  }

  // The normal colour: the target's colour when the button was made, unless set.
  Color DefaultColor();
  void SetDefaultColor(const Color& color);
  // Enabled and with an enabled hit area.
  bool IsEnabled() const;
  void SetIsEnabled(bool enabled);
  State CurrentState() const { return state_; }
  // Shows a state's colour, at once or over `duration`.
  void SetState(State state, bool instant);

  void OnPress(bool isPressed) override;
  void OnClick() override;
  void OnHover(bool over) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Init();
  UIWidget* TargetWidget() const;
  Color ColorOf(State state) const;

  Color default_ = Color::White();
  State state_ = State::Normal;
  bool initDone_ = false;
};

}  // namespace eng
