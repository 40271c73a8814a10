#pragma once
#include <string>

#include "engine/core/Component.h"
#include "framework/ui/UIAction.h"

namespace qJ {

// A UI action set on a widget in its layout (never changed by code) and handed to the UI
// action hub when the widget asks for it.
class UIEvent : public eng::Component {
 public:
  UIAction uiAction = UIAction::Custom;  // what the widget asks for
  std::string actionValue;               // its argument: a panel key, a scene name...

  template <class S>
  static void Describe(S& s) {
    s.Field("uiAction", &UIEvent::uiAction).Field("actionValue", &UIEvent::actionValue);
  }

  // Hands (uiAction, actionValue, this) to UIActionHandler, which passes them to its listeners.
  void DoAction();
};

}  // namespace qJ
