#pragma once
#include <any>

#include "engine/ui/CallbackList.h"
#include "framework/ui/UIEvent.h"

namespace eng {
class SceneObject;
}

namespace mv::ui {

// The click component of widgets that the layout wires directly: an accepted click (see
// ClickDebounce: clicks on, more than 0.3 s of real time since the last accepted click of any
// ZeddoClick) raises the widget's UI action on the hub and then the click listeners; presses
// and releases go to the hub while clicks are on.
class ZeddoClick : public qJ::UIEvent {
 public:
  std::any obj;                                                   // handed to the click listeners
  eng::CallbackList<eng::SceneObject&, const std::any&> onClick;  // (clicked object, obj)

  template <class S>
  static void Describe(S& s) {
    qJ::UIEvent::Describe(s);
  }

  // --- the app-wide switch (of the current world) ---
  static bool IsEnable();
  static void SetEnable(bool enable);

  // Removes every click listener.
  void ClearListener() { onClick.Clear(); }

  // --- what the widget's events call ---
  void ButtonClick(eng::SceneObject& button);
  void ButtonPressed(eng::SceneObject& button, bool pressed);

 protected:
  void OnCreate() override;
};

}  // namespace mv::ui
