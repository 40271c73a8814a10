/*
 * Swaps the sprite name of a button as it is enabled, hovered or pressed. The box collider's own
 * switch doubles as the button's state, so presses and hovers are ignored while it is off. State
 * changes end in Show, which keeps the current sprite when the new state has no name.
 */
#include "engine/ui/UIImageButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"

namespace eng {

void UIImageButton::Show(const std::string& name) {
  UISprite* sprite = target.Get();
  if (!sprite) sprite = Owner().GetComponent<UISprite>();
  if (sprite && !name.empty()) sprite->SetSpriteName(name);
}

bool UIImageButton::IsEnabled() const {
  const auto* box = Owner().GetComponent<UIBoxCollider>();
  return Enabled() && box && box->Enabled();
}

void UIImageButton::SetIsEnabled(bool enabled) {
  if (auto* box = Owner().GetComponent<UIBoxCollider>()) box->SetEnabled(enabled);
  Show(enabled ? normalSprite : disabledSprite);
}

void UIImageButton::OnEnable() { Show(IsEnabled() ? normalSprite : disabledSprite); }

void UIImageButton::OnPress(bool pressed) {
  if (!IsEnabled()) return;
  if (pressed) {
    Show(pressedSprite);
    return;
  }
  const UISystem* ui = UISystem::Of(GetWorld());
  // Only the mouse scheme can return to the hover look after a release; other schemes go back to
  // normal.
  const bool mouseOver = ui && ui->CurrentScheme() == UICamera::ControlScheme::Mouse && ui->HoveredObject() == &Owner();
  Show(mouseOver ? hoverSprite : normalSprite);
}

void UIImageButton::OnHover(bool over) {
  if (IsEnabled()) Show(over ? hoverSprite : normalSprite);
}

}  // namespace eng
