/*
 * Turns an object into a clickable button, reusing whatever collider and button it already has, so
 * a repeated call replaces the handler instead of stacking a second one.
 */
#include "framework/helpers/WidgetButtonKit.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImageButton.h"
#include "engine/ui/UIWidget.h"

namespace qJ {

eng::Component* WidgetButtonKit::SetUpButton(eng::SceneObject& object, std::function<void()> onClick) {
  auto& collider = object.GetOrAddComponent<eng::UIBoxCollider>();
  // Without a widget there is no size to follow, so the collider is left as it is.
  if (auto* widget = object.GetComponent<eng::UIWidget>()) {
    widget->autoResizeBoxCollider = true;
    collider.FitToWidget();
  }
  auto& button = object.GetOrAddComponent<eng::UIButton>();
  if (auto* image = object.GetComponent<eng::UIImageButton>()) object.GetWorld().Destroy(image);
  button.onClick.Set(std::move(onClick));
  return &button;
}

}  // namespace qJ
