#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInteractive.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "tests/support/UITestPointer.h"
#include "engine/ui/UIWidget.h"
#include "tests/support/EngineTest.h"

namespace eng {
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
}  // namespace eng

namespace eng::test {

// Writes down the pointer events an object gets, with the touch id the UI system reports.
class EventLog : public UIInteractive {
 public:
  std::vector<std::string> events;
  std::vector<int> touchIds;

  void OnPress(bool pressed) override { Note(pressed ? "press" : "release"); }
  void OnClick() override { Note("click"); }
  void OnDragStart() override { Note("dragstart"); }
  void OnDrag(Vector2 d) override { Note("drag " + std::to_string(static_cast<int>(d.x)) + "," + std::to_string(static_cast<int>(d.y))); }
  void OnDragEnd() override { Note("dragend"); }
  void OnHover(bool over) override { Note(over ? "hover" : "unhover"); }

 private:
  void Note(std::string e) {
    events.push_back(std::move(e));
    touchIds.push_back(UISystem::Of(GetWorld())->CurrentTouchId());
  }
};

// A 1280 × 720 screen with one UI root of fixed height 720 and its camera: one UI unit is one
// pixel, and the root's origin is the screen's centre (640, 360).
class UiTest : public EngineTest {
 protected:
  UiTest() : ui(UISystem::Install(world)), input(Input::Install(world)), pointer(world) {
    world.Screen() = {1280, 720, 160};
    root = &world.CreateObject("UI Root");
    root->AddComponent<UIRoot>();
    camera = &world.CreateObject("Camera", root).AddComponent<UICamera>();
  }

  // A widget (or sprite, label...) on a new object at a root-space position.
  template <class W = UIWidget>
  W& Add(const std::string& name, SceneObject* parent, Vector2 at, int w = 100, int h = 100, int depth = 0) {
    SceneObject& o = world.CreateObject(name, parent ? parent : root);
    o.SetLocalPosition({at.x, at.y, 0});
    W& widget = o.AddComponent<W>();
    widget.SetDimensions(w, h);
    widget.depth = depth;
    return widget;
  }
  // The same with a hit area fitted to it and an event log.
  EventLog& AddButton(const std::string& name, SceneObject* parent, Vector2 at, int w = 100, int h = 100, int depth = 0) {
    UIWidget& widget = Add(name, parent, at, w, h, depth);
    UIBoxCollider::AddFitted(widget.Owner());
    return widget.Owner().AddComponent<EventLog>();
  }
  static void ExpectNear(const UIRect& a, const UIRect& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.width, b.width, 1e-3f);
    EXPECT_NEAR(a.height, b.height, 1e-3f);
  }
  // Root-space point → screen pixels on this screen.
  static Vector2 Screen(Vector2 rootPoint) { return {640 + rootPoint.x, 360 + rootPoint.y}; }

  UISystem& ui;
  Input& input;
  UITestPointer pointer;
  SceneObject* root = nullptr;
  UICamera* camera = nullptr;
};

}  // namespace eng::test
