// Renders a small scene offscreen and compares it with a committed reference image, within the
// tolerance tests/support/ReferenceImage.h explains.
//
// To regenerate the reference after a deliberate change (inspect the result first):
//   RENDER_UPDATE_REFERENCE=1 build/release/tests/render/test_render_gl --gtest_filter='Screenshot.*'
// A failing run writes what it drew next to the test binary as scene_actual.png.
#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "tests/support/ReferenceImage.h"

namespace eng {
namespace {

// Each cell is one pixel, coloured by the parity of x + y: (0, 0) gets a, (1, 0) gets b and (1, 1)
// gets a again.
Image Checker(int cells, Color a, Color b) {
  Image image(cells, cells);
  for (int y = 0; y < cells; ++y) {
    for (int x = 0; x < cells; ++x) image.Set(x, y, (x + y) % 2 == 0 ? a : b);
  }
  return image;
}

// Builds the fixed scene for the image comparison. Any change to a number here changes the
// picture, so the reference has to be regenerated with it.
class Screenshot : public OffscreenFixture {
 protected:
  DrawList Scene() {
    Renderer& r = *renderer_;
    DrawList frame;
    CameraView camera;
    camera.position = {0, 2.5f, -6};
    // The 18 degree tilt aims the view at the middle of the group: over the 6 units to z = 0 it
    // drops about 1.95 from height 2.5, to roughly 0.55.
    camera.rotation = Quaternion::Euler(18, 0, 0);
    frame.cameras.push_back(camera);
    frame.light = DirectionalLight{{0.4f, -1.0f, 0.6f}, {1.0f, 1.0f, 0.95f, 1}, {0.3f, 0.3f, 0.35f, 1}};

    const Image cells = Checker(8, Color::White(), Color{0.2f, 0.2f, 0.2f, 1});
    const TextureHandle checker = r.CreateTexture(cells, {false, false, false});
    // The same pixels are uploaded twice with opposite options, so both settings appear in one
    // picture: this one on the crate, the other on the HUD sprite.
    const TextureHandle tiles = r.CreateTexture(cells, {true, true, true});
    // The returned reference points into frame.meshes, and the next call may move the elements, so
    // finish changing a mesh before drawing another.
    const auto draw = [&](PrimitiveShape shape, Vector3 at, Vector3 euler, Vector3 scale, Color color) -> MeshDraw& {
      frame.meshes.push_back({r.Primitive(shape), Matrix4::TRS(at, Quaternion::Euler(euler), scale), {}, 0});
      frame.meshes.back().material.color = color;
      return frame.meshes.back();
    };
    draw(PrimitiveShape::Plane, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0.55f, 0.55f, 0.5f, 1});
    // Each solid's y is half its scale, which rests it on the plane at y = 0; the 1.5 crate sits
    // at 0.75, for example.
    draw(PrimitiveShape::Box, {-1.6f, 0.5f, 0}, {0, 20, 0}, {1, 1, 1}, {0.85f, 0.2f, 0.2f, 1});
    MeshDraw& crate = draw(PrimitiveShape::Box, {0, 0.75f, 1.2f}, {0, 35, 0}, {1.5f, 1.5f, 1.5f}, {0.9f, 0.8f, 0.6f, 1});
    crate.material.texture = tiles;
    crate.material.textureScale = {0.5f, 0.5f};
    crate.material.textureOffset = {0.25f, 0};
    draw(PrimitiveShape::Box, {1.7f, 0.4f, -0.6f}, {0, -15, 0}, {0.8f, 0.8f, 0.8f}, {0.2f, 0.4f, 0.9f, 1});
    draw(PrimitiveShape::Sphere, {0.9f, 0.35f, -1.6f}, {0, 0, 0}, {0.7f, 0.7f, 0.7f}, {0.95f, 0.85f, 0.2f, 1});

    UiPass hud;
    const FontHandle font = r.DefaultFont();
    // "Score [ff4040]120[-]" as the caller resolves it: two runs side by side.
    const Vector2 at{10, 232};
    hud.commands.push_back(TextRun{font, "Score ", 20, Color::White(), at, {}});
    // The measured width includes the trailing space, so the red number starts exactly where the
    // first run ends.
    const float offset = r.MeasureText(font, "Score ", 20).x;
    hud.commands.push_back(TextRun{font, "120", 20, Color{1, 0.25f, 0.25f, 1}, {at.x + offset, at.y}, {}});
    UiQuad sprite;
    sprite.rect = {240, 20, 64, 64};
    sprite.rotation = 15;
    sprite.texture = checker;
    // Takes a 4 by 4 pixel piece of the 8 by 8 checker, a quarter of its area.
    sprite.uv = UiQuad::AtlasUv({8, 8}, {0, 0, 4, 4});
    sprite.color = {1, 1, 1, 0.85f};
    // The clip ends at y = 70 while the unrotated sprite reaches 84, so its last 14 units are cut
    // off and clipping shows in the image.
    sprite.clip = ScreenRect{230, 10, 90, 60};
    hud.commands.push_back(sprite);
    frame.ui.push_back(hud);
    return frame;
  }
};

TEST_F(Screenshot, SceneMatchesReference) {
  const Image actual = Draw(Scene());
  // The size is asserted before the update branch, so an image of the wrong size never replaces
  // the reference.
  ASSERT_EQ(actual.width, kWidth);
  ASSERT_EQ(actual.height, kHeight);
  const std::string reference = std::string(RENDER_REFERENCE_DIR) + "/scene_320x240.png";
  if (test::ReferenceImage::Updating()) {
    std::string error;
    ASSERT_TRUE(actual.WritePng(reference, error)) << error;
    // Skipping leaves the test here, so an update run is reported as skipped instead of passing by
    // comparing the image with itself.
    GTEST_SKIP() << "wrote " << reference;
  }
  EXPECT_TRUE(test::ReferenceImage::Matches(actual, reference, std::string(RENDER_OUTPUT_DIR) + "/scene_actual.png"));
}

}  // namespace
}  // namespace eng
