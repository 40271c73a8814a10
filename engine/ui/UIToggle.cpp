/*
 * Holds a toggle's value, mirrors it in its sprite's alpha and settles radio groups by searching
 * the world for toggles with the same group number. Clicks and SetValue both go through Set, which
 * calls itself to switch off the rest of the group.
 */
#include "engine/ui/UIToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIWidget.h"

namespace eng {

void UIToggle::OnCreate() {
  // Written directly: at creation onChange does not run and the group is not consulted.
  value_ = startsActive;
  ShowSprite();
}

void UIToggle::ShowSprite() const {
  if (UIWidget* w = activeSprite.Get()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

void UIToggle::Set(bool on, bool notify) {
  if (on == value_) return;
  std::vector<UIToggle*> others;
  if (group != 0)
    for (UIToggle* t : GetWorld().FindComponents<UIToggle>(true))
      if (t != this && t->group == group) others.push_back(t);
  if (!on && group != 0 && !optionCanBeNone) {
    bool anotherOn = false;
    for (const UIToggle* t : others) anotherOn = anotherOn || t->value_;
    if (!anotherOn) return;  // a radio group keeps one choice
  }
  value_ = on;  // first, so the others see a choice left when they switch off
  if (on)
    for (UIToggle* t : others) t->Set(false, notify);
  ShowSprite();
  if (notify) onChange.Invoke(*this);
}

void UIToggle::OnClick() {
  const auto* box = Owner().GetComponent<UIBoxCollider>();
  if (box && box->Enabled()) SetValue(!value_);
}

}  // namespace eng
