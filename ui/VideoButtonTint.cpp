/*
 * Colours a video button's group and its button states from one ready flag; nothing is remembered,
 * so a change of readiness needs another call.
 */
#include "ui/VideoButtonTint.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"

namespace mv::ui {

void VideoButtonTint::Apply(eng::SceneObject& group, eng::UIButton* button, bool ready) {
  const eng::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
  const eng::Color tint = ready ? eng::Color::White() : grey;
  for (eng::UIWidget* widget : group.GetComponentsInChildren<eng::UIWidget>(true))
    widget->color = tint;
  if (!button) return;
  button->SetDefaultColor(tint);
  // Without a video, hover and pressed equal the grey default, so the button shows no reaction.
  button->hover = ready ? eng::Color{225.0f / 255, 200.0f / 255, 150.0f / 255, 1.0f} : grey;
  button->pressed = ready ? eng::Color{183.0f / 255, 163.0f / 255, 123.0f / 255, 1.0f} : grey;
  button->disabledColor = grey;
}

}  // namespace mv::ui
