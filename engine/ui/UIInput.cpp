/*
 * Edits a UTF-8 string from typed text and keys while selected, and mirrors it into a label.
 * Typing and Backspace both go through SetValue, which cuts to the limit, ignores edits that
 * change nothing, and updates the label before onChange runs.
 */
#include "engine/ui/UIInput.h"

#include "engine/core/World.h"
#include "engine/ui/LabelText.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISystem.h"

namespace eng {
namespace {

// The text cut to `limit` glyphs (0: whole).
std::string Limit(std::string text, int limit) {
  if (limit <= 0) return text;
  std::size_t glyphs = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Continuation bytes (10xxxxxx) are not counted, so the cut lands before a lead byte: limit 2
    // on "aéb" keeps 3 bytes.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (glyphs++ == static_cast<std::size_t>(limit)) return text.substr(0, i);
  }
  return text;
}

}  // namespace

void UIInput::OnCreate() { ShowValue(); }

void UIInput::ShowValue() {
  if (UILabel* l = label.Get()) {
    l->supportEncoding = false;
    l->SetText(value_);
  }
}

void UIInput::SetValue(std::string text) {
  text = Limit(std::move(text), characterLimit);
  if (text == value_) return;
  value_ = std::move(text);
  ShowValue();
  onChange.Invoke();
}

void UIInput::OnSelect(bool selected) { selected_ = selected; }

void UIInput::OnText(std::string_view utf8) {
  if (selected_) SetValue(value_ + std::string(utf8));
}

void UIInput::OnKey(KeyCode key) {
  if (!selected_) return;
  if (key == KeyCode::Backspace && !value_.empty()) {
    std::size_t cut = value_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(value_[cut]) & 0xC0) == 0x80) --cut;
    SetValue(value_.substr(0, cut));
  } else if (key == KeyCode::Enter) {
    onSubmit.Invoke();
    // An onSubmit handler may have moved the selection, so it is cleared only while this field
    // still holds it.
    if (UISystem* ui = UISystem::Of(GetWorld()); ui && ui->SelectedObject() == &Owner()) ui->SetSelectedObject(nullptr);
  }
}

}  // namespace eng
