#pragma once
#include <string>
#include <vector>

#include "engine/ui/LabelText.h"
#include "engine/ui/UIWidget.h"

namespace eng {

// A line or block of text inside the widget's rect, with inline colour codes (see LabelText)
// unless `supportEncoding` is off (text fields, the player's own text). The text is placed by
// the pivot (top, middle or bottom; left, centre or right unless `alignment` says otherwise).
class UILabel : public UIWidget {
 public:
  enum class Alignment { Automatic, Left, Center, Right };
  // Shrink: the font shrinks to fit the rect. Clamp: the rect stays, the text may spill.
  // ResizeFreely: the rect takes the text's size. ResizeHeight: only the height follows.
  enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

  int fontSize = 20;                   // UI units per line
  Alignment alignment = Alignment::Automatic;
  Overflow overflow = Overflow::ShrinkContent;
  bool supportEncoding = true;         // parse colour codes

  template <class S>
  static void Describe(S& s) {
    UIWidget::Describe(s);
    s.Field("text", &UILabel::text_).Field("fontSize", &UILabel::fontSize).Field("alignment", &UILabel::alignment);
    s.Field("overflow", &UILabel::overflow).Field("supportEncoding", &UILabel::supportEncoding);
  }

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  void SetFontSize(int size);
  // The text as lines of colour spans (codes applied or kept, as `supportEncoding` says).
  std::vector<std::vector<TextSpan>> Lines() const;
  // The text without colour codes (what the player reads).
  std::string PrintedText() const;
  // The text's size at `fontSize`, UI units.
  Vector2 PrintedSize() const;
  // The font size drawn: `fontSize`, shrunk to fit under ShrinkContent.
  float EffectiveFontSize() const;
  // Applies the overflow rule to the rect now (setting the text does it).
  void UpdateSize();

  void AppendDrawItems(const UIDrawContext& context, std::vector<UIDrawItem>& out) const override;

 protected:
  void OnCreate() override;

 private:
  float MeasureLine(const std::vector<TextSpan>& line, float size) const;
  Vector2 PrintedSize(const std::vector<std::vector<TextSpan>>& lines) const;
  float EffectiveFontSize(const std::vector<std::vector<TextSpan>>& lines) const;
  Alignment ResolvedAlignment() const;

  std::string text_;
};

}  // namespace eng
