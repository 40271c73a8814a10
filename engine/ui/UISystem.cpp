/*
 * Turns each frame's touches, mouse and keys into events on UI components. ProcessFrame rescales
 * the roots and reports a size change first, so hit tests use the current layout. Pointer input
 * then goes through ProcessPointer, which finds the object with Raycast, keeps one record per
 * pointer id from press to release, and delivers through Send. A press also decides the selected
 * object, which is where ProcessKeys sends text and keys. The current touch, position, scheme and
 * camera are shared state, set before the handlers run so that they can ask for them.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/AtlasAsset.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIInteractive.h"
#include "engine/ui/UIOrdering.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace eng {
namespace {

// Whether every clipping panel at and above the object shows the world point.
bool InsideClips(const SceneObject& object, const Vector3& point) {
  // The climb covers nested panels, so a point must be visible in every one of them; disabled
  // panels do not clip.
  for (const SceneObject* o = &object; o; o = o->Parent())
    if (const auto* p = o->GetComponent<UIPanel>(); p && p->Enabled() && !p->IsVisible(point)) return false;
  return true;
}

}  // namespace

UISystem& UISystem::Install(World& world) {
  // A second call returns the running system and registers nothing twice.
  if (UISystem* existing = world.GetService<UISystem>()) return *existing;
  Input::Install(world);
  AtlasAsset::RegisterKind(world.GetResources());
  if (!world.Registry().Has(typeid(UIWidget))) RegisterUiComponents(world.Registry());
  auto ui = std::make_shared<UISystem>(world);
  world.SetService<UISystem>(ui);
  for (UIRoot* root : world.FindComponents<UIRoot>(true)) ui->AddRoot(*root);  // made before
  // The frame step holds a weak pointer, so it does not keep the system alive and does nothing
  // once the system is gone.
  std::weak_ptr<UISystem> weak = ui;
  // Added after the input layer's step, so it sees this frame's touches.
  world.AddSystem(FramePhase::Input, [weak] {
    if (auto live = weak.lock()) live->ProcessFrame();
  });
  return *ui;
}

UISystem* UISystem::Of(const World& world) { return world.GetService<UISystem>(); }

void UISystem::SetSelectedObject(SceneObject* object) {
  SceneObject* old = selected_.Get();
  if (old == object) return;
  // Stored before the events, so handlers already see the new selection; the old object hears of
  // its loss first.
  selected_ = Handle<SceneObject>(object);
  Send(old, [](UIInteractive& c) { c.OnSelect(false); });
  Send(object, [](UIInteractive& c) { c.OnSelect(true); });
}

SceneObject* UISystem::PressedObject(int touchId) const {
  auto it = pointers_.find(touchId);
  return it == pointers_.end() ? nullptr : it->second.pressed.Get();
}

bool UISystem::IsDragging(int touchId) const {
  auto it = pointers_.find(touchId);
  return it != pointers_.end() && it->second.dragStarted;
}

float UISystem::MeasureText(std::string_view line, float fontSize) const {
  // Without a measuring function, text is measured by the fixed-advance rule.
  return measure_ ? measure_(line, fontSize) : LabelText::FixedAdvanceWidth(line, fontSize);
}

std::vector<UICamera*> UISystem::CamerasByDepth() const {
  std::vector<UICamera*> cameras = world_.FindComponents<UICamera>();
  // Greatest depth first; the stable sort keeps cameras of equal depth in the order they were
  // found.
  std::stable_sort(cameras.begin(), cameras.end(), [](const UICamera* a, const UICamera* b) { return a->Depth() > b->Depth(); });
  return cameras;
}

std::optional<UISystem::Hit> UISystem::Raycast(Vector2 screen, std::optional<UICamera::ControlScheme> scheme) const {
  for (UICamera* camera : CamerasByDepth()) {
    // No scheme given means that no camera is left out for its pointer settings.
    if (scheme && !camera->AllowsPointer(*scheme)) continue;
    UIRoot* root = camera->Root();
    if (!root) continue;
    const auto entries = UIOrdering::Collect(root->Owner());
    const Vector3 origin = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    const Vector3 dir = (camera->ScreenToWorldPoint({screen.x, screen.y, 1.0f}) - origin).Normalized();
    // Walked from the back, so where hit areas overlap the later entry wins.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      if (!it->collider) continue;
      // A faded-out widget takes no hits; a bare hit area (a blocker) always does.
      if (it->widget && it->widget->FinalAlpha() <= 0.001f) continue;
      const SceneObject& o = *it->object;
      const Vector3 normal = o.Rotation() * Vector3::Forward();
      const float facing = Vector3::Dot(normal, dir);
      if (facing > -1e-6f && facing < 1e-6f) continue;  // edge-on
      // Ray meets plane: the distance is the normal's dot with the way to the object, divided by
      // its dot with the ray. From z -10 towards a plane at z 0, facing along z, that is 10 / 1 =
      // 10.
      const Vector3 point = origin + dir * (Vector3::Dot(normal, o.Position() - origin) / facing);
      if (!it->collider->Contains(o.InverseTransformPoint(point))) continue;
      if (!InsideClips(o, point)) continue;
      // The first hit ends the search, so cameras of lower depth get the pointer only where those
      // above found nothing.
      return Hit{it->object, camera, point};
    }
  }
  return std::nullopt;
}

// Receivers are gathered as handles before any handler runs, because a handler may remove or
// disable the others; each is checked again just before its turn. A standard exception from one is
// logged and the rest still get the event.
template <class Event>
void UISystem::Send(SceneObject* target, Event&& event) {
  if (!target) return;
  std::vector<Handle<UIInteractive>> receivers;
  for (UIInteractive* c : target->GetComponents<UIInteractive>()) receivers.emplace_back(c);
  for (auto& h : receivers) {
    UIInteractive* c = h.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    try {
      event(*c);
    } catch (const std::exception& e) {
      Log::Error("UI event on '", target->Name(), "' failed: ", e.what());
    }
  }
}

void UISystem::AddRoot(UIRoot& root) {
  // A root can arrive twice, from Install's search and from its own OnCreate, so known ones are
  // skipped.
  for (const Handle<UIRoot>& known : roots_)
    if (known.Get() == &root) return;
  roots_.emplace_back(&root);
}

void UISystem::RemoveRoot(const UIRoot& root) {
  std::erase_if(roots_, [&root](const Handle<UIRoot>& known) { return known.Get() == &root; });
}

void UISystem::UpdateRoots() {
  // Dropping dead handles first is what lets the loop below use each root without a null check.
  std::erase_if(roots_, [](const Handle<UIRoot>& known) { return !known; });
  for (const Handle<UIRoot>& known : roots_)
    if (UIRoot* root = known.Get(); root->IsActiveAndEnabled()) root->UpdateScale();
}

void UISystem::CheckScreenSize() {
  const ScreenInfo& s = world_.Screen();
  // A negative stored width means no size has been seen yet, so the first pass only records the
  // size and reports no change.
  const bool changed = screenWidth_ >= 0 && (s.width != screenWidth_ || s.height != screenHeight_);
  screenWidth_ = s.width;
  screenHeight_ = s.height;
  if (!changed) return;
  for (UIAnchor* anchor : world_.FindComponents<UIAnchor>(true)) anchor->ScreenSizeChanged();
  onScreenResize.Invoke();
}

void UISystem::Begin(int id, Vector2 position, UICamera::ControlScheme scheme) {
  const auto hit = Raycast(position, scheme);
  hovered_ = Handle<SceneObject>(hit ? hit->object : nullptr);
  if (hit) currentCamera_ = Handle<UICamera>(hit->camera);
  Pointer& p = pointers_[id];
  // Clears whatever an earlier press with the same id left, such as its travel and drag flag.
  p = Pointer{};
  p.pressed = hovered_;
  p.camera = currentCamera_;
  SceneObject* pressed = p.pressed.Get();
  Send(pressed, [](UIInteractive& c) { c.OnPress(true); });
  // A press on nothing passes null here and so clears the selection.
  SetSelectedObject(pressed);
}

void UISystem::ProcessPointer(int id, Phase phase, Vector2 position, Vector2 delta, UICamera::ControlScheme scheme) {
  currentTouchId_ = id;
  lastTouchPosition_ = position;
  currentScheme_ = scheme;
  if (phase == Phase::Began) {
    Begin(id, position, scheme);
    return;
  }
  auto it = pointers_.find(id);
  // Moves and releases count only for a pointer whose press was seen.
  if (it == pointers_.end()) return;
  const auto hit = Raycast(position, scheme);
  hovered_ = Handle<SceneObject>(hit ? hit->object : nullptr);
  Pointer& p = it->second;  // handlers never add or remove pointers
  // The camera of the press stays in use for the whole gesture, even when the pointer wanders over
  // another camera's objects.
  currentCamera_ = p.camera;
  SceneObject* pressed = p.pressed.Get();
  if (phase == Phase::Moved) {
    p.totalDelta += delta;
    if (!pressed) return;
    Vector2 dragDelta = delta;
    if (!p.dragStarted) {
      const UICamera* cam = p.camera.Get();
      const float threshold = !cam ? 0.0f
                              : scheme == UICamera::ControlScheme::Mouse ? cam->mouseDragThreshold
                                                                         : cam->touchDragThreshold;
      // With a threshold of 10, moves of 6 and 7 the same way wait at 6 and start the drag at 13.
      if (p.totalDelta.Length() <= threshold) return;
      p.dragStarted = true;
      // The first drag event carries all the travel so far, so none is lost to the threshold;
      // later ones carry only their own delta.
      dragDelta = p.totalDelta;
      Send(pressed, [](UIInteractive& c) { c.OnDragStart(); });
    }
    Send(pressed, [dragDelta](UIInteractive& c) { c.OnDrag(dragDelta); });
    return;
  }
  const bool dragged = p.dragStarted;
  // Erased before the handlers run, so they find this pointer neither pressed nor dragging. The
  // flag and the object were copied out above because p is invalid from here on.
  pointers_.erase(it);
  if (!pressed) return;
  if (dragged) Send(pressed, [](UIInteractive& c) { c.OnDragEnd(); });
  Send(pressed, [](UIInteractive& c) { c.OnPress(false); });
  // A click needs a true release, no drag, and the pointer still over the pressed object; a
  // cancelled touch gets only the drag end and the release.
  if (phase == Phase::Ended && !dragged && hovered_.Get() == pressed)
    Send(pressed, [](UIInteractive& c) { c.OnClick(); });
}

void UISystem::ProcessMouse(const Input& input) {
  constexpr auto kMouse = UICamera::ControlScheme::Mouse;
  const Vector2 pos = input.MousePosition();
  if (input.GetMouseButtonDown(Input::kLeftButton)) ProcessPointer(kMouseId, Phase::Began, pos, {}, kMouse);
  else if (input.GetMouseButton(Input::kLeftButton) && (input.MouseDelta().x != 0 || input.MouseDelta().y != 0))
    ProcessPointer(kMouseId, Phase::Moved, pos, input.MouseDelta(), kMouse);
  // Checked apart from the press, so a button that goes down and up within one frame still gives
  // both events.
  if (input.GetMouseButtonUp(Input::kLeftButton)) ProcessPointer(kMouseId, Phase::Ended, pos, {}, kMouse);
  if (input.GetMouseButton(Input::kLeftButton)) return;  // hover stays on the pressed object
  const auto hit = Raycast(pos, kMouse);
  SceneObject* over = hit ? hit->object : nullptr;
  if (over == mouseOver_.Get()) return;
  currentTouchId_ = kMouseId;
  currentScheme_ = kMouse;
  SceneObject* old = mouseOver_.Get();
  // Updated before the events, so a handler asking what is hovered gets the new object, even while
  // the old one is told it lost the pointer.
  mouseOver_ = Handle<SceneObject>(over);
  hovered_ = mouseOver_;
  Send(old, [](UIInteractive& c) { c.OnHover(false); });
  Send(over, [](UIInteractive& c) { c.OnHover(true); });
}

void UISystem::ProcessKeys(const Input& input) {
  SceneObject* target = selected_.Get();
  if (!target) return;
  const UICamera* camera = UIGeometry::CameraOf(*target);
  // A target for which no camera is found still gets the keyboard.
  if (camera && !camera->useKeyboard) return;
  if (!input.TypedText().empty()) {
    const std::string text = input.TypedText();
    Send(target, [&text](UIInteractive& c) { c.OnText(text); });
  }
  // Keys follow the text in this fixed order, each at most once a frame, whatever order they were
  // typed in.
  for (KeyCode key : {KeyCode::Backspace, KeyCode::Enter})
    if (input.GetKeyDown(key)) Send(target, [key](UIInteractive& c) { c.OnKey(key); });
}

void UISystem::ProcessFrame() {
  // Scales come before the size check, so anchors and resize callbacks see roots already fitted to
  // the new screen.
  UpdateRoots();
  CheckScreenSize();
  const Input* input = Input::Of(world_);
  if (!input) return;
  for (const Touch& t : input->Touches()) {
    const Phase phase = t.phase == TouchPhase::Began   ? Phase::Began
                        : t.phase == TouchPhase::Ended ? Phase::Ended
                        : t.phase == TouchPhase::Canceled ? Phase::Canceled
                                                          : Phase::Moved;
    // A resting finger would otherwise count as a move with nothing to report.
    if (t.phase == TouchPhase::Stationary) continue;
    ProcessPointer(t.fingerId, phase, t.position, t.delta, UICamera::ControlScheme::Touch);
  }
  if (input->MousePresent()) ProcessMouse(*input);
  ProcessKeys(*input);
}

}  // namespace eng
