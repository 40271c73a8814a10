#pragma once
#include "framework/helpers/IButtonKit.h"

namespace eng {
class World;
}

namespace qJ {

// Button set-up on the engine's widget kit: the object gets a hit area that follows its widget,
// the kit's button with one click handler, and loses its image button.
class WidgetButtonKit : public IButtonKit {
 public:
  eng::Component* SetUpButton(eng::SceneObject& object, std::function<void()> onClick) override;
  // Makes it the world's button kit.
  static void Install(eng::World& world);
};

}  // namespace qJ
