/*
 * Turns presses and drags on a progress bar into its value. OnStart attaches listeners to the
 * background and, where it qualifies, the thumb; their events reach the four handlers. Each
 * handler first takes the camera of the current event, because the pointer is then converted to a
 * value through it.
 */
#include "engine/ui/UISlider.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace eng {

float UISlider::ValueAtLastTouch() const {
  const UISystem* ui = UISystem::Of(GetWorld());
  // Without a UI system there is no pointer, so the current value stands.
  return ui ? ScreenToValue(ui->LastTouchPosition()) : Value();
}

void UISlider::TakeCurrentCamera() {
  if (const UISystem* ui = UISystem::Of(GetWorld())) camera_ = Handle<UICamera>(ui->CurrentCamera());
}

void UISlider::Listen(SceneObject& object, bool foreground) {
  UIEventListener& l = UIEventListener::Get(object);
  Handle<UISlider> self(this);
  // The listener may outlive the slider: each call checks it is still there.
  l.onPress.Add([self, foreground](SceneObject& o, bool pressed) {
    if (UISlider* s = self.Get()) foreground ? s->OnPressForeground(o, pressed) : s->OnPressBackground(o, pressed);
  });
  l.onDrag.Add([self, foreground](SceneObject& o, Vector2 delta) {
    if (UISlider* s = self.Get()) foreground ? s->OnDragForeground(o, delta) : s->OnDragBackground(o, delta);
  });
}

void UISlider::OnStart() {
  const UIWidget* bg = backgroundWidget.Get();
  SceneObject& bgObject = bg && bg->Owner().GetComponent<UIBoxCollider>() ? bg->Owner() : Owner();
  Listen(bgObject, false);
  SceneObject* t = thumb.Get();
  const UIWidget* fg = foregroundWidget.Get();
  if (t && t->GetComponent<UIBoxCollider>() && (!fg || &fg->Owner() != t)) Listen(*t, true);
}

void UISlider::OnPressBackground(SceneObject&, bool pressed) {
  TakeCurrentCamera();
  // This runs on release too, so the value is final before onDragFinished.
  SetValue(ValueAtLastTouch());
  if (!pressed) onDragFinished.Invoke();
}

void UISlider::OnDragBackground(SceneObject&, Vector2) {
  TakeCurrentCamera();
  SetValue(ValueAtLastTouch());
}

void UISlider::OnPressForeground(SceneObject&, bool pressed) {
  TakeCurrentCamera();
  // Grabbing at 0.46 while the value is 0.50 stores 0.04, so a drag to 0.70 sets 0.74 and the
  // thumb does not jump. Without a foreground widget the offset is 0.
  if (pressed) dragOffset_ = foregroundWidget ? Value() - ValueAtLastTouch() : 0.0f;
  else onDragFinished.Invoke();
}

void UISlider::OnDragForeground(SceneObject&, Vector2) {
  TakeCurrentCamera();
  SetValue(dragOffset_ + ValueAtLastTouch());
}

}  // namespace eng
