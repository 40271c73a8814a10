#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace eng {

// A component that takes pointer events: the event system calls these on every enabled one on
// the object whose hit area the pointer pressed (drags and the release go to that object, per
// finger). While a handler runs, the UI system tells which touch, camera and position it is.
class UIInteractive : public Component {
 public:
  virtual void OnPress(bool /*pressed*/) {}
  // Released over the object it was pressed on, without having become a drag.
  virtual void OnClick() {}
  virtual void OnDragStart() {}
  // Pixels moved since the last drag event (the first one carries everything since the press).
  virtual void OnDrag(Vector2 /*delta*/) {}
  virtual void OnDragEnd() {}
  // The mouse came over the object or left it.
  virtual void OnHover(bool /*over*/) {}
  // A press chose this object, or another one.
  virtual void OnSelect(bool /*selected*/) {}
  // Typed text and keys, for the selected object.
  virtual void OnText(std::string_view /*utf8*/) {}
  virtual void OnKey(KeyCode /*key*/) {}
};

}  // namespace eng
