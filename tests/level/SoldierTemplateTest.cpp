// The level's soldiers as the builder makes them: each template carries its animation machine
// and its clip set, and its body kneels and falls when the machine says so.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "level/anim/CharacterAnimationController.h"
#include "level/anim/RPGAnimationController.h"
#include "player/health/EnemyHealth.h"
#include "tests/content/ContentFixture.h"

namespace qJ::test {
namespace {

// Path from the soldier's root to the head bone. Its first part, enemy, is also the child that
// carries the Animation, so the height of this bone shows what the playing clip does to the body.
constexpr const char* kHead =
    "enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head";

struct SoldierKind {
  const char* path;
  const char* prefix;  // of every clip its machine plays
  bool rocket;
};

class SoldierTemplateTest : public ContentTest,
                            public ::testing::WithParamInterface<SoldierKind> {};

TEST_P(SoldierTemplateTest, TheMachinePlaysTheTemplatesClipsOnItsBody) {
  const SoldierKind& kind = GetParam();
  eng::SceneObject* soldier = Make(kind.path);
  ASSERT_TRUE(soldier);
  auto* body = soldier->GetComponent<CharacterAnimationController>();
  ASSERT_TRUE(body) << kind.path;
  // Checked in both directions: the rocket soldier must have the RPG controller and the others
  // must not, although each is looked up through the base type.
  EXPECT_EQ(dynamic_cast<RPGAnimationController*>(body) != nullptr, kind.rocket);
  eng::Animation* clips = soldier->FindChild("enemy")->GetComponent<eng::Animation>();
  ASSERT_TRUE(clips);
  EXPECT_EQ(clips->ClipCount(), 15);
  // Walks the enum by number from 0, so the groups have to stay contiguous; one added after
  // StandIdle2 is not visited unless this bound moves.
  for (int group = 0; group <= static_cast<int>(SoldierClipGroup::StandIdle2); ++group) {
    const std::string name = body->ClipName(static_cast<SoldierClipGroup>(group));
    // rfind with position 0 can match only at the very start, which makes this a starts-with test.
    EXPECT_EQ(name.rfind(kind.prefix, 0), 0u) << name;
    EXPECT_TRUE(clips->HasClip(name)) << kind.path << " lacks " << name;
  }

  const eng::SceneObject& head = *soldier->FindChild(kHead);
  // Measured before a pose is asked for. head refers to the live bone, so the later reads follow
  // the animation while this value stays.
  const float standing = head.Position().y;
  body->CrouchAim();
  Step(30);
  EXPECT_LT(head.Position().y, standing - 0.3f) << "a crouch kneels";
  body->Dead();
  Step(120);
  EXPECT_LT(head.Position().y, 0.6f) << "a death falls to the ground";
  EXPECT_TRUE(body->IsDead());
  DropBarTemplateErrors();
  EXPECT_TRUE(errors.empty()) << Errors();
}

// The hit points reach the machine through the soldier's own object: a wound staggers it, the
// killing shot fells it, once.
TEST_F(SoldierTemplateTest, WoundsStaggerAndADeathFellsTheSoldier) {
  // As a TEST_F this runs once and not per template, so it may not call GetParam().
  eng::SceneObject* soldier = Make("Prefabs/Character/Enemy2");
  ASSERT_TRUE(soldier);
  auto* health = soldier->GetComponent<EnemyHealth>();
  auto* body = soldier->GetComponent<CharacterAnimationController>();
  eng::Animation* clips = soldier->FindChild("enemy")->GetComponent<eng::Animation>();
  ASSERT_TRUE(health && body && clips);
  Step(10);
  health->Damage(1, nullptr);
  bool staggered = false;
  // Looks on every frame, so a short stagger is not missed by a fixed wait. Step() sits in the
  // loop's increment: at most ten frames pass, and one more runs after the clip is seen.
  for (int frame = 0; frame < 10 && !staggered; ++frame, Step())
    staggered = clips->IsPlaying("Enemy_M_assaulthit_stand_01");
  EXPECT_TRUE(staggered);
  Step(30);
  health->Damage(100000, nullptr);
  // A second lethal hit on a soldier already down; the death clip must still be the one playing 30
  // frames later.
  health->Damage(100000, nullptr);
  Step(30);
  EXPECT_TRUE(body->IsDead());
  EXPECT_TRUE(clips->IsPlaying("Enemy_M_assaultdead_stand_01"));
  EXPECT_TRUE(errors.empty()) << Errors();
}

INSTANTIATE_TEST_SUITE_P(
    Soldiers, SoldierTemplateTest,
    ::testing::Values(SoldierKind{"Prefabs/Character/Enemy0", "Enemy_M_assault", false},
                      SoldierKind{"Prefabs/Character/Enemy1", "Enemy_M_assault", false},
                      SoldierKind{"Prefabs/Character/Enemy2", "Enemy_M_assault", false},
                      SoldierKind{"Prefabs/Character/Enemy3", "Enemy_M_assault", false},
                      SoldierKind{"Prefabs/Character/Enemy0_Y", "Enemy_M_assault", false},
                      SoldierKind{"Prefabs/Character/Enemy1_Y", "Enemy_M_assault", false},
                      SoldierKind{"Prefabs/Character/Enemy2_Y", "Enemy_M_assault", false},
                      SoldierKind{"Prefabs/Character/Enemy3_Y", "Enemy_M_assault", false},
                      SoldierKind{"Prefabs/Character/EnemySoldier", "Enemy_M_assault", false},
                      SoldierKind{"Prefabs/Character/Friend", "Enemy_M_assault", false},
                      SoldierKind{"Prefabs/Character/Enemy_RPG", "Enemy_M_RPG", true}));

}  // namespace
}  // namespace qJ::test
