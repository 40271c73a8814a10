#pragma once
#include "engine/ui/CallbackList.h"
#include "engine/ui/UIInteractive.h"

namespace eng {

class SceneObject;

// Handler lists for one object's pointer events, for code that wires objects it did not make
// (add a handler, or replace them all). Each handler gets the object.
class UIEventListener : public UIInteractive {
 public:
  CallbackList<SceneObject&> onClick;
  CallbackList<SceneObject&, bool> onPress;
  CallbackList<SceneObject&, Vector2> onDrag;
  CallbackList<SceneObject&> onDragStart;
  CallbackList<SceneObject&> onDragEnd;
  CallbackList<SceneObject&, bool> onHover;
  CallbackList<SceneObject&, bool> onSelect;

  template <class S>
  static void Describe(S&) {}

  // The object's listener, added when missing.
  static UIEventListener& Get(SceneObject& object);

  void OnPress(bool pressed) override;
  void OnClick() override;
  void OnDragStart() override;
  void OnDrag(Vector2 delta) override;
  void OnDragEnd() override;
  void OnHover(bool over) override;
  void OnSelect(bool selected) override;
};

}  // namespace eng
