/*
 * Checks label text from markup to drawn runs. The first tests call the LabelText functions
 * directly, without a world, for colour codes, line splitting and the fixed-advance measure. The
 * last one takes a UILabel through its overflow modes, inspects the draw items it emits and then
 * swaps the text measure, so its steps build on each other and their order matters.
 */
#include "engine/ui/LabelText.h"
#include "engine/ui/UILabel.h"
#include "tests/ui/UiFixture.h"

namespace eng::test {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBase{1, 1, 1, 1};

TEST(LabelText, ColourCodesPushAndPopAndStayLiteralWhenOffOrMalformed) {
  struct Case {
    const char* name;
    const char* text;
    bool parse;
    std::vector<TextSpan> spans;
  };
  // A code needs six or eight hex digits: gg0000 has the length but not the digits, while ab and
  // fff are too short. In the eight-digit case the last pair is alpha, 80 hex being 128 of 255.
  const Case cases[] = {
      {"plain", "SCORE:0", true, {{"SCORE:0", kBase}}},
      {"colours only the tagged part", "HEAD SHOT:[ff0000]+5[-] ok", true, {{"HEAD SHOT:", kBase}, {"+5", kRed}, {" ok", kBase}}},
      {"nested codes pop back to the outer colour", "a[ff0000]b[00ff00]c[-]d[-]e", true,
       {{"a", kBase}, {"b", kRed}, {"c", kGreen}, {"d", kRed}, {"e", kBase}}},
      {"an unclosed code runs to the end", "x[00FF00]rest", true, {{"x", kBase}, {"rest", kGreen}}},
      {"a pop with nothing pushed is dropped", "[-]a[-]", true, {{"a", kBase}}},
      {"eight digits set the alpha too", "[ff000080]a", true, {{"a", Color{1, 0, 0, 128.0f / 255}}}},
      {"brackets that are no code stay", "[gg0000]x [ab] [fff]", true, {{"[gg0000]x [ab] [fff]", kBase}}},
      {"parsing off keeps every code as typed", "[ff0000]a[-]", false, {{"[ff0000]a[-]", kBase}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LabelText::Parse(c.text, kBase, c.parse), c.spans);
  }
  // The label's colour tints every span.
  const Color half{0.5f, 0.5f, 0.5f, 0.5f};
  // The tint multiplies channel by channel, alpha included: red (1, 0, 0, 1) times 0.5 gives (0.5,
  // 0, 0, 0.5).
  EXPECT_EQ(LabelText::Parse("[ff0000]a", half), (std::vector<TextSpan>{{"a", Color{0.5f, 0, 0, 0.5f}}}));
  EXPECT_EQ(LabelText::StripCodes("[ffc000]+10[-], ONE[00ff00]+5[-]"), "+10, ONE+5");
}

TEST(LabelText, LinesSplitSpansAndTheHeadlessMeasureIsFixedAdvance) {
  // A colour left open carries over the line break, so d is still red until its pop. The empty
  // line yields an entry without spans, which keeps the line count at four.
  const auto lines = LabelText::Lines("ab[ff0000]c\nd[-]\n\ne", kBase);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], (std::vector<TextSpan>{{"ab", kBase}, {"c", kRed}}));
  EXPECT_EQ(lines[1], (std::vector<TextSpan>{{"d", kRed}}));
  EXPECT_TRUE(lines[2].empty());
  EXPECT_EQ(lines[3], (std::vector<TextSpan>{{"e", kBase}}));
  EXPECT_FLOAT_EQ(LabelText::FixedAdvanceWidth("abcd", 20), 4 * 0.55f * 20);
  EXPECT_EQ(LabelText::CountGlyphs("h\xC3\xA9llo"), 5u);  // two bytes, one glyph
}

class LabelTest : public UiTest {};

TEST_F(LabelTest, OverflowSizesTheRectOrShrinksTheFontAndDrawsOneRunPerColour) {
  UILabel& label = Add<UILabel>("label", nullptr, {0, 0}, 100, 40);
  label.fontSize = 20;
  // Set before the text, so that SetText already sizes the rectangle by this mode.
  label.overflow = UILabel::Overflow::ResizeFreely;
  label.SetText("[ff0000]Kill[-] 10");  // 7 glyphs: 7 × 11 = 77 units
  EXPECT_EQ(label.Width(), 77);
  EXPECT_EQ(label.Height(), 20);
  EXPECT_EQ(label.PrintedText(), "Kill 10");

  label.overflow = UILabel::Overflow::ShrinkContent;
  label.SetDimensions(38, 40);  // half the text's width
  // The font shrinks by the ratio of available to needed width: 20 * 38 / 77 is about 9.87.
  EXPECT_NEAR(label.EffectiveFontSize(), 20.0f * 38 / 77, 1e-4f);

  label.overflow = UILabel::Overflow::ClampContent;
  std::vector<UIDrawItem> items;
  const UIProjector projector = camera->MakeProjector();
  label.AppendDrawItems({projector, 1.0f, std::nullopt}, items);
  // The space follows the pop, so it belongs to the second run. The font is back at 20 although
  // the rectangle is only 38 wide.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].text, "Kill");
  EXPECT_EQ(items[0].color, kRed);
  EXPECT_EQ(items[1].text, " 10");
  EXPECT_FLOAT_EQ(items[0].fontSize, 20.0f);
  // Centred on the widget at the screen's centre, the runs abut.
  EXPECT_FLOAT_EQ(items[0].screenRect.x, 640 - 77 / 2.0f);
  // Kill is 4 * 11 = 44 wide, so the runs start at 601.5 and 645.5.
  EXPECT_FLOAT_EQ(items[1].screenRect.x, items[0].screenRect.Right());

  // A measure with real glyph widths replaces the fixed advance.
  ui.SetTextMeasure([](std::string_view line, float size) { return static_cast<float>(line.size()) * size; });
  label.overflow = UILabel::Overflow::ResizeFreely;
  label.UpdateSize();
  // Only the seven printed characters are measured, 7 * 20 = 140; the codes add no width.
  EXPECT_EQ(label.Width(), 140);
}

}  // namespace
}  // namespace eng::test
