#pragma once
#include <string>

#include "engine/core/Handle.h"

namespace eng {
class SceneObject;
class UISlider;
class UIToggle;
class World;
}  // namespace eng

namespace mv::ui {

// The settings switches and the look-sensitivity slider of a screen (the pause screen, the
// settings dialog): each starts at the saved value, and each change goes to the scene's
// SettingManager, which saves it at once and applies it. A path the page lacks binds nothing.
class SettingControls {
 public:
  // Where a screen's page holds each control, below its root; an empty path: no such control.
  struct Paths {
    std::string music;
    std::string sfx;
    std::string notification;
    std::string staticJoystick;
    std::string sensitivity;  // the slider
  };

  eng::Handle<eng::UIToggle> music;
  eng::Handle<eng::UIToggle> sfx;
  eng::Handle<eng::UIToggle> notification;
  eng::Handle<eng::UIToggle> staticJoystick;
  eng::Handle<eng::UISlider> sensitivity;

  // Finds the controls below `root`, sets them from the saved settings without reporting a
  // change, and replaces their change handlers by the SettingManager's. Without saved settings
  // in the world (logged) nothing is bound.
  void Bind(eng::SceneObject& root, const Paths& paths);
};

}  // namespace mv::ui
