#pragma once

namespace eng {
class SceneObject;
class UIBoxCollider;
class UIButton;
}  // namespace eng

namespace mv::ui {

// Turning a widget into a button that keeps its own colour when hovered or pressed, with or
// without the anchored press offset.
class BehaviourUtility {
 public:
  BehaviourUtility() = delete;

  // The object's hit area (added when missing), sized to its widget.
  static eng::UIBoxCollider& AddBoxCollider(eng::SceneObject& object);
  // Hit area, press offset (UIAnchorButton) and button; hover and pressed keep the widget's colour.
  static eng::UIButton& AddButton(eng::SceneObject& object);
  // The same without the press offset.
  static eng::UIButton& AddButtonWithNoEffect(eng::SceneObject& object);
};

}  // namespace mv::ui
