/*
 * Checks how playing clips combine into bone positions: fades, layers, weights shared within a
 * layer, and mixing transforms. Apart from one sliding clip, the clips hold their bones at a fixed
 * x, so the x read back is the weighted result and shows which clips took part. The tests add
 * clips, set layers or masks, start them, step the world and then read weights or bones. The step
 * has to come before a bone is read, since the pose is expected only after a frame has run.
 */
#include "tests/anim/AnimFixture.h"

namespace eng::test {
namespace {

constexpr float kTol = 1e-4f;

TEST_F(AnimTest, CrossFadeRampsWeightsLinearlyAndStopsTheFadedClip) {
  AnimationState* idle = anim->AddClip(Hold("idle", 0, {"Hips"}), "idle");
  AnimationState* walk = anim->AddClip(Hold("walk", 1, {"Hips"}), "walk");
  anim->Play("idle");
  Step(1, 0.1f);
  ASSERT_TRUE(anim->CrossFade("walk", 0.5f));
  EXPECT_FLOAT_EQ(walk->Weight(), 0.0f);  // a clip at rest fades in from nothing
  // The fade lasts 0.5 s, so at 0.125 s walk has 0.125 / 0.5 = 0.25 and idle 0.75, and the hips
  // stand at 0 * 0.75 + 1 * 0.25 = 0.25. The last row lies past the end and checks that the
  // weights stay where the fade left them.
  const struct {
    float after;  // seconds into the fade
    float idleWeight, walkWeight, hipsX;
    bool idlePlays;
  } kRamp[] = {{0.125f, 0.75f, 0.25f, 0.25f, true},
               {0.25f, 0.5f, 0.5f, 0.5f, true},
               {0.375f, 0.25f, 0.75f, 0.75f, true},
               {0.5f, 0.0f, 1.0f, 1.0f, false},
               {0.625f, 0.0f, 1.0f, 1.0f, false}};
  for (const auto& r : kRamp) {
    Step(1, 0.125f);
    SCOPED_TRACE(r.after);
    EXPECT_NEAR(idle->Weight(), r.idleWeight, kTol);
    EXPECT_NEAR(walk->Weight(), r.walkWeight, kTol);
    EXPECT_NEAR(hips->LocalPosition().x, r.hipsX, kTol);
    EXPECT_EQ(anim->IsPlaying("idle"), r.idlePlays);
  }
  EXPECT_TRUE(anim->IsPlaying("walk"));
}

TEST_F(AnimTest, CrossFadeFromAPartWeightTakesTheWholeFadeLength) {
  AnimationState* a = anim->AddClip(Hold("a", 0, {"Hips"}), "a");
  AnimationState* b = anim->AddClip(Hold("b", 1, {"Hips"}), "b");
  anim->Play("a");
  anim->CrossFade("b", 1.0f);
  Step(1, 0.5f);
  // Halfway back: b fades out from 0.5 and a in from 0.5, both over the next 0.5 s.
  anim->CrossFade("a", 0.5f);
  // Half of the second fade takes a from 0.5 to 0.75. A fixed speed of 1 / 0.5 per second would
  // already have brought it to 1 here.
  Step(1, 0.25f);
  EXPECT_NEAR(a->Weight(), 0.75f, kTol);
  EXPECT_NEAR(b->Weight(), 0.25f, kTol);
  Step(1, 0.25f);
  EXPECT_FALSE(anim->IsPlaying("b"));
  EXPECT_NEAR(a->Weight(), 1.0f, kTol);
  // A zero fade is a play.
  anim->CrossFade("b", 0.0f);
  EXPECT_FALSE(anim->IsPlaying("a"));
  EXPECT_FLOAT_EQ(b->Weight(), 1.0f);
}

TEST_F(AnimTest, CrossFadeKeepsToItsLayerUnlessToldToStopAll) {
  anim->AddClip(Hold("idle", 0, {"Hips"}), "idle");
  anim->AddClip(Hold("walk", 1, {"Hips"}), "walk");
  AnimationState* shoot = anim->AddClip(Hold("shoot", 5, {"Arm"}), "shoot");
  shoot->SetLayer(1);
  anim->Play("idle");
  anim->Play("shoot");
  anim->CrossFade("walk", 0.5f);
  Step(1, 0.5f);
  // The default mode fades out idle on walk's own layer and leaves shoot, one layer up, at full
  // weight.
  EXPECT_FALSE(anim->IsPlaying("idle"));
  EXPECT_TRUE(anim->IsPlaying("shoot"));
  EXPECT_FLOAT_EQ(shoot->Weight(), 1.0f);

  // StopAll makes the fade reach layer 1 as well, so shoot loses half its weight in half the time
  // and stops at the end.
  anim->CrossFade("idle", 0.5f, PlayMode::StopAll);
  Step(1, 0.25f);
  EXPECT_NEAR(shoot->Weight(), 0.5f, kTol);
  Step(1, 0.25f);
  EXPECT_FALSE(anim->IsPlaying("shoot"));
  EXPECT_FALSE(anim->IsPlaying("walk"));
}

struct LayerCase {
  const char* label;
  float upperWeight;
  float lowerWeight;
  float hipsX;  // lower clip holds 0, upper holds 10; short of full weight, the average
};

// The upper layer takes its weight first, and the lower one gets its own weight times what is
// left. In the third row upper takes 0.5 and lower 0.25 * 0.5 = 0.125. Their sum, 0.625, is short
// of 1, so the result is divided by it: 10 * 0.5 / 0.625 = 8.
const LayerCase kLayerCases[] = {
    {"a full upper layer hides the lower", 1.0f, 1.0f, 10.0f},
    {"a quarter upper layer leaves three quarters", 0.25f, 1.0f, 2.5f},
    {"a weak lower layer mixes in by its share", 0.5f, 0.25f, 8.0f},
    {"only the lower layer", 0.0f, 1.0f, 0.0f},
};

class Layers : public AnimTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(Layers, HigherLayersTakeTheirWeightFirst) {
  const LayerCase& c = GetParam();
  AnimationState* lower = anim->AddClip(Hold("lower", 0, {"Hips"}), "lower");
  AnimationState* upper = anim->AddClip(Hold("upper", 10, {"Hips"}), "upper");
  upper->SetLayer(3);
  anim->Play("lower");
  anim->Play("upper");
  // The weights are set after Play, since playing a clip brings it to a weight of its own.
  lower->SetWeight(c.lowerWeight);
  upper->SetWeight(c.upperWeight);
  Step(1, 0.1f);
  EXPECT_NEAR(hips->LocalPosition().x, c.hipsX, kTol);
}

INSTANTIATE_TEST_SUITE_P(Table, Layers, ::testing::ValuesIn(kLayerCases), ByLabel());

TEST_F(AnimTest, SameLayerWeightsAboveOneAreShared) {
  anim->AddClip(Hold("a", 0, {"Hips"}), "a");
  anim->AddClip(Hold("b", 4, {"Hips"}), "b");
  // Both clips are enabled directly because they share a layer, where playing one would stop the
  // other.
  anim->State("a")->SetEnabled(true);
  anim->State("b")->SetEnabled(true);
  anim->State("b")->SetWeight(3.0f);
  Step(1, 0.1f);
  // The weights 1 and 3 add up to 4, so x is (0 * 1 + 4 * 3) / 4 = 3.
  EXPECT_NEAR(hips->LocalPosition().x, 3.0f, kTol);
}

struct MixCase {
  const char* label;
  bool mixSpine;
  bool recursive;
  float hipsX, spineX, armX;  // run holds 1 on all three, shoot holds 9 on all three
};

// The shoot clip has full weight on the higher layer, so a bone it may move reads 9, and a bone
// outside its mask falls through to run's 1.
const MixCase kMixCases[] = {
    {"no mixing transform moves every bone", false, false, 9, 9, 9},
    {"the spine and what is below it", true, true, 1, 9, 9},
    {"the spine alone", true, false, 1, 9, 1},
};

class Mixing : public AnimTest, public ::testing::WithParamInterface<MixCase> {};

TEST_P(Mixing, MixingTransformsLimitWhichBonesALayerMoves) {
  const MixCase& c = GetParam();
  const std::vector<std::string> all = {"Hips", "Hips/Spine", "Hips/Spine/Arm"};
  anim->AddClip(Hold("run", 1, all), "run");
  AnimationState* shoot = anim->AddClip(Hold("shoot", 9, all), "shoot");
  shoot->SetLayer(1);
  if (c.mixSpine) shoot->AddMixingTransform(*spine, c.recursive);
  anim->Play("run");
  anim->Play("shoot");
  Step(1, 0.1f);
  EXPECT_NEAR(hips->LocalPosition().x, c.hipsX, kTol);
  EXPECT_NEAR(spine->LocalPosition().x, c.spineX, kTol);
  EXPECT_NEAR(arm->LocalPosition().x, c.armX, kTol);
}

INSTANTIATE_TEST_SUITE_P(Table, Mixing, ::testing::ValuesIn(kMixCases), ByLabel());

TEST_F(AnimTest, RunAndShootMixAndItsEnd) {
  // The soldier's mix: the legs run backwards on layer 0 while the spine shoots on layer 1.
  const std::vector<std::string> all = {"Hips", "Hips/Spine", "Hips/Spine/Arm"};
  AnimationState* run = anim->AddClip(Slide("run", 1.0f, all, 0, 1), "run");
  AnimationState* shoot = anim->AddClip(Hold("shoot", 9, all), "shoot");
  anim->Stop();
  run->SetLayer(0);
  run->SetWrapMode(WrapMode::Loop);
  run->SetSpeed(-1.0f);
  anim->Play("run");
  shoot->AddMixingTransform(*spine, true);
  shoot->SetLayer(1);
  shoot->SetWrapMode(WrapMode::Loop);
  anim->Play("shoot");
  // Played backwards from 0, the looping clip stands at 0.75 s after a quarter second, and its
  // slide from 0 to 1 over 1 s makes x the same number.
  Step(1, 0.25f);
  EXPECT_TRUE(anim->IsPlaying("run"));
  EXPECT_NEAR(hips->LocalPosition().x, 0.75f, kTol);
  EXPECT_NEAR(arm->LocalPosition().x, 9.0f, kTol);

  // The end of the mix puts shoot back on layer 0 but keeps its mask: a later shot moves only
  // the upper body, and playing it stops the run on the shared layer.
  anim->Stop("shoot");
  shoot->SetLayer(0);
  shoot->SetWrapMode(WrapMode::Default);
  anim->Stop("run");
  // Neither clip puts the hips at -1, so reading -1 back shows that nothing moved them.
  hips->SetLocalPosition({-1, 0, 0});
  anim->Play("shoot");
  Step(1, 0.25f);
  EXPECT_NEAR(hips->LocalPosition().x, -1.0f, kTol);
  EXPECT_NEAR(spine->LocalPosition().x, 9.0f, kTol);
}

}  // namespace
}  // namespace eng::test
