// The hostage as the level builder makes him: his template carries his actor, his animation
// machine, his agent and every clip the machine plays, and his body kneels and falls.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/nav/NavAgent.h"
#include "level/actor/HostageAI.h"
#include "level/anim/HostageAnimationController.h"
#include "tests/content/ContentFixture.h"

namespace qJ::test {
namespace {

constexpr const char* kHead =
    "hostage/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head";

using HostageTemplateTest = ContentTest;

TEST_F(HostageTemplateTest, TheMachinePlaysTheTemplatesClipsOnHisBody) {
  eng::SceneObject* hostage = Make("Prefabs/Character/Hostage");
  ASSERT_TRUE(hostage);
  auto* body = hostage->GetComponent<HostageAnimationController>();
  ASSERT_TRUE(body && hostage->GetComponent<HostageAI>() && hostage->GetComponent<eng::NavAgent>());
  EXPECT_FALSE(hostage->GetComponent<eng::NavAgent>()->Enabled())
      << "he stands where the level puts him";
  eng::Animation* clips = hostage->FindChild("hostage")->GetComponent<eng::Animation>();
  ASSERT_TRUE(clips);
  EXPECT_EQ(clips->ClipCount(), 8);
  // Walks the group values from 0 to StandWalk, so a group numbered after StandWalk would go
  // unchecked here.
  for (int group = 0; group <= static_cast<int>(HostageGroupName::StandWalk); ++group) {
    const std::string name = body->ClipName(static_cast<HostageGroupName>(group));
    EXPECT_TRUE(clips->HasClip(name)) << "the template lacks " << name;
  }

  // The head's height stands for the whole pose. It changes only if the clips really move this
  // body's bones, which HasClip alone does not show.
  const eng::SceneObject& head = *hostage->FindChild(kHead);
  Step(30);
  // Measured after 30 frames of standing, since the crouch is judged against it: with the head at
  // 1.7 a crouch must bring it below 1.4.
  const float standing = head.Position().y;
  EXPECT_NEAR(standing, 1.7f, 0.15f);
  body->CrouchAim();
  Step(30);
  EXPECT_LT(head.Position().y, standing - 0.3f) << "a crouch kneels";
  // Death is asked while he kneels, so the limit below is a fixed height of 0.6 rather than a drop
  // from standing.
  body->Dead();
  Step(120);
  EXPECT_LT(head.Position().y, 0.6f) << "a death falls to the ground";
  DropBarTemplateErrors();
  EXPECT_TRUE(errors.empty()) << Errors();
}

}  // namespace
}  // namespace qJ::test
