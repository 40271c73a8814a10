/*
 * Draws small frames offscreen and compares the pixels read back with CameraMath or with fixed
 * colours. A test fills a DrawList with cameras, meshes and UI passes, and the fixture's Draw
 * renders it and returns the image. Pixel counts rows from the bottom, so projected positions can
 * be used as pixel positions directly. Where pixels cannot tell what happened, the tests read the
 * renderer's Stats after the draw.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "OffscreenFixture.h"
#include "engine/render/CameraMath.h"

namespace eng {
namespace {

// Must match the fixture's window of kWidth by kHeight, or the projected positions would point at
// the wrong pixels.
constexpr Vector2 kScreen{320, 240};

// The built-in box is one unit wide, so size is the edge length in world units. The layer decides
// which cameras' culling masks let it through.
MeshDraw Box(Renderer& r, Vector3 at, float size, Color color, int layer = 0) {
  MeshDraw d{r.Primitive(PrimitiveShape::Box), Matrix4::TRS(at, Quaternion::Identity(), Vector3::One() * size), {}, layer};
  d.material.color = color;
  return d;
}

class GlRendererTest : public OffscreenFixture {};

// Where the GL output puts a small box must be where the screen maths says it is.
TEST_F(GlRendererTest, ProjectionAgreesWithCameraMath) {
  CameraView posed;
  posed.position = {1, 2, -6};
  posed.rotation = Quaternion::Euler(15, -10, 0);
  CameraView inset = posed;
  // Same pose as before but in a part of the screen, so a mistake in the viewport's offset or
  // aspect shows up by itself.
  inset.viewport = {0.5f, 0.25f, 0.5f, 0.75f};
  CameraView ortho;
  ortho.orthographic = true;
  ortho.orthographicSize = 3;
  ortho.position = {0, 0, -5};
  struct Case {
    const CameraView* camera;
    Vector3 world;
  };
  // For the orthographic case, half the height is 3 units over 120 pixels, or 40 pixels a unit, so
  // (2, -1) should land at (240, 80).
  const Case cases[] = {{&posed, {1, 1, 2}}, {&posed, {-1.5f, 2, 4}}, {&inset, {1.5f, 1.5f, 2}}, {&ortho, {2, -1, 0}}};
  for (const Case& c : cases) {
    DrawList frame;
    CameraView camera = *c.camera;
    camera.clearColor = Color::Black();
    frame.cameras = {camera};
    frame.meshes = {Box(*renderer_, c.world, 0.3f, Color::White())};
    const Image image = Draw(frame);
    // Averages the centres of the bright pixels, hence the 0.5, to find the middle of the drawn
    // box. The box is kept small because perspective pulls that average away from the projection
    // of its true centre.
    double sx = 0, sy = 0;
    int count = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (Pixel(image, x, y)[0] < 128) continue;
        sx += x + 0.5;
        sy += y + 0.5;
        ++count;
      }
    }
    // Stops before the division below if the box is missing or only a speck.
    ASSERT_GT(count, 4);
    const Vector3 expected = CameraMath::WorldToScreen(camera, kScreen, c.world);
    EXPECT_NEAR(sx / count, expected.x, 1.0);
    EXPECT_NEAR(sy / count, expected.y, 1.0);
  }
}

TEST_F(GlRendererTest, CamerasDrawByDepthWithTheirMasksAndClears) {
  CameraView scene;
  scene.position = {0, 0, -6};
  scene.clearColor = {0, 0, 1, 1};
  // Bit n of the mask admits layer n: this camera sees the red box on layer 0 and not the green
  // one on layer 5.
  scene.cullingMask = 1u << 0;
  const MeshDraw red = Box(*renderer_, {-1.5f, 0, 0}, 1, Color::Red(), 0);
  const MeshDraw green = Box(*renderer_, {1.5f, 0, 0}, 1, Color::Green(), 5);
  // Copies the scene camera's pose so both boxes keep their places on screen; only the mask, the
  // clearing and the order differ.
  const auto overlay = [&](ClearMode clear, float depth) {
    CameraView c = scene;
    c.cullingMask = 1u << 5;
    c.clear = clear;
    c.clearColor = Color::Black();
    c.depth = depth;
    return c;
  };
  struct Case {
    const char* name;
    std::vector<CameraView> cameras;
    Color left, right;
  };
  // Left and right are the colours expected at the red and green boxes. A later full clear wipes
  // the red box to black, while a depth-only clear leaves it. When the overlay goes first, the
  // scene camera's blue clear removes the green box.
  const Case cases[] = {
      {"scene only: the layer-5 box is masked out", {scene}, Color::Red(), {0, 0, 1, 1}},
      {"overlay clearing depth only", {scene, overlay(ClearMode::DepthOnly, 1)}, Color::Red(), Color::Green()},
      {"overlay clearing everything", {scene, overlay(ClearMode::ColorAndDepth, 1)}, Color::Black(), Color::Green()},
      {"depth orders, not the list", {overlay(ClearMode::DepthOnly, 1), scene}, Color::Red(), Color::Green()},
      {"overlay drawn first is cleared over", {scene, overlay(ClearMode::DepthOnly, -1)}, Color::Red(), {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList frame;
    frame.cameras = c.cameras;
    frame.meshes = {red, green};
    const Image image = Draw(frame);
    for (const auto& [at, want] : {std::pair{Vector3{-1.5f, 0, 0}, c.left}, std::pair{Vector3{1.5f, 0, 0}, c.right}}) {
      // With a 60 degree view from 6 units away, a unit is about 34.6 pixels, so the probes fall
      // near x 108 and x 212, both at mid-height.
      const Vector3 p = CameraMath::WorldToScreen(scene, kScreen, at);
      const std::uint8_t* px = Pixel(image, static_cast<int>(p.x), static_cast<int>(p.y));
      // Exact comparison works because the expected channels are all 0 or 1, which leaves nothing
      // to round.
      EXPECT_EQ(px[0], want.r * 255);
      EXPECT_EQ(px[1], want.g * 255);
      EXPECT_EQ(px[2], want.b * 255);
    }
  }
}

TEST_F(GlRendererTest, UiQuadsAreBottomLeftClippedBlendedAndRotated) {
  DrawList frame;
  UiPass pass;
  pass.commands.push_back(UiQuad{{0, 0, 40, 30}, 0, {}, {0, 0, 1, 1}, Color::Red(), {}});
  // Covers the whole screen and is pushed after the red quad, so the red corner survives only if
  // the clip rect holds.
  pass.commands.push_back(UiQuad{{0, 0, 320, 240}, 0, {}, {0, 0, 1, 1}, Color::Green(), ScreenRect{100, 100, 50, 50}});
  pass.commands.push_back(UiQuad{{200, 0, 40, 40}, 0, {}, {0, 0, 1, 1}, {1, 1, 1, 0.5f}, {}});
  // Its centre is (280, 155). Turned by 90 degrees it covers x 275 to 285 and y 125 to 185, so
  // (280, 180) is inside and (300, 155), which the unturned quad would cover, is not.
  pass.commands.push_back(UiQuad{{250, 150, 60, 10}, 90, {}, {0, 0, 1, 1}, Color::White(), {}});
  frame.ui.push_back(pass);
  const Image image = Draw(frame);
  struct Probe {
    int x, y;
    int r, g, b;
  };
  // The clip rect spans 100 to 150 on both axes: pixel 149 is the last one inside and 151 is past
  // the edge. Half of 255 is 127.5, which the tolerance of 2 allows for.
  const Probe probes[] = {
      {5, 5, 255, 0, 0},       {5, 235, 0, 0, 0},        // origin at the bottom-left
      {120, 120, 0, 255, 0},   {90, 120, 0, 0, 0},       // clipped to its rect
      {149, 149, 0, 255, 0},   {151, 120, 0, 0, 0},
      {220, 20, 128, 128, 128},                          // half alpha over black
      {280, 180, 255, 255, 255}, {300, 155, 0, 0, 0},    // turned upright about its centre
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    const std::uint8_t* px = Pixel(image, p.x, p.y);
    EXPECT_NEAR(px[0], p.r, 2);
    EXPECT_NEAR(px[1], p.g, 2);
    EXPECT_NEAR(px[2], p.b, 2);
  }
}

TEST_F(GlRendererTest, TextDrawsInsideItsMeasuredBoxAndUiPassesOrderWithCameras) {
  const FontHandle font = renderer_->DefaultFont();
  ASSERT_TRUE(font);
  const Vector2 at{20, 200};
  const Vector2 box = renderer_->MeasureText(font, "Hi there", 24);
  DrawList frame;
  UiPass pass;
  pass.commands.push_back(TextRun{font, "Hi there", 24, Color::White(), at, {}});
  frame.ui.push_back(pass);
  Image image = Draw(frame);
  int inside = 0, outside = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Even the faintest edge pixel counts as ink, so a soft glyph edge outside the box is
      // noticed too.
      if (Pixel(image, x, y)[0] == 0) continue;
      // The text position is its top-left corner, so the box reaches down from at.y. One pixel of
      // slack on each side allows for smoothed edges.
      const bool in = x >= at.x - 1 && x <= at.x + box.x + 1 && y >= at.y - box.y - 1 && y <= at.y + 1;
      (in ? inside : outside)++;
    }
  }
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(renderer_->Stats().textRuns, 1);
  // Eight characters, of which the space draws no glyph.
  EXPECT_EQ(renderer_->Stats().glyphs, 7);

  // A UI pass below a clearing camera's depth is painted over.
  frame.ui[0].depth = -1;
  CameraView camera;
  camera.clearColor = Color::Black();
  frame.cameras = {camera};
  image = Draw(frame);
  // Steps over four bytes a pixel and looks at red, which white text would raise. The assertion
  // stops at the first bad pixel instead of reporting up to 76,800 of them.
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) ASSERT_EQ(image.pixels[i], 0) << i;
}

// An image's top-left pixel shows at the top-left, on a UI quad and on a mesh facing the camera.
TEST_F(GlRendererTest, ImagesShowUprightOnQuadsAndMeshes) {
  // One red pixel in a corner makes a flip on either axis visible, which a symmetric image would
  // hide.
  Image marked(2, 2, Color::Black());
  marked.Set(0, 0, Color::Red());
  const TextureHandle texture = renderer_->CreateTexture(marked, {false, false, false});
  DrawList frame;
  CameraView camera;
  camera.position = {0, 0, -1};
  camera.clearColor = Color::Black();
  frame.cameras = {camera};
  // Spans x 0.25 to 0.75 and y -0.25 to 0.25 in the world, about x 212 to 316 on screen, clear of
  // the 100-pixel sprite at the left.
  MeshDraw quad{renderer_->Primitive(PrimitiveShape::Quad), Matrix4::TRS({0.5f, 0, 0}, {}, {0.5f, 0.5f, 1}), {}, 0};
  quad.material.texture = texture;
  frame.meshes = {quad};
  UiPass pass;
  UiQuad sprite;
  sprite.rect = {0, 0, 100, 100};
  sprite.texture = texture;
  pass.commands.push_back(sprite);
  frame.ui.push_back(pass);
  const Image image = Draw(frame);
  const Vector3 meshTopLeft = CameraMath::WorldToScreen(camera, kScreen, {0.3f, 0.2f, 0});
  const Vector3 meshBottomRight = CameraMath::WorldToScreen(camera, kScreen, {0.7f, -0.2f, 0});
  struct Probe {
    Vector2 at;
    bool red;
  };
  // Each image pixel covers a 50 by 50 block of the sprite, so (10, 90) is in the top-left block.
  // Drawn upside down, the red would be at (10, 10) instead.
  const Probe probes[] = {{{10, 90}, true}, {{90, 10}, false}, {{90, 90}, false},
                          {{meshTopLeft.x, meshTopLeft.y}, true}, {{meshBottomRight.x, meshBottomRight.y}, false}};
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << p.at.x << "," << p.at.y);
    EXPECT_EQ(Pixel(image, static_cast<int>(p.at.x), static_cast<int>(p.at.y))[0], p.red ? 255 : 0);
  }
}

TEST_F(GlRendererTest, DestroyedResourcesAreSkipped) {
  const MeshHandle mesh = renderer_->CreateMesh(PrimitiveMeshes::Build(PrimitiveShape::Capsule));
  const TextureHandle texture = renderer_->CreateTexture(Image(8, 8, Color::White()));
  EXPECT_EQ(renderer_->TextureSize(texture), (Vector2{8, 8}));
  renderer_->DestroyMesh(mesh);
  renderer_->DestroyTexture(texture);
  // A handle to a destroyed texture reports a zero size.
  EXPECT_EQ(renderer_->TextureSize(texture), Vector2{});
  DrawList frame;
  frame.cameras.emplace_back();
  frame.meshes.push_back(MeshDraw{mesh, Matrix4::Identity(), {}, 0});
  UiPass pass;
  UiQuad quad;
  quad.texture = texture;
  pass.commands.push_back(quad);
  frame.ui.push_back(pass);
  Draw(frame);
  // One skip for the mesh and one for the quad. A quad whose texture is gone is dropped whole,
  // unlike a quad with no texture set, which draws in its plain colour.
  EXPECT_EQ(renderer_->Stats().skipped, 2);
  EXPECT_EQ(renderer_->Stats().meshesDrawn, 0);
}

}  // namespace
}  // namespace eng
