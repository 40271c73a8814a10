/*
 * Checks that rendering code can run on a machine with no display. The first test fixes the rule
 * that turns display presence and options into a mode, and the second opens a host for real and
 * expects a null renderer behind it. The remaining tests use that renderer directly: resources are
 * created first, their handles go into a frame, and the counters show what was accepted or
 * skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/NullRenderer.h"
#include "engine/render/RenderHost.h"

namespace eng {
namespace {

TEST(RenderHost, ChoosesAWindowOnlyWhenOneIsUseful) {
  using Mode = RenderHost::Mode;
  struct Case {
    bool display, screenshots, headless, offscreen;
    Mode mode;
  };
  // The rows pin an order of precedence: headless beats everything, then offscreen, then a present
  // display gives OnScreen, and screenshots matter only without a display. So {true, true, false,
  // false} stays OnScreen, while the same screenshots flag with no display gives Offscreen.
  const Case cases[] = {
      {false, false, false, false, Mode::Headless}, {false, true, false, false, Mode::Offscreen},
      {true, false, false, false, Mode::OnScreen},  {true, true, false, false, Mode::OnScreen},
      {true, true, true, false, Mode::Headless},    {false, true, true, false, Mode::Headless},
      {true, false, false, true, Mode::Offscreen},  {false, false, false, true, Mode::Offscreen},
      {true, false, true, true, Mode::Headless},
  };
  for (const Case& c : cases) {
    RenderHost::Options options;
    options.screenshots = c.screenshots;
    options.headless = c.headless;
    options.offscreen = c.offscreen;
    EXPECT_EQ(RenderHost::Choose(c.display, options), c.mode) << c.display << c.screenshots << c.headless << c.offscreen;
  }
}

TEST(RenderHost, NoDisplayAndNoScreenshotsCreatesNothing) {
  // Both variables must go before Open, or a run from a desktop session could find a display. They
  // stay unset for the rest of the process.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  RenderHost::Options options;
  options.width = 640;
  options.height = 360;
  const RenderHost host = RenderHost::Open(options);
  EXPECT_EQ(host.GetMode(), RenderHost::Mode::Headless);
  EXPECT_EQ(host.GetWindow(), nullptr);
  EXPECT_TRUE(host.GetRenderer().IsNull());
  EXPECT_EQ(host.GetRenderer().ScreenSize(), (Vector2{640, 360}));
  EXPECT_EQ(host.Error(), "");
}

// The null renderer keeps handles honest, so headless runs catch the same misuse.
TEST(NullRenderer, CountsWhatEachCameraWouldDraw) {
  NullRenderer renderer;
  const MeshHandle box = renderer.Primitive(PrimitiveShape::Box);
  EXPECT_EQ(renderer.Primitive(PrimitiveShape::Box), box);
  renderer.DestroyMesh(box);  // shared built-in: stays
  // Destroying this mesh leaves a stale handle, used below to show that a dead mesh is skipped.
  const MeshHandle gone = renderer.CreateMesh(PrimitiveMeshes::Build(PrimitiveShape::Sphere));
  renderer.DestroyMesh(gone);
  const TextureHandle texture = renderer.CreateTexture(Image(64, 32, Color::White()));
  EXPECT_EQ(renderer.TextureSize(texture), (Vector2{64, 32}));
  EXPECT_FALSE(renderer.CreateTexture(Image()));
  EXPECT_FALSE(renderer.CreateMesh(MeshData{}));

  DrawList frame;
  CameraView world, weapon;
  world.cullingMask = ~(1u << 5);
  weapon.cullingMask = 1u << 5;
  weapon.clear = ClearMode::DepthOnly;
  frame.cameras = {world, weapon};
  MeshDraw scenery{box, Matrix4::Identity(), Material{}, 0};
  MeshDraw gun = scenery;
  gun.layer = 5;
  gun.material.texture = texture;
  MeshDraw dead = scenery;
  dead.mesh = gone;
  MeshDraw badLayer = scenery;
  // Layers are bits of the culling mask, so 0 to 31 are valid and 32 is the first one out of
  // range.
  badLayer.layer = 32;
  frame.meshes = {scenery, scenery, gun, dead, badLayer};
  UiPass hud;
  hud.commands.push_back(UiQuad{});
  hud.commands.push_back(TextRun{renderer.DefaultFont(), "Ammo", 16, Color::White(), {0, 0}, {}});
  hud.commands.push_back(TextRun{FontHandle{999}, "lost", 16, Color::White(), {0, 0}, {}});
  frame.ui.push_back(hud);

  renderer.Render(frame);
  // A draw hidden by a camera's mask is not a skip: the weapon camera passes over both scenery
  // draws, yet only invalid input is counted, and once per item rather than once per camera.
  const RenderStats& s = renderer.Stats();
  EXPECT_EQ(s.frames, 1u);
  EXPECT_EQ(s.cameras, 2);
  EXPECT_EQ(s.meshesDrawn, 3);  // two by the world camera, the gun by the weapon camera
  EXPECT_EQ(s.skipped, 3);      // the destroyed mesh, the bad layer, the unknown font
  EXPECT_EQ(s.uiQuads, 1);
  EXPECT_EQ(s.textRuns, 1);
}

TEST(NullRenderer, MeasuresTextHeadless) {
  NullRenderer renderer;
  const FontHandle font = renderer.DefaultFont();
  ASSERT_TRUE(font);
  EXPECT_EQ(renderer.DefaultFont(), font);
  // The text has 14 characters, so the bound asks for a little over 7 units each at size 24, loose
  // enough not to depend on exact glyph widths.
  EXPECT_GT(renderer.MeasureText(font, "Mission failed", 24).x, 100.0f);
  EXPECT_EQ(renderer.MeasureText(FontHandle{12345}, "x", 24), Vector2{});
}

}  // namespace
}  // namespace eng
