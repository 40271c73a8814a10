/*
 * Plays short clips on the rig's Animation component, steps the world by fixed amounts and
 * compares the state's time, its playing flag and the bones' local positions. A typical test adds
 * a clip, adjusts the returned state, calls Play, then steps, and the checks depend on that order.
 * Time and pose are checked apart because a finished Once clip rewinds its time while the bones
 * keep the last pose. Two tables cover the wrap modes and the play modes; the single tests cover
 * seeking, stretched speed, refused names, bone binding, game time and several components on one
 * figure.
 */
#include <cmath>

#include "engine/math/Math.h"
#include "tests/anim/AnimFixture.h"

namespace eng::test {
namespace {

// Absolute slack for times and positions after several float steps. The rotation and trigonometry
// checks below use wider limits of their own.
constexpr float kTol = 1e-4f;

// One clip of 1 s sliding Hips from x 0 to 1, played from rest for `steps` frames of 0.25 s.
struct WrapCase {
  const char* label;
  // The mode is looked up in this order: state, clip, component. Default passes the choice on, and
  // Default in all three acts as Once. So Default, Loop, Once plays as Loop and reaches 1.25 s
  // after five steps.
  WrapMode state;
  WrapMode clip;
  WrapMode component;
  float speed;
  int steps;
  bool playing;     // afterwards
  // Loop and PingPong count on without wrapping, and go below zero when played backwards.
  // ClampForever holds at the clip's length, and a finished Once goes back to 0.
  float time;       // state time afterwards
  // Differs from the time wherever the mode folds it: a ping-pong time of 1.5 is halfway back, x
  // 0.5, and 2.25 is forward again at 0.25.
  float hipsX;      // the pose shown afterwards (= clip time sampled)
};

// With a negative speed, a play from rest begins at the clip's end. The backwards loop goes 1 - 5
// x 0.25 = -0.25, which wraps to a pose of 0.75.
const WrapCase kWrapCases[] = {
    {"once before the end", WrapMode::Once, WrapMode::Default, WrapMode::Default, 1, 3, true, 0.75f, 0.75f},
    {"once at the end stops, rewinds, keeps the end pose", WrapMode::Once, WrapMode::Default, WrapMode::Default, 1, 4, false, 0, 1},
    {"once past the end", WrapMode::Once, WrapMode::Default, WrapMode::Default, 1, 7, false, 0, 1},
    {"loop past the end counts on", WrapMode::Loop, WrapMode::Default, WrapMode::Default, 1, 5, true, 1.25f, 0.25f},
    {"loop at the end shows the start", WrapMode::Loop, WrapMode::Default, WrapMode::Default, 1, 4, true, 1.0f, 0.0f},
    {"ping-pong on the way back", WrapMode::PingPong, WrapMode::Default, WrapMode::Default, 1, 6, true, 1.5f, 0.5f},
    {"ping-pong second pass forward", WrapMode::PingPong, WrapMode::Default, WrapMode::Default, 1, 9, true, 2.25f, 0.25f},
    {"clamp forever holds the end and plays on", WrapMode::ClampForever, WrapMode::Default, WrapMode::Default, 1, 6, true, 1.0f, 1.0f},
    {"all default is once", WrapMode::Default, WrapMode::Default, WrapMode::Default, 1, 5, false, 0, 1},
    {"default state takes the clip's mode", WrapMode::Default, WrapMode::Loop, WrapMode::Once, 1, 5, true, 1.25f, 0.25f},
    {"default clip takes the component's mode", WrapMode::Default, WrapMode::Default, WrapMode::ClampForever, 1, 6, true, 1, 1},
    {"the state's mode beats the clip's", WrapMode::Once, WrapMode::Loop, WrapMode::Default, 1, 5, false, 0, 1},
    {"backwards from the end", WrapMode::Once, WrapMode::Default, WrapMode::Default, -1, 1, true, 0.75f, 0.75f},
    {"backwards once at the start stops", WrapMode::Once, WrapMode::Default, WrapMode::Default, -1, 4, false, 0, 0},
    {"backwards loop wraps to the end", WrapMode::Loop, WrapMode::Default, WrapMode::Default, -1, 5, true, -0.25f, 0.75f},
    {"backwards ping-pong turns at the start", WrapMode::PingPong, WrapMode::Default, WrapMode::Default, -1, 6, true, -0.5f, 0.5f},
    {"double speed", WrapMode::Loop, WrapMode::Default, WrapMode::Default, 2, 3, true, 1.5f, 0.5f},
    {"speed zero stands still", WrapMode::Once, WrapMode::Default, WrapMode::Default, 0, 8, true, 0, 0},
};

class WrapModes : public AnimTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapModes, TimeStateAndPoseAtAndPastTheEnd) {
  const WrapCase& c = GetParam();
  anim->wrapMode = c.component;
  AnimationState* s = anim->AddClip(Slide("slide", 1.0f, {"Hips"}, 0, 1, c.clip), "slide");
  s->SetWrapMode(c.state);
  s->SetSpeed(c.speed);
  // No row expects -5, so the pose check passes only if the animation wrote the bone. This matters
  // most for the rows that expect x 0, such as speed zero, where the hips' untouched position
  // could pass by chance.
  hips->SetLocalPosition({-5, 0, 0});
  ASSERT_TRUE(anim->Play("slide"));
  Step(c.steps, 0.25f);
  EXPECT_EQ(anim->IsPlaying("slide"), c.playing);
  EXPECT_NEAR(s->Time(), c.time, kTol);
  EXPECT_NEAR(s->NormalizedTime(), c.time, kTol);  // the clip is 1 s long
  EXPECT_NEAR(hips->LocalPosition().x, c.hipsX, kTol);
}

INSTANTIATE_TEST_SUITE_P(Table, WrapModes, ::testing::ValuesIn(kWrapCases), ByLabel());

TEST_F(AnimTest, NormalisedTimeSetsWhereAPlayStartsAndReadsBack) {
  // Two seconds long and sliding from 0 to 2, so within a pass x equals the time in seconds and
  // the normalised time is half of it.
  AnimationState* s = anim->AddClip(Slide("slide", 2.0f, {"Hips"}, 0, 2, WrapMode::Loop), "slide");
  EXPECT_FLOAT_EQ(anim->GetClipLength("slide"), 2.0f);
  EXPECT_FLOAT_EQ(anim->GetClipLength("nothing"), 0.0f);

  // Set at rest: the play starts there.
  s->SetNormalizedTime(0.5f);
  EXPECT_FLOAT_EQ(s->Time(), 1.0f);
  anim->Play("slide");
  Step(1, 0.5f);
  EXPECT_NEAR(s->Time(), 1.5f, kTol);
  EXPECT_NEAR(hips->LocalPosition().x, 1.5f, kTol);

  // Set while playing: it jumps; past the end the normalised time counts the passes.
  s->SetNormalizedTime(0.25f);
  // A step of zero seconds shows the new pose without moving the time: 0.25 x 2 s = 0.5.
  Step(1, 0.0f);
  EXPECT_NEAR(hips->LocalPosition().x, 0.5f, kTol);
  Step(4, 0.5f);
  // Four steps add 2 s to 0.5 s, giving 2.5 s or 1.25 passes; the loop shows 2.5 - 2 = 0.5.
  EXPECT_NEAR(s->NormalizedTime(), 1.25f, kTol);
  EXPECT_NEAR(hips->LocalPosition().x, 0.5f, kTol);

  // Playing again goes on; Stop rewinds, and the next play starts from the beginning.
  anim->Play("slide");
  EXPECT_NEAR(s->NormalizedTime(), 1.25f, kTol);
  anim->Stop("slide");
  EXPECT_FALSE(anim->IsPlaying("slide"));
  EXPECT_FLOAT_EQ(s->Time(), 0.0f);
  anim->Play("slide");
  Step(1, 0.5f);
  EXPECT_NEAR(s->Time(), 0.5f, kTol);

  // Disabling pauses where it is; enabling goes on from there.
  s->SetEnabled(false);
  Step(2, 0.5f);
  EXPECT_NEAR(s->Time(), 0.5f, kTol);
  s->SetEnabled(true);
  Step(1, 0.5f);
  EXPECT_NEAR(s->Time(), 1.0f, kTol);
}

TEST_F(AnimTest, StretchedSpeedFromTheCurrentPointEndsOnTime) {
  // The group player's stretch: speed = length x (1 - normalised time) / wanted seconds.
  AnimationState* s = anim->AddClip(Slide("shoot", 0.5f, {"Hips/Spine/Arm"}, 0, 1, WrapMode::Once), "shoot");
  s->SetNormalizedTime(0.4f);
  // The time must be set first, since this formula reads it back. Here it gives 0.5 x 0.6 / 0.25 =
  // 1.2.
  s->SetSpeed(s->Length() * (1.0f - s->NormalizedTime()) / 0.25f);
  anim->Play("shoot");
  Step(1, 0.125f);
  EXPECT_TRUE(anim->IsPlaying("shoot"));
  // The play began at 0.2 s and 0.125 s at speed 1.2 adds 0.15, so it stands at 0.35 of 0.5 s, or
  // 0.7 of the slide. The second step adds another 0.15 and lands on the end.
  EXPECT_NEAR(arm->LocalPosition().x, 0.7f, kTol);
  Step(1, 0.125f);
  EXPECT_FALSE(anim->IsPlaying("shoot"));
  EXPECT_NEAR(arm->LocalPosition().x, 1.0f, kTol);
}

struct PlayCase {
  const char* label;
  PlayMode mode;
  // "walk" keeps the layer it was added with, which the table takes to be 0.
  int otherLayer;
  bool otherPlays;
};

const PlayCase kPlayCases[] = {
    {"same layer stops", PlayMode::StopSameLayer, 0, false},
    {"other layer plays on", PlayMode::StopSameLayer, 1, true},
    {"stop all on the same layer", PlayMode::StopAll, 0, false},
    {"stop all reaches other layers", PlayMode::StopAll, 1, false},
};

class PlayModes : public AnimTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayModes, PlayStopsTheOthersItNames) {
  const PlayCase& c = GetParam();
  anim->AddClip(Hold("walk", 1, {"Hips"}), "walk");
  anim->AddClip(Hold("other", 2, {"Spine"}), "other")->SetLayer(c.otherLayer);
  anim->Play("other");
  Step(1, 0.1f);
  EXPECT_TRUE(anim->Play("walk", c.mode));
  // Read with no step after Play, so the others have to stop within the call itself.
  EXPECT_EQ(anim->IsPlaying("other"), c.otherPlays);
  EXPECT_TRUE(anim->IsPlaying("walk"));
  // Without a name, IsPlaying asks whether anything plays and Stop ends everything.
  EXPECT_TRUE(anim->IsPlaying());
  anim->Stop();
  EXPECT_FALSE(anim->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Table, PlayModes, ::testing::ValuesIn(kPlayCases), ByLabel());

TEST_F(AnimTest, UnknownClipsAreRefusedWithAWarning) {
  EXPECT_FALSE(anim->HasClip("ghost"));
  EXPECT_FALSE(anim->Play("ghost"));
  EXPECT_FALSE(anim->CrossFade("ghost", 0.2f));
  EXPECT_FALSE(anim->Play());  // no default clip
  anim->Stop("ghost");
  EXPECT_FALSE(anim->IsPlaying("ghost"));
  EXPECT_EQ(anim->GetClip("ghost"), nullptr);
  // The total covers all the calls above, so a query such as HasClip that began to warn as well
  // would fail here.
  EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(AnimTest, BonesFollowTheTracksAndWhatHangsOnThemFollows) {
  auto clip = std::make_shared<AnimationClip>("swing", 1.0f, WrapMode::Loop);
  BoneTrack track;
  track.bone = "Hips/Spine";
  track.position = {{0.0f, {0, 1, 0}}, {1.0f, {0, 3, 0}}};
  track.rotation = {{0.0f, Quaternion::Identity()}, {1.0f, Quaternion::Euler(0, 90, 0)}};
  track.scale = {{0.0f, {1, 1, 1}}, {1.0f, {3, 3, 3}}};
  clip->AddTrack(track);
  anim->AddClip(clip, "swing");
  // The camera has no track and hangs on the arm, so it moves only through its parents. That
  // checks that the spine's position, turn and scale reach the objects below it.
  SceneObject& camera = world.CreateObject("Camera", arm);
  arm->SetLocalPosition({0, 0, 1});
  anim->Play("swing");
  Step(1, 0.5f);
  EXPECT_NEAR(spine->LocalPosition().y, 2.0f, kTol);
  EXPECT_NEAR(Quaternion::Angle(spine->LocalRotation(), Quaternion::Euler(0, 45, 0)), 0.0f, 0.05f);
  EXPECT_NEAR(spine->LocalScale().x, 2.0f, kTol);
  // The arm 1 forward of the turned, doubled spine: (sin 45, 0, cos 45) x 2 from the spine.
  const Vector3 p = camera.Position();
  EXPECT_NEAR(p.x, 2.0f * std::sin(math::kPi / 4), 1e-3f);
  // Turning about y does not change the height, so this is the spine's own 2, midway between the
  // keys 1 and 3.
  EXPECT_NEAR(p.y, 2.0f, 1e-3f);
  EXPECT_NEAR(p.z, 2.0f * std::cos(math::kPi / 4), 1e-3f);
  // Bones the clip has no track for, and bones missing from the figure, are left alone.
  EXPECT_EQ(hips->LocalPosition(), Vector3::Zero());
}

TEST_F(AnimTest, SampleShowsTheCurrentTimeAndRebindFindsNewBones) {
  anim->AddClip(Slide("slide", 1.0f, {"Hips", "Hips/Tail"}, 0, 1, WrapMode::Loop), "slide");
  anim->Play("slide");
  Step(1, 0.25f);
  // Created after the first step, when the clip's bones have already been looked up and this one
  // was not found.
  SceneObject& tail = world.CreateObject("Tail", hips);
  anim->State("slide")->SetTime(0.5f);
  // Writes the pose for the time just set without a step, so the time must still read 0.5
  // afterwards.
  anim->Sample();
  EXPECT_NEAR(hips->LocalPosition().x, 0.5f, kTol);
  EXPECT_NEAR(anim->State("slide")->Time(), 0.5f, kTol);
  EXPECT_EQ(tail.LocalPosition().x, 0.0f);  // looked for before it existed
  anim->Rebind();
  anim->Sample();
  EXPECT_NEAR(tail.LocalPosition().x, 0.5f, kTol);
}

TEST_F(AnimTest, RunsOnGameTimeAndOnlyWhileActiveAndEnabled) {
  // Ten seconds long, so a Once clip cannot end during the test and hide a wrong time.
  anim->AddClip(Slide("slide", 10.0f, {"Hips"}, 0, 10, WrapMode::Once), "slide");
  anim->Play("slide");
  world.GetTime().SetTimeScale(0.5f);
  Step(2, 1.0f);
  // Two steps of 1 s at half scale make 1 s of game time.
  EXPECT_NEAR(hips->LocalPosition().x, 1.0f, kTol);
  world.GetTime().SetTimeScale(0.0f);
  Step(2, 1.0f);
  EXPECT_NEAR(hips->LocalPosition().x, 1.0f, kTol);
  world.GetTime().SetTimeScale(1.0f);
  // The two switches are tried one at a time: first the component is off on an active figure, then
  // it is on while the figure is inactive. Neither step may count, so only the last one adds to
  // the 1 s already played, giving 2.
  anim->SetEnabled(false);
  Step(1, 1.0f);
  figure->SetActive(false);
  anim->SetEnabled(true);
  Step(1, 1.0f);
  figure->SetActive(true);
  Step(1, 1.0f);
  EXPECT_NEAR(anim->State("slide")->Time(), 2.0f, kTol);
}

TEST_F(AnimTest, SeveralComponentsEachMoveTheBonesBelowThemselves) {
  // A second component on the spine names its bones from there: "Arm", not "Hips/Spine/Arm".
  auto& upper = spine->AddComponent<Animation>();
  upper.AddClip(Hold("aim", 7, {"Arm"}), "aim");
  anim->AddClip(Hold("stand", 3, {"Hips", "Arm"}), "stand");
  upper.Play("aim");
  anim->Play("stand");
  Step(1, 0.1f);
  EXPECT_NEAR(hips->LocalPosition().x, 3.0f, kTol);
  // Both move the arm; the one created later runs later and wins.
  EXPECT_NEAR(arm->LocalPosition().x, 7.0f, kTol);
  // The search from the figure also reaches the component further down on the spine.
  EXPECT_EQ(figure->GetComponentsInChildren<Animation>().size(), 2u);
}

}  // namespace
}  // namespace eng::test
