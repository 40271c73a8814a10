#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace eng::test {

// A drawn frame against a committed reference image.
//
// Tolerance: a pixel matches when each of its colour channels is within kChannelTolerance of the
// reference; the frame matches when at most kMaxMismatchFraction of its pixels do not. Mesa's
// llvmpipe renders byte-identically run to run, so this only absorbs small driver-version
// changes in rasterisation and filtering; a wrong camera, light, texture, text or clip moves far
// more pixels than that.
//
// With RENDER_UPDATE_REFERENCE=1 in the environment the tests write their references instead
// (inspect the result before committing it).
struct ReferenceImage {
  static constexpr int kChannelTolerance = 12;
  static constexpr double kMaxMismatchFraction = 0.005;

  static bool Updating() { return std::getenv("RENDER_UPDATE_REFERENCE") != nullptr; }

  // Success, or what differs; on a mismatch the frame is written to `actualOut` to look at.
  static ::testing::AssertionResult Matches(const Image& actual, const std::string& reference,
                                            const std::string& actualOut) {
    std::ifstream file(reference, std::ios::binary);
    if (!file) return ::testing::AssertionFailure() << "missing reference image " << reference;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Image expected;
    std::string error;
    if (!Image::DecodePng(bytes, reference, expected, error)) return ::testing::AssertionFailure() << error;
    if (expected.width != actual.width || expected.height != actual.height)
      return ::testing::AssertionFailure() << reference << " is " << expected.width << " x " << expected.height
                                           << ", the frame " << actual.width << " x " << actual.height;
    int mismatched = 0;
    for (std::size_t i = 0; i < actual.pixels.size(); i += 4) {
      for (std::size_t c = 0; c < 3; ++c) {
        if (std::abs(actual.pixels[i + c] - expected.pixels[i + c]) > kChannelTolerance) {
          ++mismatched;
          break;
        }
      }
    }
    const int allowed = static_cast<int>(kMaxMismatchFraction * actual.width * actual.height);
    if (mismatched <= allowed) return ::testing::AssertionSuccess();
    actual.WritePng(actualOut, error);
    return ::testing::AssertionFailure() << mismatched << " pixels differ from " << reference << " (at most "
                                         << allowed << " may); drew " << actualOut;
  }
};

}  // namespace eng::test
