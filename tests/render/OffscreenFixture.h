#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"

namespace eng {

// An offscreen window with the GL renderer. Tests skip, saying why, only when this machine's
// offscreen driver cannot make a GL 3.3 core context at all.
class OffscreenFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  void SetUp() override {
    std::string error;
    window_ = Window::Create(kWidth, kHeight, "render test", true, &error);
    if (window_ == nullptr) GTEST_SKIP() << "offscreen driver cannot create a GL 3.3 context: " << error;
    renderer_ = GlRenderer::Create(*window_, error);
    ASSERT_NE(renderer_, nullptr) << error;
  }

  void TearDown() override {
    renderer_.reset();
    window_.reset();
  }

  Image Draw(const DrawList& frame) {
    renderer_->Render(frame);
    Image image;
    EXPECT_TRUE(window_->ReadPixels(image));
    window_->Present();
    return image;
  }

  // The pixel at (x, y) counted from the bottom-left, as the screen maths counts.
  static const std::uint8_t* Pixel(const Image& image, int x, int y) { return image.At(x, image.height - 1 - y); }

  std::unique_ptr<Window> window_;
  std::unique_ptr<GlRenderer> renderer_;
};

}  // namespace eng
