#include <string>

#include "tests/anim/AnimFixture.h"

namespace eng::test {
namespace {

// A 1 s clip with events "A" at its start, "B" in the middle and "C" at its end; the fired
// function names are recorded in order.
class Events : public AnimTest {
 protected:
  Events() {
    clip = Slide("reload", 1.0f, {"Hips"});
    for (const auto& [time, name] : {std::pair{0.0f, "A"}, {0.5f, "B"}, {1.0f, "C"}}) clip->AddEvent({time, name, "", 0, 0});
    state = anim->AddClip(clip, "reload");
    anim->SetEventReceiver([this](const AnimationEvent& e) { fired += e.functionName; });
  }
  std::shared_ptr<AnimationClip> clip;
  AnimationState* state = nullptr;
  std::string fired;
};

struct EventCase {
  const char* label;
  WrapMode wrap;
  float speed;
  int steps;
  float delta;
  const char* fired;
  bool playing;
};

const EventCase kEventCases[] = {
    {"once forward", WrapMode::Once, 1, 10, 0.125f, "ABC", false},
    {"once at double speed", WrapMode::Once, 2, 10, 0.125f, "ABC", false},
    {"once at half speed", WrapMode::Once, 0.5f, 20, 0.125f, "ABC", false},
    {"once backwards from the end", WrapMode::Once, -1, 10, 0.125f, "CBA", false},
    {"once in one big step", WrapMode::Once, 1, 1, 5.0f, "ABC", false},
    {"loop at double speed: a pass's end before the next start", WrapMode::Loop, 2, 8, 0.125f, "ABCABCA", true},
    {"loop in one big step", WrapMode::Loop, 1, 1, 3.0f, "ABCABCABCA", true},
    {"loop backwards", WrapMode::Loop, -1, 12, 0.125f, "CBACB", true},
    {"ping-pong meets its turning points once", WrapMode::PingPong, 1, 8, 0.25f, "ABCBA", true},
    {"ping-pong in one big step", WrapMode::PingPong, 1, 1, 4.0f, "ABCBABCBA", true},
    {"clamp forever fires the end once", WrapMode::ClampForever, 1, 12, 0.25f, "ABC", true},
    {"standing still fires the start once", WrapMode::Loop, 0, 5, 0.25f, "A", true},
};

class EventTable : public Events, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventTable, EachCrossingFiresExactlyOnce) {
  const EventCase& c = GetParam();
  state->SetWrapMode(c.wrap);
  state->SetSpeed(c.speed);
  anim->Play("reload");
  Step(c.steps, c.delta);
  EXPECT_EQ(fired, c.fired);
  EXPECT_EQ(anim->IsPlaying("reload"), c.playing);
}

INSTANTIATE_TEST_SUITE_P(Table, EventTable, ::testing::ValuesIn(kEventCases), ByLabel());

TEST_F(Events, ChangingSpeedMidPlayCrossesAgainOnlyWhenTheTimeDoes) {
  state->SetWrapMode(WrapMode::Once);
  anim->Play("reload");
  Step(1, 0.5f);  // lands exactly on B
  EXPECT_EQ(fired, "AB");
  state->SetSpeed(-1.0f);  // turning on the event does not fire it again
  Step(1, 0.25f);
  EXPECT_EQ(fired, "AB");
  state->SetSpeed(3.0f);  // forward over B again, to the end
  Step(1, 0.25f);
  EXPECT_EQ(fired, "ABBC");
  EXPECT_FALSE(anim->IsPlaying("reload"));
}

TEST_F(Events, SettingTheTimeSkipsTheEventsBetween) {
  state->SetWrapMode(WrapMode::Once);
  state->SetNormalizedTime(0.75f);
  anim->Play("reload");
  Step(1, 0.5f);
  EXPECT_EQ(fired, "C");
  // Restarting at exactly an event's time fires it on the next step.
  state->SetTime(0.5f);
  anim->Play("reload");
  Step(1, 0.125f);
  EXPECT_EQ(fired, "CB");
}

TEST_F(Events, RunTimeEventsOnASharedClipReachEveryUser) {
  // The hands add their magazine events to the shared reload clip once per weapon.
  SceneObject& other = world.CreateObject("OtherHands");
  auto& second = other.AddComponent<Animation>();
  second.AddClip(clip, "reload");
  std::vector<std::string> heard;
  second.AddEventListener("GetClip", [&](const AnimationEvent& e) { heard.push_back("second " + e.stringParameter); });
  const int id = anim->AddEventListener("GetClip", [&](const AnimationEvent& e) {
    heard.push_back("first " + std::to_string(e.intParameter));
  });
  ASSERT_TRUE(clip->AddEvent({0.25f, "GetClip", "mag", 1.5f, 7}));
  clip->SetWrapMode(WrapMode::Loop);  // a clip setting, shared as well
  anim->Play("reload");
  second.Play("reload");
  Step(1, 0.375f);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 7", "second mag"}));
  EXPECT_EQ(fired, "AGetClip");  // the receiver hears everything

  anim->RemoveEventListener(id);
  Step(1, 1.0f);
  EXPECT_EQ(heard.back(), "second mag");
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(Events, BadRunTimeEventsAreRefusedOrClamped) {
  EXPECT_FALSE(clip->AddEvent({0.5f, "", "", 0, 0}));
  EXPECT_TRUE(LoggedError("needs a function name"));
  EXPECT_TRUE(clip->AddEvent({7.0f, "Late", "", 0, 0}));
  EXPECT_FLOAT_EQ(clip->Events().back().time, 1.0f);
  EXPECT_EQ(clip->Events().back().functionName, "Late");
  EXPECT_FALSE(warnings.empty());
}

TEST_F(Events, AnEventNobodyHearsIsReportedOnce) {
  anim->SetEventReceiver(nullptr);
  state->SetWrapMode(WrapMode::Loop);
  anim->Play("reload");
  Step(10, 0.25f);
  int reports = 0;
  for (const auto& w : warnings) reports += w.find("nothing receives the event 'B'") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST_F(Events, CallbacksMayChangeTheComponentWhileItFires) {
  // A receiver that stops the clip and removes it: the events already crossed still arrive.
  anim->SetEventReceiver([this](const AnimationEvent& e) {
    fired += e.functionName;
    if (e.functionName == "B") anim->RemoveClip("reload");
  });
  anim->Play("reload");
  Step(1, 2.0f);
  EXPECT_EQ(fired, "ABC");
  EXPECT_FALSE(anim->HasClip("reload"));
  Step(1, 1.0f);
  EXPECT_EQ(fired, "ABC");
}

}  // namespace
}  // namespace eng::test
