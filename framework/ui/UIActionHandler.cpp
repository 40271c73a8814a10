/*
 * Passes widget actions and presses on to the registered listeners, and does nothing when there
 * are none.
 */
#include "framework/ui/UIActionHandler.h"

namespace qJ {

int UIActionHandler::AddActionListener(ActionListener listener) {
  // The wrapper owns the listener, moved in from the parameter; the result is the number Add
  // returns.
  return onHandleAction.Add(
      [listener = std::move(listener)](UIAction action, const std::string& value, UIEvent* source) {
        listener(action, value, source);
      });
}

void UIActionHandler::HandleAction(UIAction action, const std::string& actionValue,
                                   UIEvent* source) {
  if (!onHandleAction.Empty()) onHandleAction.Invoke(action, actionValue, source);
}

void UIActionHandler::HandlePressed(eng::SceneObject& object, bool pressed) {
  if (!onPressed.Empty()) onPressed.Invoke(object, pressed);
}

}  // namespace qJ
