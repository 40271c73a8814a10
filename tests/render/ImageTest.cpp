/*
 * Checks PNG writing and reading, and the conversion of atlas rectangles to texture coordinates.
 * The reading tests start from images encoded here or from bytes made by hand, and expect either
 * the same pixels back or an error that starts with the given name. Image rows count from the top
 * while texture coordinates count from the bottom, which is the difference AtlasUv has to bridge.
 */
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/UiQuad.h"

namespace eng {
namespace {

TEST(Image, PngRoundTripKeepsPixelsAndRowOrder) {
  // Unequal sides and marks in opposite corners expose swapped dimensions and reversed rows.
  Image image(5, 3, Color::Black());
  image.Set(0, 0, Color::Red());                    // top-left
  image.Set(4, 2, Color{0, 0, 1, 0.5f});            // bottom-right, half transparent
  const std::vector<std::uint8_t> png = image.EncodePng();
  Image read;
  std::string error;
  ASSERT_TRUE(Image::DecodePng(png, "round.png", read, error)) << error;
  EXPECT_EQ(read.width, 5);
  EXPECT_EQ(read.height, 3);
  EXPECT_EQ(read.pixels, image.pixels);
  EXPECT_EQ(read.At(0, 0)[0], 255);
  // An alpha of 0.5 is 127.5 of 255 and is stored rounded up.
  EXPECT_EQ(read.At(4, 2)[3], 128);
}

// An empty image-data chunk is allowed and carries nothing; ahead of the data it once reached the
// decoder as a copy into a buffer not yet made.
TEST(Image, AnEmptyDataChunkAheadOfTheDataReadsLikeNone) {
  Image image(3, 2, Color::Red());
  const std::vector<std::uint8_t> plain = image.EncodePng();
  const std::uint8_t emptyData[12] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
  std::vector<std::uint8_t> png = plain;
  // A chunk's length, type and checksum take 12 bytes besides its data, so the header chunk ends
  // at byte 33 and the empty chunk goes right after it.
  const std::size_t afterHeader = 8 + 12 + 13;  // signature, then the 13-byte header chunk
  png.insert(png.begin() + afterHeader, std::begin(emptyData), std::end(emptyData));
  Image read;
  std::string error;
  ASSERT_TRUE(Image::DecodePng(png, "gap.png", read, error)) << error;
  EXPECT_EQ(read.pixels, image.pixels);
}

TEST(Image, BadBytesNameTheFile) {
  std::vector<std::uint8_t> truncated = Image(4, 4, Color::White()).EncodePng();
  // Keeps the 33 bytes up to the end of the header chunk and 7 more, which cuts the next chunk
  // inside its own length and type.
  truncated.resize(40);
  // The end chunk first, with bytes after it that are no chunk.
  const std::vector<std::uint8_t> endFirst = {
      0x89, 'P',  'N',  'G', '\r', '\n', 0x1A, '\n', 0, 0,   0,   13,   'I', 'E', 'N',
      'D',  0xC0, 0,    0,   4,    0,    0,    0,    4, 8,   6,   0,    0,   0,   0xA9,
      0xF1, 0x9E, 0x7E, 0,   0,    'I',  0,    'D',  0, 'A', 'T', 0xFF, 0x0F};
  const std::vector<std::uint8_t> cases[] = {{},
                                             {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0},
                                             {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3},
                                             truncated,
                                             endFirst};
  for (const auto& bytes : cases) {
    Image out;
    std::string error;
    EXPECT_FALSE(Image::DecodePng(bytes, "ui/atlas.png", out, error));
    // rfind from position 0 matches only at the start, so the name must come first in the message.
    EXPECT_EQ(error.rfind("ui/atlas.png: ", 0), 0u) << error;
  }
  std::string error;
  EXPECT_FALSE(Image(2, 2).WritePng("/nonexistent-dir/x.png", error));
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
}

TEST(UiQuad, AtlasUvFlipsRowsToBottomLeftOrigin) {
  // The rectangle's lower edge gives v: 1 - (0 + 32) / 128 = 0.75. In the next case 96 + 32
  // reaches the last row, so v is 0.
  EXPECT_EQ(UiQuad::AtlasUv({256, 128}, {0, 0, 64, 32}), (ScreenRect{0, 0.75f, 0.25f, 0.25f}));
  EXPECT_EQ(UiQuad::AtlasUv({256, 128}, {128, 96, 128, 32}), (ScreenRect{0.5f, 0, 0.5f, 0.25f}));
  // An atlas without a size gives an empty rectangle instead of a division by zero.
  EXPECT_EQ(UiQuad::AtlasUv({0, 0}, {1, 1, 1, 1}), ScreenRect{});
}

}  // namespace
}  // namespace eng
