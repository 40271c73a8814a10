#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/UIInteractive.h"

namespace eng {

class UILabel;

// A text field: the text shows in its label with colour codes off (the player's text is shown
// as typed). A press selects it; while selected it takes typed text, Backspace and Enter
// (submit, which also deselects). The text never exceeds `characterLimit` glyphs.
class UIInput : public UIInteractive {
 public:
  Handle<UILabel> label;
  int characterLimit = 0;      // glyphs; 0: no limit
  CallbackList<> onChange;     // after the text changed
  CallbackList<> onSubmit;     // Enter while selected

  template <class S>
  static void Describe(S& s) {
    s.Field("label", &UIInput::label).Field("value", &UIInput::value_).Field("characterLimit", &UIInput::characterLimit);
  }

  const std::string& Value() const { return value_; }
  void SetValue(std::string text);
  bool IsSelected() const { return selected_; }

  void OnSelect(bool selected) override;
  void OnText(std::string_view utf8) override;
  void OnKey(KeyCode key) override;

 protected:
  void OnCreate() override;

 private:
  void ShowValue();

  std::string value_;
  bool selected_ = false;
};

}  // namespace eng
