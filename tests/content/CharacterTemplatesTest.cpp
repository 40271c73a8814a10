// The people of the levels as the level builder makes them: every soldier look, the rocket
// soldier, the friend and the hostage load with no error and carry the bones their clips move,
// the body parts the shots land on and the hit points their deaths run through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "player/health/EnemyHealth.h"
#include "player/health/HostageHealth.h"
#include "player/health/RPGHealth.h"
#include "player/receivers/EnemyColliderManager.h"
#include "player/receivers/EnemyColliderReceiver.h"
#include "tests/content/ContentFixture.h"

namespace qJ::test {
namespace {

constexpr const char* kSpine1 = "enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1";
const std::string kNeck = std::string(kSpine1) + "/Bip001 Neck";
// The bones the soldier clips and the enemy weapon look up.
const std::vector<std::string> kContractBones = {
    kNeck + "/Bip001 Head",
    kNeck + "/Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand/Dummy002 R",
    kNeck + "/Bip001 L Clavicle/Bip001 L UpperArm/Bip001 L Forearm/Bip001 L Hand",
    "enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 L Thigh/Bip001 L Calf",
    "enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 R Thigh/Bip001 R Calf",
};

struct Character {
  const char* path;
  const char* tag;
  const char* bodyPartTag;  // the tag of the bones the shots land on
  std::function<bool(eng::SceneObject&)> hasHealth;
};

template <class T>
bool Has(eng::SceneObject& o) {
  return o.GetComponent<T>() != nullptr;
}
bool PlainEnemy(eng::SceneObject& o) { return Has<EnemyHealth>(o) && !Has<RPGHealth>(o); }

const std::vector<Character>& Soldiers() {
  static const std::vector<Character> all = [] {
    std::vector<Character> v;
    for (const char* path :
         {"Prefabs/Character/Enemy0", "Prefabs/Character/Enemy1", "Prefabs/Character/Enemy2",
          "Prefabs/Character/Enemy3", "Prefabs/Character/Enemy0_Y", "Prefabs/Character/Enemy1_Y",
          "Prefabs/Character/Enemy2_Y", "Prefabs/Character/Enemy3_Y",
          "Prefabs/Character/EnemySoldier"})
      v.push_back({path, "EnemySoldier", "", PlainEnemy});
    v.push_back({"Prefabs/Character/Enemy_RPG", "EnemySoldier", "", Has<RPGHealth>});
    v.push_back({"Prefabs/Character/Friend", "Friend", "friend", PlainEnemy});
    return v;
  }();
  return all;
}

class CharacterTemplatesTest : public ContentTest,
                               public ::testing::WithParamInterface<Character> {};

TEST_P(CharacterTemplatesTest, ASoldierHasItsBonesBodyPartsAndHitPoints) {
  const Character& c = GetParam();
  eng::SceneObject* soldier = MakeCleanly(c.path);
  ASSERT_TRUE(soldier);
  EXPECT_EQ(soldier->Tag(), c.tag);
  EXPECT_TRUE(c.hasHealth(*soldier)) << c.path;
  eng::SceneObject* model = soldier->FindChild("enemy");
  ASSERT_TRUE(model) << c.path;
  EXPECT_TRUE(model->GetComponent<eng::Animation>()) << "the clips play on the model child";
  for (const std::string& bone : kContractBones) {
    EXPECT_TRUE(soldier->FindChild(bone)) << c.path << ": " << bone;
  }
  // The collider manager has built every body part, each bound to this soldier.
  for (const EnemyColliderManager::Part& part : EnemyColliderManager::kParts) {
    eng::SceneObject* bone = soldier->FindChild(part.bone);
    ASSERT_TRUE(bone) << c.path << ": " << part.bone;
    auto* receiver = bone->GetComponent<EnemyColliderReceiver>();
    ASSERT_TRUE(receiver && bone->GetComponent<eng::BoxCollider>()) << c.path << ": " << part.bone;
    EXPECT_EQ(receiver->enemy.Get(), soldier);
    if (*c.bodyPartTag) {
      EXPECT_EQ(bone->Tag(), c.bodyPartTag) << part.bone;
    }
  }
}

// A shot at what the player sees must land on a body part: the segment drawn on each hit bone
// has its middle inside that bone's box.
TEST_P(CharacterTemplatesTest, TheBodyPartsCoverTheSegmentsTheyStandFor) {
  eng::SceneObject* soldier = Make(GetParam().path);
  ASSERT_TRUE(soldier);
  for (const EnemyColliderManager::Part& part : EnemyColliderManager::kParts) {
    eng::SceneObject* bone = soldier->FindChild(part.bone);
    ASSERT_TRUE(bone);
    auto* box = bone->GetComponent<eng::BoxCollider>();
    ASSERT_TRUE(box);
    int segments = 0;
    for (eng::SceneObject* child : bone->Children()) {
      if (!child->GetComponent<eng::MeshRenderer>() || child->Children().size() ||
          !child->ActiveSelf())
        continue;
      if (child->LocalScale().x < 0.15f) continue;  // trim and gear, not the limb itself
      ++segments;
      const eng::Vector3 offset = child->LocalPosition() - box->Centre();
      for (float axis :
           {offset.x / box->Size().x, offset.y / box->Size().y, offset.z / box->Size().z})
        EXPECT_LE(std::abs(axis), 0.5f) << part.bone << "/" << child->Name();
    }
    EXPECT_GE(segments, 1) << part.bone << " draws nothing";
  }
}

TEST_P(CharacterTemplatesTest, ASoldierStandsOnItsFeetFacingForward) {
  eng::SceneObject* soldier = Make(GetParam().path);
  ASSERT_TRUE(soldier);
  const eng::Vector3 head = soldier->FindChild(kContractBones[0])->Position();
  EXPECT_NEAR(head.y, 1.75f, 0.1f) << "the head is at a man's height";
  float lowest = 10.0f;
  float front = -10.0f;
  for (eng::MeshRenderer* r : soldier->GetComponentsInChildren<eng::MeshRenderer>()) {
    lowest = std::min(lowest, HeightSpan(r->Owner()).low);
    if (r->Owner().Name() == "Eyes") front = r->Owner().Position().z;
  }
  EXPECT_NEAR(lowest, 0.0f, 0.06f) << "the boots touch the ground";
  if (front > -10.0f) {
    EXPECT_GT(front, 0.05f) << "the face looks along +Z";
  }
}

INSTANTIATE_TEST_SUITE_P(Soldiers, CharacterTemplatesTest, ::testing::ValuesIn(Soldiers()),
                         [](const auto& info) { return ResourceName(info.param.path); });

using CharacterLooksTest = ContentTest;

// Weak phones get a copy with less detail: the same body, fewer segments.
TEST_F(CharacterLooksTest, EachLooksCopyForWeakPhonesDrawsLess) {
  for (int i = 0; i < 4; ++i) {
    const std::string full = "Prefabs/Character/Enemy" + std::to_string(i);
    eng::SceneObject* a = Make(full);
    eng::SceneObject* b = Make(full + "_Y");
    ASSERT_TRUE(a && b);
    EXPECT_LT(b->GetComponentsInChildren<eng::MeshRenderer>().size(),
              a->GetComponentsInChildren<eng::MeshRenderer>().size())
        << full;
  }
  EXPECT_TRUE(errors.empty()) << Errors();
}

// The four looks the builder draws from must be told apart at a glance: their shirts differ.
TEST_F(CharacterLooksTest, TheFourLooksWearDifferentShirts) {
  std::vector<eng::Color> shirts;
  for (int i = 0; i < 4; ++i) {
    eng::SceneObject* s = Make("Prefabs/Character/Enemy" + std::to_string(i));
    ASSERT_TRUE(s);
    auto* chest = s->FindChild(std::string(kSpine1) + "/Chest")->GetComponent<eng::MeshRenderer>();
    for (const eng::Color& other : shirts)
      EXPECT_FALSE(other.r == chest->color.r && other.g == chest->color.g &&
                   other.b == chest->color.b)
          << i;
    shirts.push_back(chest->color);
  }
}

TEST_F(CharacterLooksTest, TheHostageIsShotAndHurtAsOneBody) {
  eng::SceneObject* hostage = Make("Prefabs/Character/Hostage");
  ASSERT_TRUE(hostage);
  DropBarTemplateErrors();
  EXPECT_TRUE(errors.empty()) << Errors();
  EXPECT_TRUE(hostage->GetComponent<HostageHealth>());
  EXPECT_TRUE(hostage->GetComponent<eng::CapsuleCollider>());
  EXPECT_FALSE(hostage->GetComponentInChildren<EnemyColliderReceiver>())
      << "no soldier parts on a civilian";
  EXPECT_TRUE(hostage->FindChild(
      "hostage/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head"));
}

}  // namespace
}  // namespace qJ::test
