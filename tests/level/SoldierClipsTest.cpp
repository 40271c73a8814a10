#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "tests/level/SoldierFixture.h"
#include "tests/support/EngineTest.h"

namespace qJ::test {
namespace {

// The soldier clips of both sets, posed on the contract's bones: what a player must see.
class SoldierClipsTest : public eng::test::EngineTest {
 protected:
  // The pose of the clip at that share of its length.
  void Pose(SoldierFixture& soldier, const std::string& clip, float normalized) {
    eng::Animation& animation = soldier.Animation();
    ASSERT_TRUE(animation.Play(clip, eng::PlayMode::StopAll));
    animation.State(clip)->SetNormalizedTime(normalized);
    animation.Sample();
  }
};

struct PoseCase {
  const char* suffix;
  float at;       // share of the clip's length
  float headMin;  // the head bone's height, metres
  float headMax;
  float handAhead;  // a hand at least this far in front of the pelvis (metres; -1: any)
};

TEST_F(SoldierClipsTest, BothSetsStandCrouchAimAndFall) {
  const PoseCase cases[] = {
      {"idle_stand_01", 0.0f, 1.6f, 2.0f, -1.0f},
      {"aim_stand_01", 0.0f, 1.6f, 2.0f, 0.25f},  // the weapon raised ahead
      {"shoot_stand_01", 0.3f, 1.6f, 2.0f, 0.2f},
      {"hide_crouch_01", 0.0f, 1.0f, 1.5f, 0.2f},   // kneeling, still aiming
      {"aim_crouch_01", 0.0f, 0.6f, 1.2f, -1.0f},   // ducked low behind cover
      {"dead_stand_01", 1.0f, -0.1f, 0.5f, -1.0f},  // lying on the ground
      {"dead_crouch_01", 1.0f, -0.1f, 0.5f, -1.0f},
      {"hit_stand_01", 0.25f, 1.5f, 2.0f, -1.0f},
      {"_run_01", 0.25f, 1.5f, 2.0f, -1.0f},
  };
  for (const char* prefix : {"Enemy_M_assault", "Enemy_M_RPG"}) {
    SoldierFixture soldier(world, prefix, prefix);
    EXPECT_EQ(soldier.Animation().ClipCount(), 15) << prefix;
    const eng::SceneObject& head = soldier.Find(SoldierFixture::kHead);
    const eng::SceneObject& right = soldier.Find(SoldierFixture::kRHand);
    const eng::SceneObject& left = soldier.Find(SoldierFixture::kLHand);
    const eng::SceneObject& pelvis = soldier.Find(SoldierFixture::kPelvis);
    for (const PoseCase& c : cases) {
      SCOPED_TRACE(std::string(prefix) + c.suffix);
      Pose(soldier, prefix + std::string(c.suffix), c.at);
      const float headY = head.Position().y + 0.15f;  // the top of the head, above the bone
      EXPECT_GE(headY, c.headMin);
      EXPECT_LE(headY, c.headMax);
      if (c.handAhead >= 0.0f) {
        EXPECT_GE(std::max(right.Position().z, left.Position().z) - pelvis.Position().z,
                  c.handAhead);
      }
    }
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(SoldierClipsTest, WalksAndRunsSwingTheLegsApart) {
  SoldierFixture soldier(world, "Enemy_M_assault");
  const char* calves[] = {"enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 L Thigh/Bip001 L Calf",
                          "enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 R Thigh/Bip001 R Calf"};
  for (const char* clip :
       {"Enemy_M_assault_walk_01", "Enemy_M_assault_run_01", "Enemy_M_assault_run_02"}) {
    SCOPED_TRACE(clip);
    Pose(soldier, clip, 0.25f);
    const float stride =
        soldier.Find(calves[0]).Position().z - soldier.Find(calves[1]).Position().z;
    EXPECT_GT(stride, 0.2f);
    Pose(soldier, clip, 0.75f);
    EXPECT_LT(soldier.Find(calves[0]).Position().z - soldier.Find(calves[1]).Position().z, -0.2f);
  }
}

}  // namespace
}  // namespace qJ::test
