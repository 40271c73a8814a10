// A scene built from components (boxes, a camera, a light, a label and sprites under a UI root)
// drawn offscreen through the desktop session, the same path as the game's window, and compared
// with a committed reference image within the tolerance tests/support/ReferenceImage.h explains.
//
// To regenerate the reference after a deliberate change (inspect the result first):
//   RENDER_UPDATE_REFERENCE=1 build/release/tests/desktop/test_desktop_gl --gtest_filter='DesktopScreenshot.*'
// A failing run writes what it drew next to the test binary as desktop_actual.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/desktop/DesktopSession.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ReferenceImage.h"

namespace eng::test {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr FrameStep kStep{1.0f / 60.0f, 1.0f / 60.0f};

class DesktopScreenshot : public EngineTest {
 protected:
  void SetUp() override {
    RenderHost::Options options;
    options.width = kWidth;
    options.height = kHeight;
    options.offscreen = true;
    session = std::make_unique<DesktopSession>(world, options);
    if (!session->Draws()) GTEST_SKIP() << "offscreen driver cannot create a GL 3.3 context: " << session->Error();
    BuildScene();
  }
  void TearDown() override { session.reset(); }

  MeshRenderer& Mesh(const std::string& name, const char* shape, Vector3 at, float yaw, float size, Color color) {
    SceneObject& o = world.CreateObject(name);
    o.SetPosition(at);
    o.SetEulerAngles({0, yaw, 0});
    o.SetLocalScale({size, size, size});
    MeshRenderer& m = o.AddComponent<MeshRenderer>();
    m.mesh = shape;
    m.color = color;
    return m;
  }
  template <class W>
  W& Widget(const std::string& name, SceneObject* parent, Vector2 at, int w, int h, int depth) {
    SceneObject& o = world.CreateObject(name, parent);
    o.SetLocalPosition({at.x, at.y, 0});
    W& widget = o.AddComponent<W>();
    widget.SetDimensions(w, h);
    widget.depth = depth;
    return widget;
  }

  // The root is 720 units high on a 240-pixel screen: three units a pixel, origin at the centre.
  void BuildScene() {
    SceneObject& eye = world.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 2.5f, -6});
    eye.SetEulerAngles({18, 0, 0});
    camera = &eye.AddComponent<Camera>();
    world.CreateObject("Sun").AddComponent<Light>().Owner().SetEulerAngles({50, -30, 0});

    Mesh("Ground", "plane", {0, 0, 0}, 0, 1, {0.55f, 0.55f, 0.5f, 1});
    redBox = &Mesh("Red box", "box", {-1.6f, 0.5f, 0}, 20, 1, {0.85f, 0.2f, 0.2f, 1}).Owner();
    MeshRenderer& crate = Mesh("Crate", "box", {0, 0.75f, 1.2f}, 35, 1.5f, {0.9f, 0.8f, 0.6f, 1});
    crate.texture = "UI/Common";
    Mesh("Blue box", "box", {1.7f, 0.4f, -0.6f}, -15, 0.8f, {0.2f, 0.4f, 0.9f, 1});
    Mesh("Ball", "sphere", {0.9f, 0.35f, -1.6f}, 0, 0.7f, {0.95f, 0.85f, 0.2f, 1});

    SceneObject& root = world.CreateObject("UI Root");
    root.AddComponent<UIRoot>();
    uiCamera = &world.CreateObject("UI Camera", &root).AddComponent<UICamera>();
    uiCamera->GetCamera()->depth = 1;
    UISprite& board = Widget<UISprite>("board", &root, {-300, 300}, 340, 90, 0);
    board.SetAtlas("UI/Common");
    board.SetSpriteName("panel");
    board.type = UISprite::Type::Sliced;
    board.SetAlpha(0.8f);
    UILabel& score = Widget<UILabel>("score", &root, {-300, 300}, 300, 60, 1);
    score.fontSize = 48;
    score.SetText("Score [ff4040]120[-]");

    SceneObject& clipped = world.CreateObject("clipped", &root);
    clipped.SetLocalPosition({300, -220, 0});
    UIPanel& panel = clipped.AddComponent<UIPanel>();
    panel.clipping = UIPanel::Clipping::SoftClip;
    panel.SetBaseClipRegion({0, 0}, {150, 150});
    star = &Widget<UISprite>("star", &clipped, {0, 0}, 180, 180, 0);
    star->SetAtlas("UI/Common");
    star->SetSpriteName("star");
    star->SetAlpha(0.85f);
    star->Owner().SetLocalEulerAngles({0, 0, 15});
  }

  Image Draw() {
    Image shot;
    EXPECT_TRUE(session->RunFrame(kStep));  // the UI root takes the screen's scale first
    EXPECT_TRUE(session->RunFrame(kStep, &shot));
    return shot;
  }
  static const std::uint8_t* Pixel(const Image& image, Vector3 screen) {
    return image.At(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
  }

  std::unique_ptr<DesktopSession> session;
  Camera* camera = nullptr;
  UICamera* uiCamera = nullptr;
  SceneObject* redBox = nullptr;
  UISprite* star = nullptr;
};

TEST_F(DesktopScreenshot, SceneMatchesReference) {
  const Image actual = Draw();
  ASSERT_EQ(actual.width, kWidth);
  ASSERT_EQ(actual.height, kHeight);
  const std::string reference = std::string(DESKTOP_REFERENCE_DIR) + "/components_320x240.png";
  if (ReferenceImage::Updating()) {
    std::string error;
    ASSERT_TRUE(actual.WritePng(reference, error)) << error;
    GTEST_SKIP() << "wrote " << reference;
  }
  EXPECT_TRUE(ReferenceImage::Matches(actual, reference, std::string(DESKTOP_OUTPUT_DIR) + "/desktop_actual.png"));
  EXPECT_TRUE(errors.empty());
}

// Where the cameras' maths put a box and a sprite is where they are drawn.
TEST_F(DesktopScreenshot, WorldToScreenPointsLandOnWhatIsDrawnThere) {
  const Image image = Draw();
  ASSERT_FALSE(image.Empty());
  const Vector3 box = camera->WorldToScreenPoint(redBox->Position());
  EXPECT_GT(box.z, 0.0f);  // in front of the camera
  const std::uint8_t* red = Pixel(image, box);
  EXPECT_GT(red[0], red[1] + 60) << "box centre at " << box.x << ", " << box.y;
  EXPECT_GT(red[0], red[2] + 60);
  const Vector3 sprite = uiCamera->WorldToScreenPoint(star->Owner().Position());
  EXPECT_NEAR(sprite.x, kWidth / 2.0f + 100, 1e-3f);  // 300 units right of the centre
  EXPECT_NEAR(sprite.y, kHeight / 2.0f - 220 / 3.0f, 1e-3f);
  const std::uint8_t* yellow = Pixel(image, sprite);
  EXPECT_GT(yellow[0], 150) << "star centre at " << sprite.x << ", " << sprite.y;
  EXPECT_GT(yellow[1], 120);
  EXPECT_LT(yellow[2], 100);
}

}  // namespace
}  // namespace eng::test
