// The widget kit as the renderer gets it, on the null renderer: passes per UI camera, sprites as
// atlas textures, labels as text runs measured with the font they are drawn in, clips, alpha.
#include <gtest/gtest.h>

#include <variant>

#include "engine/desktop/UiOverlay.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/AtlasAsset.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "tests/ui/UiFixture.h"

namespace eng::test {
namespace {

void ExpectRect(const ScreenRect& a, const ScreenRect& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.width, b.width, 1e-3f);
  EXPECT_NEAR(a.height, b.height, 1e-3f);
}

class UiOverlayTest : public UiTest {
 protected:
  UiOverlayTest() : system(RenderSystem::Install(world, renderer)) {
    UiOverlay::Install(world, system, ui);
    camera->GetCamera()->depth = 3;
  }
  ~UiOverlayTest() override { world.SetService<RenderSystem>(nullptr); }

  UISprite& Sprite(const std::string& name, SceneObject* parent, Vector2 at, const char* sprite, int depth) {
    UISprite& s = Add<UISprite>(name, parent, at, 64, 64, depth);
    if (sprite) {
      s.SetAtlas("UI/Common");
      s.SetSpriteName(sprite);
    }
    return s;
  }
  template <class T>
  static std::vector<T> Commands(const UiPass& pass) {
    std::vector<T> out;
    for (const UiCommand& c : pass.commands)
      if (const T* t = std::get_if<T>(&c)) out.push_back(*t);
    return out;
  }

  NullRenderer renderer;
  RenderSystem& system;
};

TEST_F(UiOverlayTest, SpritesAndLabelsBecomeOnePassAtTheCamerasDepth) {
  SceneObject& panelObject = world.CreateObject("panel", root);
  UIPanel& panel = panelObject.AddComponent<UIPanel>();
  panel.alpha = 0.5f;
  panel.clipping = UIPanel::Clipping::SoftClip;
  panel.SetBaseClipRegion({0, 0}, {400, 200});
  Sprite("star", &panelObject, {-100, 0}, "star", 1).SetAlpha(0.8f);
  Sprite("white", &panelObject, {100, 0}, "white", 2).Owner().SetLocalEulerAngles({0, 0, 30});
  Sprite("solid", nullptr, {0, -200}, nullptr, 0).color = {0, 1, 0, 1};
  UILabel& label = Add<UILabel>("score", nullptr, {0, 200}, 600, 40, 3);
  label.fontSize = 30;
  label.alignment = UILabel::Alignment::Left;
  label.SetText("Score [ff0000]12[-]");

  const DrawList& frame = system.Gather();
  ASSERT_EQ(frame.ui.size(), 1u);
  EXPECT_EQ(frame.ui[0].depth, 3.0f);
  const auto quads = Commands<UiQuad>(frame.ui[0]);
  ASSERT_EQ(quads.size(), 3u);
  const UiQuad& solid = quads[0];
  const UiQuad& star = quads[1];
  const UiQuad& white = quads[2];

  // One texture for the atlas image, at the image's size, cut where the atlas says.
  ASSERT_TRUE(star.texture);
  EXPECT_EQ(white.texture, star.texture);
  EXPECT_EQ(renderer.TextureSize(star.texture), (Vector2{64, 64}));
  ExpectRect(star.uv, UiQuad::AtlasUv({64, 64}, {0, 16, 16, 16}));
  ExpectRect(star.rect, {640 - 100 - 32, 360 - 32, 64, 64});
  // Alpha with the panel's multiplied in; the panel's clip in pixels.
  EXPECT_FLOAT_EQ(star.color.a, 0.8f * 0.5f);
  ASSERT_TRUE(star.clip.has_value());
  ExpectRect(*star.clip, {640 - 200, 360 - 100, 400, 200});
  // A turned sprite keeps its own size, turned about its centre.
  ExpectRect(white.rect, {640 + 100 - 32, 360 - 32, 64, 64});
  EXPECT_NEAR(white.rotation, 30.0f, 1e-3f);
  // No atlas: a solid fill in the widget's colour.
  EXPECT_FALSE(solid.texture);
  EXPECT_EQ(solid.color, (Color{0, 1, 0, 1}));
  EXPECT_FALSE(solid.clip.has_value());

  // Colour codes split the line into runs, placed by the widths the font draws them at.
  const auto runs = Commands<TextRun>(frame.ui[0]);
  ASSERT_EQ(runs.size(), 2u);
  const FontHandle font = renderer.DefaultFont();
  ASSERT_TRUE(font) << "the default font is missing";
  EXPECT_EQ(runs[0].font, font);
  EXPECT_EQ(runs[0].text, "Score ");
  EXPECT_EQ(runs[1].text, "12");
  EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
  EXPECT_NEAR(runs[0].size, 30.0f, 1e-3f);
  EXPECT_NEAR(runs[0].position.x, 640 - 300, 1e-3f);
  EXPECT_NEAR(runs[0].position.y, 360 + 200 + 15, 1e-3f);  // a 30-pixel line centred in the 40-pixel rect
  EXPECT_NEAR(runs[1].position.x - runs[0].position.x, renderer.MeasureText(font, "Score ", 30).x, 1e-3f);
  EXPECT_NEAR(ui.MeasureText("Score 12", 30), renderer.MeasureText(font, "Score 12", 30).x, 1e-4f);
  EXPECT_TRUE(errors.empty());
}

TEST_F(UiOverlayTest, EachUiCameraIsOnePassInDepthOrder) {
  Sprite("front", nullptr, {0, 0}, "star", 0);
  SceneObject& backRoot = world.CreateObject("back root");
  backRoot.AddComponent<UIRoot>();
  UICamera& back = world.CreateObject("back camera", &backRoot).AddComponent<UICamera>();
  back.GetCamera()->depth = -2;
  SceneObject& hiddenRoot = world.CreateObject("hidden root");
  hiddenRoot.AddComponent<UIRoot>();
  world.CreateObject("hidden camera", &hiddenRoot).AddComponent<UICamera>();
  hiddenRoot.SetActive(false);

  const DrawList& frame = system.Gather();
  ASSERT_EQ(frame.ui.size(), 2u);
  EXPECT_EQ(frame.ui[0].depth, -2.0f);
  EXPECT_TRUE(frame.ui[0].commands.empty());
  EXPECT_EQ(frame.ui[1].depth, 3.0f);
  EXPECT_EQ(frame.ui[1].commands.size(), 1u);
}

TEST_F(UiOverlayTest, AnAtlasWithoutItsImageIsReportedOnceAndNotDrawn) {
  AtlasAsset::Data data;
  data.image = "UI/NoSuchImage";
  data.width = data.height = 32;
  data.sprites.push_back({"dot", 0, 0, 8, 8, {}});
  UISprite& sprite = Add<UISprite>("dot", nullptr, {0, 0}, 20, 20);
  sprite.SetAtlas(std::make_shared<AtlasAsset>(data));
  sprite.SetSpriteName("dot");
  for (int i = 0; i < 3; ++i) {
    const DrawList& frame = system.Gather();
    ASSERT_EQ(frame.ui.size(), 1u);
    EXPECT_TRUE(frame.ui[0].commands.empty());
  }
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(LoggedError("UI/NoSuchImage"));
}

}  // namespace
}  // namespace eng::test
