/*
 * Splits a label's text into lines of coloured spans, measures them and emits one text quad per
 * span. Changing the text or font size runs UpdateSize, which lets the text set the widget's
 * dimensions in the two resize modes; under ShrinkContent the font gives way instead. Drawing
 * parses the lines once and hands them to the private overloads, so size and placement come from
 * the same split.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIProjector.h"
#include "engine/ui/UISystem.h"

namespace eng {
namespace {

// Whole units for a measured size; nonsense sizes (negative, not a number, beyond any screen)
// are clamped rather than overflowing the int.
int CeilToUnits(float v) {
  // Written as a negated test so that NaN, which fails every ordered comparison, also ends up as
  // 0.
  if (!(v > 0.0f)) return 0;
  return static_cast<int>(std::min(std::ceil(v), 1.0e7f));
}

}  // namespace

void UILabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  UpdateSize();
}

void UILabel::SetFontSize(int size) {
  fontSize = std::max(0, size);
  UpdateSize();
}

std::vector<std::vector<TextSpan>> UILabel::Lines() const { return LabelText::Lines(text_, color, supportEncoding); }

std::string UILabel::PrintedText() const { return supportEncoding ? LabelText::StripCodes(text_) : text_; }

float UILabel::MeasureLine(const std::vector<TextSpan>& line, float size) const {
  std::string joined;
  for (const TextSpan& s : line) joined += s.text;
  const UISystem* ui = UISystem::Of(GetWorld());
  return ui ? ui->MeasureText(joined, size) : LabelText::FixedAdvanceWidth(joined, size);
}

Vector2 UILabel::PrintedSize() const { return PrintedSize(Lines()); }

Vector2 UILabel::PrintedSize(const std::vector<std::vector<TextSpan>>& lines) const {
  // Empty text has no height, whatever number of lines the parser returns for it.
  if (text_.empty()) return {};
  float width = 0.0f;
  for (const auto& line : lines) width = std::max(width, MeasureLine(line, static_cast<float>(fontSize)));
  return {width, static_cast<float>(lines.size()) * static_cast<float>(fontSize)};
}

float UILabel::EffectiveFontSize() const { return EffectiveFontSize(Lines()); }

float UILabel::EffectiveFontSize(const std::vector<std::vector<TextSpan>>& lines) const {
  const float size = static_cast<float>(fontSize);
  if (overflow != Overflow::ShrinkContent) return size;
  const Vector2 printed = PrintedSize(lines);
  float scale = 1.0f;
  // The tighter axis decides, and the scale starts at 1 so text never grows: 200 by 20 printed at
  // font size 20 in a 100 by 30 rect gives 0.5, so size 10.
  if (printed.x > 0.0f) scale = std::min(scale, static_cast<float>(width_) / printed.x);
  if (printed.y > 0.0f) scale = std::min(scale, static_cast<float>(height_) / printed.y);
  return size * std::max(0.0f, scale);
}

void UILabel::UpdateSize() {
  const Vector2 printed = PrintedSize();
  if (overflow == Overflow::ResizeFreely) SetDimensions(CeilToUnits(printed.x), CeilToUnits(printed.y));
  else if (overflow == Overflow::ResizeHeight) SetDimensions(width_, CeilToUnits(printed.y));
}

void UILabel::OnCreate() {
  // Sized first, so that the base class's own set-up starts from the text's dimensions.
  UpdateSize();
  UIWidget::OnCreate();
}

UILabel::Alignment UILabel::ResolvedAlignment() const {
  if (alignment != Alignment::Automatic) return alignment;
  const float x = Pivot().x;
  return x < 0.25f ? Alignment::Left : x > 0.75f ? Alignment::Right : Alignment::Center;
}

void UILabel::AppendDrawItems(const UIDrawContext& context, std::vector<UIDrawItem>& out) const {
  if (text_.empty()) return;
  const auto lines = Lines();
  const float size = EffectiveFontSize(lines);
  if (size <= 0.0f) return;
  const Matrix4 toWorld = Owner().LocalToWorld();
  const UIRect rect = LocalRect();
  const float block = size * static_cast<float>(lines.size());
  const float pivotY = Pivot().y;
  // The block hangs from the rect's top edge, stands on its bottom edge or is centred. Two lines
  // of size 20 in a rect from y 0 to 100 with a middle pivot start at 50 + 20 = 70.
  const float top = pivotY > 0.75f ? rect.Top() : pivotY < 0.25f ? rect.y + block : rect.Center().y + block * 0.5f;
  const Alignment align = ResolvedAlignment();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const float lineWidth = MeasureLine(lines[i], size);
    float x = align == Alignment::Left ? rect.x : align == Alignment::Right ? rect.Right() - lineWidth
                                                                         : rect.Center().x - lineWidth * 0.5f;
    // This is the line's bottom edge, hence i + 1; the quad rises by the font size from there.
    const float y = top - size * static_cast<float>(i + 1);
    for (const TextSpan& span : lines[i]) {
      const float w = MeasureLine({span}, size);
      UIDrawItem item = MakeQuad(context, {x, y, w, size}, span.color, toWorld);
      item.kind = UIDrawItem::Kind::Text;
      item.text = span.text;
      // The item's font size is in screen pixels: the projected distance between the quad's first
      // two corners, so it follows the object's scale and the camera.
      const Vector3 a = context.projector.Project(item.worldCorners[0]);
      const Vector3 b = context.projector.Project(item.worldCorners[1]);
      item.fontSize = Vector2::Distance({a.x, a.y}, {b.x, b.y});
      out.push_back(std::move(item));
      x += w;
    }
  }
}

}  // namespace eng
