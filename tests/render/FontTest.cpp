/*
 * Holds text measuring and layout to each other, and checks that a failed load says which source
 * was at fault. The fixture loads the default font for the tests that measure and lay out text.
 * Measure gives the size of a text's box, and Layout's glyphs are then checked against that box,
 * so callers can place text from its measured size alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Font.h"

namespace eng {
namespace {

class FontTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests use font_ without checking
  // it again.
  void SetUp() override {
    std::string error;
    font_ = Font::LoadFile(Font::kDefaultPath, error);
    ASSERT_NE(font_, nullptr) << error;
  }
  std::shared_ptr<Font> font_;
};

TEST_F(FontTest, MeasureAddsAdvancesAndStacksLines) {
  const Font& f = *font_;
  const float line = f.LineHeight(20);
  EXPECT_GT(line, 20.0f);
  // Empty text has no width but still takes up one line in height.
  EXPECT_EQ(f.Measure("", 20), (Vector2{0, line}));
  EXPECT_GT(f.Measure("WWW", 20).x, f.Measure("iii", 20).x);
  // No kerning: widths add up, so callers can place coloured runs side by side.
  EXPECT_FLOAT_EQ(f.Measure("Score 120", 20).x, f.Measure("Score ", 20).x + f.Measure("120", 20).x);
  // Width grows in proportion to size. Advances rounded to whole pixels at each size would in
  // general break this.
  EXPECT_NEAR(f.Measure("Hello", 32).x, 2 * f.Measure("Hello", 16).x, 1e-3f);
  const Vector2 two = f.Measure("short\nmuch longer", 20);
  EXPECT_FLOAT_EQ(two.x, f.Measure("much longer", 20).x);
  EXPECT_FLOAT_EQ(two.y, 2 * line);
}

TEST_F(FontTest, UnknownAndMalformedCharactersShowAsQuestionMarks) {
  const float mark = font_->Measure("?", 18).x;
  EXPECT_FLOAT_EQ(font_->Measure("\xe6\x97\xa5", 18).x, mark);  // a CJK character
  EXPECT_FLOAT_EQ(font_->Measure("\xff", 18).x, mark);          // not UTF-8
  EXPECT_FLOAT_EQ(font_->Measure("\xc3", 18).x, mark);          // cut short
  EXPECT_GT(font_->Measure("\xc3\xa9", 18).x, 0.0f);            // e acute is baked
}

TEST_F(FontTest, LayoutStaysInsideTheMeasuredBox) {
  const Vector2 topLeft{10, 200};
  for (float size : {12.0f, 20.0f, 33.3f}) {
    SCOPED_TRACE(size);
    const std::string text = "Mission 3: gjpqy\nAmmo 30/120";
    const Vector2 box = font_->Measure(text, size);
    std::vector<Font::Glyph> glyphs;
    font_->Layout(text, size, topLeft, glyphs);
    // The text has 28 characters: three spaces and one line break leave 24 glyphs.
    EXPECT_EQ(glyphs.size(), text.size() - 4);  // spaces and the line break draw nothing
    for (const Font::Glyph& g : glyphs) {
      // The box hangs down from topLeft because y grows upwards. The slack of 2 lets glyph edges
      // reach slightly past the measured advances.
      EXPECT_GE(g.rect.x, topLeft.x - 2);
      EXPECT_LE(g.rect.Right(), topLeft.x + box.x + 2);
      EXPECT_GE(g.rect.y, topLeft.y - box.y - 2);
      EXPECT_LE(g.rect.Top(), topLeft.y + 2);
      EXPECT_GT(g.uv.width, 0.0f);
      EXPECT_GE(g.uv.y, 0.0f);
      EXPECT_LE(g.uv.Top(), 1.0f);
    }
    const Font::Atlas& atlas = font_->AtlasFor(size);
    EXPECT_EQ(atlas.pixelSize, Font::AtlasPixelSize(size));
    EXPECT_TRUE(std::any_of(atlas.coverage.begin(), atlas.coverage.end(), [](std::uint8_t c) { return c > 0; }));
  }
}

TEST(Font, LoadErrorsNameTheSource) {
  std::string error;
  EXPECT_EQ(Font::LoadFile("/nonexistent/Font.ttf", error), nullptr);
  EXPECT_NE(error.find("/nonexistent/Font.ttf: font file not found"), std::string::npos) << error;
  // These 13 bytes could hold a TrueType file's 12-byte header, so length alone does not give them
  // away. The exact match below also shows that the message left by the first failure is replaced,
  // not added to.
  EXPECT_EQ(Font::Load({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't', '!', '!', '!'}, "ui/bad.ttf", error), nullptr);
  EXPECT_EQ(error, "ui/bad.ttf: not a TrueType font");
}

}  // namespace
}  // namespace eng
