/*
 * Keeps a button's state and applies the matching colour to a target widget, directly or through a
 * TweenColor. Init captures the target's starting colour once, and SetState calls it first, so the
 * capture comes before the first tint can overwrite that colour. Pointer handlers act only while
 * IsEnabled holds, which needs both this component and its hit area switched on.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace eng {

UIWidget* UIButton::TargetWidget() const {
  SceneObject* target = tweenTarget.Get();
  return (target ? target : &Owner())->GetComponent<UIWidget>();
}

void UIButton::Init() {
  if (initDone_) return;
  initDone_ = true;
  if (const UIWidget* w = TargetWidget()) default_ = w->color;
}

void UIButton::OnCreate() { Init(); }

Color UIButton::DefaultColor() {
  Init();
  return default_;
}

void UIButton::SetDefaultColor(const Color& color) {
  Init();
  default_ = color;
  // Reapplies the current state at once, so a button now in its normal state shows the new colour
  // without waiting for an event.
  SetState(state_, true);
}

Color UIButton::ColorOf(State state) const {
  switch (state) {
    case State::Hover: return hover;
    case State::Pressed: return pressed;
    case State::Disabled: return disabledColor;
    case State::Normal: break;
  }
  return default_;
}

void UIButton::SetState(State state, bool instant) {
  Init();
  state_ = state;
  UIWidget* w = TargetWidget();
  if (!w) return;
  const Color c = ColorOf(state);
  if (instant || duration <= 0.0f) {
    // A tween left running from an earlier change could carry on over the colour set below.
    if (auto* t = w->Owner().GetComponent<TweenColor>()) t->SetEnabled(false);
    w->color = c;
    return;
  }
  TweenColor::Begin(w->Owner(), duration, c);
}

bool UIButton::IsEnabled() const {
  if (!Enabled()) return false;
  const auto* box = Owner().GetComponent<UIBoxCollider>();
  return box && box->Enabled();
}

void UIButton::SetIsEnabled(bool enabled) {
  if (IsEnabled() == enabled) return;
  auto* box = Owner().GetComponent<UIBoxCollider>();
  if (!box) {
    SetEnabled(enabled);
    return;
  }
  box->SetEnabled(enabled);
  // Buttons on the same object share this hit area, so each of them has to show the new state.
  for (UIButton* b : Owner().GetComponents<UIButton>()) b->SetState(enabled ? State::Normal : State::Disabled, false);
}

void UIButton::OnEnable() {
  if (initDone_) SetState(IsEnabled() ? State::Normal : State::Disabled, true);
}

void UIButton::OnDisable() {
  // A disabled button keeps its state; a hovered or pressed one returns to normal at once, leaving
  // no stale tint.
  if (initDone_ && state_ != State::Disabled) SetState(State::Normal, true);
}

void UIButton::OnPress(bool isPressed) {
  if (!IsEnabled()) return;
  if (isPressed) {
    SetState(State::Pressed, false);
    return;
  }
  // A mouse still over the button shows hover; a lifted finger leaves nothing over it.
  const UISystem* ui = UISystem::Of(GetWorld());
  const bool mouseOver = ui && ui->CurrentScheme() == UICamera::ControlScheme::Mouse && ui->HoveredObject() == &Owner();
  SetState(mouseOver ? State::Hover : State::Normal, false);
}

void UIButton::OnHover(bool over) {
  if (!IsEnabled()) return;
  SetState(over ? State::Hover : State::Normal, false);
}

void UIButton::OnClick() {
  if (IsEnabled()) onClick.Invoke();
}

}  // namespace eng
