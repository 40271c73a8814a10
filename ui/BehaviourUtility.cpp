/*
 * Makes an object clickable in layers: AddButton adds the press offset, then AddButtonWithNoEffect
 * supplies the collider and the button. Components are fetched before being added, so a second
 * call reuses them.
 */
#include "ui/BehaviourUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"
#include "ui/UIAnchorButton.h"

namespace mv::ui {

eng::UIBoxCollider& BehaviourUtility::AddBoxCollider(eng::SceneObject& object) {
  auto& collider = object.GetOrAddComponent<eng::UIBoxCollider>();
  // Without a widget there is nothing to fit, so the collider is returned unfitted.
  if (object.GetComponent<eng::UIWidget>()) collider.FitToWidget();
  return collider;
}

eng::UIButton& BehaviourUtility::AddButton(eng::SceneObject& object) {
  object.GetOrAddComponent<UIAnchorButton>();
  return AddButtonWithNoEffect(object);
}

eng::UIButton& BehaviourUtility::AddButtonWithNoEffect(eng::SceneObject& object) {
  AddBoxCollider(object);
  auto& button = object.GetOrAddComponent<eng::UIButton>();
  if (const auto* widget = object.GetComponent<eng::UIWidget>())
    button.hover = button.pressed = widget->color;
  return button;
}

}  // namespace mv::ui
