#pragma once
#include <functional>
#include <string>

#include "engine/ui/CallbackList.h"
#include "framework/singleton/SingletonScript.h"
#include "framework/ui/UIAction.h"

namespace eng {
class SceneObject;
}

namespace qJ {

class UIEvent;

// The scene's hub of UI actions and presses: layout-wired widgets raise them here, and screens
// and helpers listen without knowing which widget raised them. Made on first use.
class UIActionHandler : public SingletonScript<UIActionHandler> {
 public:
  // A listener of UI actions; its answer (accepted or not) is not used.
  using ActionListener = std::function<bool(UIAction, const std::string&, UIEvent*)>;

  eng::CallbackList<UIAction, const std::string&, UIEvent*> onHandleAction;  // action listeners
  eng::CallbackList<eng::SceneObject&, bool> onPressed;                      // press listeners

  template <class S>
  static void Describe(S&) {}

  // --- listeners; each Add returns an id for the matching Remove ---
  int AddActionListener(ActionListener listener);
  void RemoveActionListener(int id) { onHandleAction.Remove(id); }
  int AddPressedListener(std::function<void(eng::SceneObject&, bool)> listener) {
    return onPressed.Add(std::move(listener));
  }
  void RemovePressedListener(int id) { onPressed.Remove(id); }

  // --- raising ---
  // Passes the action to every action listener (nothing without listeners).
  void HandleAction(UIAction action, const std::string& actionValue, UIEvent* source);
  // Passes a press (true) or release (false) of the object to every press listener.
  void HandlePressed(eng::SceneObject& object, bool pressed);
};

}  // namespace qJ
