#pragma once
#include <functional>

namespace eng {
class Component;
class SceneObject;
}  // namespace eng

namespace qJ {

// What the button set-up needs of the widget kit; the screen framework installs it as a world
// service once the kit exists.
class IButtonKit {
 public:
  virtual ~IButtonKit() = default;
  // Makes the object a button (a collider sized to its widget, the kit's button, no image
  // button) whose only click handler is `onClick`, replacing any earlier ones; returns the button.
  virtual eng::Component* SetUpButton(eng::SceneObject& object, std::function<void()> onClick) = 0;
};

}  // namespace qJ
