#pragma once
#include <functional>

namespace eng {
class Component;
class SceneObject;
}  // namespace eng

namespace qJ {

// Button set-up on the engine's widget kit: the object gets a hit area that follows its widget,
// the kit's button with one click handler, and loses its image button.
class WidgetButtonKit {
 public:
  // Makes the object a button whose only click handler is `onClick`, replacing any earlier ones;
  // returns the button.
  static eng::Component* SetUpButton(eng::SceneObject& object, std::function<void()> onClick);
};

}  // namespace qJ
