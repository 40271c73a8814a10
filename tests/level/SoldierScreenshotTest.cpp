// Two of the level's soldiers drawn offscreen through the desktop session, the same path as the
// game's window: one kneeling to aim, one fallen dead. Compared with a committed reference image
// within the tolerance tests/support/ReferenceImage.h explains.
//
// To regenerate the reference after a deliberate change (inspect the result first):
//   RENDER_UPDATE_REFERENCE=1 build/release/tests/level/test_actors_gl
//   --gtest_filter='SoldierScreenshot.*'
// A failing run writes what it drew next to the test binary as soldiers_actual.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/desktop/DesktopSession.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "level/anim/CharacterAnimationController.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/ReferenceImage.h"

namespace qJ::test {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr eng::FrameStep kStep{1.0f / 30.0f, 1.0f / 30.0f};
constexpr const char* kHead =
    "enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head";

class SoldierScreenshot : public ContentTest {
 protected:
  void SetUp() override {
    eng::RenderHost::Options options;
    options.width = kWidth;
    options.height = kHeight;
    options.offscreen = true;
    session = std::make_unique<eng::DesktopSession>(world, options);
    if (!session->Draws())
      GTEST_SKIP() << "offscreen driver cannot create a GL 3.3 context: " << session->Error();
    eng::SceneObject& eye = world.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 1.6f, -3.2f});
    eye.SetEulerAngles({12, 0, 0});
    camera = &eye.AddComponent<eng::Camera>();
    world.CreateObject("Sun").AddComponent<eng::Light>().Owner().SetEulerAngles({50, -30, 0});
    eng::SceneObject& ground = world.CreateObject("Ground");
    ground.SetLocalScale({3, 1, 3});
    eng::MeshRenderer& plane = ground.AddComponent<eng::MeshRenderer>();
    plane.mesh = "plane";
    plane.color = {0.55f, 0.55f, 0.5f, 1};

    // Turned towards the camera: one kneels to aim on the left, one falls on the right.
    kneeling = Make("Prefabs/Character/Enemy0", {-0.9f, 0, 1.5f});
    fallen = Make("Prefabs/Character/Enemy1", {0.9f, 0, 2.2f});
    ASSERT_TRUE(kneeling && fallen);
    kneeling->SetEulerAngles({0, 125, 0});
    fallen->SetEulerAngles({0, 200, 0});
    kneeling->GetComponent<CharacterAnimationController>()->CrouchAim();
    fallen->GetComponent<CharacterAnimationController>()->Dead();
    for (int frame = 0; frame < 60; ++frame) ASSERT_TRUE(session->RunFrame(kStep));
  }
  void TearDown() override { session.reset(); }

  eng::Image Draw() {
    eng::Image shot;
    EXPECT_TRUE(session->RunFrame(kStep, &shot));
    return shot;
  }
  float HeadOnScreen(const eng::SceneObject& soldier) const {
    return camera->WorldToScreenPoint(soldier.FindChild(kHead)->Position()).y;
  }

  std::unique_ptr<eng::DesktopSession> session;
  eng::Camera* camera = nullptr;
  eng::SceneObject* kneeling = nullptr;
  eng::SceneObject* fallen = nullptr;
};

TEST_F(SoldierScreenshot, AKneelingAndAFallenSoldierMatchTheReference) {
  const eng::Image actual = Draw();
  ASSERT_EQ(actual.width, kWidth);
  ASSERT_EQ(actual.height, kHeight);
  const std::string reference = std::string(ACTORS_REFERENCE_DIR) + "/soldiers_320x240.png";
  if (eng::test::ReferenceImage::Updating()) {
    std::string error;
    ASSERT_TRUE(actual.WritePng(reference, error)) << error;
    GTEST_SKIP() << "wrote " << reference;
  }
  EXPECT_TRUE(eng::test::ReferenceImage::Matches(
      actual, reference, std::string(ACTORS_OUTPUT_DIR) + "/soldiers_actual.png"));
  EXPECT_TRUE(errors.empty()) << Errors();
}

// The poses are where a player looks for them: the kneeling head below a standing one's, the
// fallen head down at the ground, and a body drawn where each head is.
TEST_F(SoldierScreenshot, TheHeadsAreDrawnWhereThePosesPutThem) {
  const eng::Image image = Draw();
  ASSERT_FALSE(image.Empty());
  EXPECT_LT(kneeling->FindChild(kHead)->Position().y, 1.3f);
  EXPECT_LT(fallen->FindChild(kHead)->Position().y, 0.5f);
  EXPECT_GT(HeadOnScreen(*kneeling), HeadOnScreen(*fallen));
  for (const eng::SceneObject* soldier : {kneeling, fallen}) {
    const eng::Vector3 at = camera->WorldToScreenPoint(soldier->FindChild(kHead)->Position());
    ASSERT_GT(at.z, 0.0f);
    const std::uint8_t* pixel =
        image.At(static_cast<int>(at.x), image.height - 1 - static_cast<int>(at.y));
    // The ground is a light grey; the head gear is dark.
    EXPECT_LT(pixel[0] + pixel[1] + pixel[2], 3 * 110)
        << soldier->Name() << " at " << at.x << ", " << at.y;
  }
}

}  // namespace
}  // namespace qJ::test
