/*
 * Turns test calls into injected touches: a path becomes an object, the object a screen point, and
 * the point a touch that reaches the UI when the next frame runs. Presses by path and by point
 * both end in PressAt, which records the finger in down_. MoveBy and Release need that entry, so a
 * press has to come first.
 */
#include "tests/support/UITestPointer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace eng {

UITestPointer::UITestPointer(World& world, StepFn step) : world_(world), step_(std::move(step)) {
  UISystem::Install(world_);
}

void UITestPointer::Step() {
  if (step_) step_();
  else world_.RunFrame({1.0f / 60.0f, 1.0f / 60.0f});
}

Input& UITestPointer::In() const { return Input::Install(world_); }

SceneObject* UITestPointer::Find(const SceneObject& root, std::string_view path) const {
  SceneObject* o = path.empty() ? const_cast<SceneObject*>(&root) : root.FindChild(path);
  if (!o) Log::Error("UITestPointer: no object at '", path, "' below '", root.Name(), "'");
  return o;
}

std::optional<Vector2> UITestPointer::ScreenPosition(const SceneObject& object) const {
  const UICamera* camera = UIGeometry::CameraOf(object);
  if (!camera) return std::nullopt;
  Vector3 local;
  // The hit area is preferred because its centre may differ from the widget's; with neither
  // component, local keeps its initial value.
  if (const auto* box = object.GetComponent<UIBoxCollider>()) local = box->center;
  else if (const auto* w = object.GetComponent<UIWidget>()) local = {w->LocalRect().Center().x, w->LocalRect().Center().y, 0};
  const Vector3 s = camera->WorldToScreenPoint(object.TransformPoint(local));
  return Vector2{s.x, s.y};
}

SceneObject* UITestPointer::PressAt(Vector2 screen, int finger) {
  In().InjectTouchBegin(finger, screen);
  // Recorded whether or not the press hits anything, so a finger that landed on nothing can still
  // be moved and released.
  down_[finger] = screen;
  Step();
  const UISystem* ui = UISystem::Of(world_);
  return ui ? ui->PressedObject(finger) : nullptr;
}

void UITestPointer::MoveBy(Vector2 delta, int finger) {
  auto it = down_.find(finger);
  if (!Ensure(it != down_.end(), "UITestPointer::MoveBy: that finger is not down")) return;
  it->second += delta;
  // The input layer takes an absolute point, so the deltas are summed in down_.
  In().InjectTouchMove(finger, it->second);
  Step();
}

void UITestPointer::Release(int finger) {
  if (!Ensure(down_.erase(finger) > 0, "UITestPointer::Release: that finger is not down")) return;
  In().InjectTouchEnd(finger);
  Step();
}

SceneObject* UITestPointer::TapAt(Vector2 screen, int finger) {
  SceneObject* pressed = PressAt(screen, finger);
  Release(finger);
  return pressed;
}

SceneObject* UITestPointer::Press(const SceneObject& root, std::string_view path, int finger) {
  const SceneObject* target = Find(root, path);
  const auto at = target ? ScreenPosition(*target) : std::nullopt;
  return at ? PressAt(*at, finger) : nullptr;
}

SceneObject* UITestPointer::Tap(const SceneObject& root, std::string_view path, int finger) {
  SceneObject* pressed = Press(root, path, finger);
  // A null result does not tell a missing path from a press that hit nothing; down_ does, as only
  // the second leaves a finger to lift.
  if (down_.count(finger)) Release(finger);
  return pressed;
}

SceneObject* UITestPointer::Drag(const SceneObject& root, std::string_view path, Vector2 delta, int moves, int finger) {
  SceneObject* pressed = Press(root, path, finger);
  if (!down_.count(finger)) return nullptr;
  // At least one move, which keeps the division from meeting zero; -330 in 6 moves goes as steps
  // of -55.
  const int n = moves < 1 ? 1 : moves;
  for (int i = 0; i < n; ++i) MoveBy(delta / static_cast<float>(n), finger);
  Release(finger);
  return pressed;
}

}  // namespace eng
