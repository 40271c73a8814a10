/*
 * Checks the path of a clip from JSON text to a playing Animation. The first tests hand text
 * straight to ClipReader::Parse and look at the clip or at the collected errors. The later ones go
 * through the world's resources: one loads a sample clip, and the AnimContent tests write clips
 * and templates into a temporary content folder, instantiate the templates and look at the
 * component. In those tests the files have to be written before the template that names them is
 * instantiated.
 */
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/anim/ClipReader.h"
#include "engine/core/Template.h"
#include "tests/anim/AnimFixture.h"

namespace eng::test {
namespace {

// The fixed path matters to the tests: a clip without a name takes "reload" from it, and the
// reported errors are expected to begin with it.
std::shared_ptr<AnimationClip> Parse(const std::string& text, std::vector<std::string>& errors) {
  return ClipReader::Parse(text, "Anim/Hands/reload.clip.json", errors);
}

TEST(ClipReader, ReadsEveryPartOfTheFormat) {
  std::vector<std::string> errors;
  // The text leaves out the name, mixes an Euler key and a quaternion key in one rotation track,
  // and lists the later event first, so that the defaults, the conversion and the sorting all show
  // in the result.
  auto clip = Parse(R"({
    "length": 2, "wrapMode": "pingpong",
    "tracks": [ { "bone": "",
                  "position": [ { "time": 0, "value": [0, 0, 0] }, { "time": 2, "value": [4, 0, 0] } ],
                  "rotation": [ { "time": 0, "euler": [0, 90, 0] }, { "time": 2, "quaternion": [0, 0, 0, 2] } ],
                  "scale": [ { "time": 1, "value": [2, 2, 2] } ] } ],
    "events": [ { "time": 1.5, "functionName": "PutBackClip" },
                { "time": 0.5, "functionName": "GetClip", "stringParameter": "mag", "floatParameter": 0.25, "intParameter": 3 } ]
  })", errors);
  ASSERT_TRUE(clip) << (errors.empty() ? "" : errors.front());
  EXPECT_EQ(clip->Name(), "reload");  // from the file name
  EXPECT_FLOAT_EQ(clip->Length(), 2.0f);
  EXPECT_EQ(clip->GetWrapMode(), WrapMode::PingPong);
  ASSERT_EQ(clip->Tracks().size(), 1u);
  const BoneTrack& t = clip->Tracks()[0];
  EXPECT_EQ(t.bone, "");
  // The x runs from 0 to 4 over 2 s, so at 0.5 s it is 1.
  EXPECT_NEAR(t.SamplePosition(0.5f).x, 1.0f, 1e-5f);
  // The second key is the identity rotation once normalised, so halfway from 90 degrees about y
  // leaves 45. The angle between the two rotations is compared, as a quaternion and its negative
  // mean the same rotation.
  EXPECT_NEAR(Quaternion::Angle(t.SampleRotation(1.0f), Quaternion::Euler(0, 45, 0)), 0.0f, 0.05f);
  EXPECT_NEAR(t.SampleRotation(2.0f).w, 1.0f, 1e-5f);  // quaternions are normalised
  EXPECT_EQ(t.SampleScale(0.0f), (Vector3{2, 2, 2}));   // one key holds everywhere
  ASSERT_EQ(clip->Events().size(), 2u);
  EXPECT_EQ(clip->Events()[0].functionName, "GetClip");  // in time order
  EXPECT_EQ(clip->Events()[0].stringParameter, "mag");
  EXPECT_FLOAT_EQ(clip->Events()[0].floatParameter, 0.25f);
  EXPECT_EQ(clip->Events()[0].intParameter, 3);
  EXPECT_EQ(clip->Events()[1].functionName, "PutBackClip");
}

struct BadClip {
  const char* text;
  const char* error;  // a fragment of one reported error
};

// The expected fragments name the field by its path, with array indexes counted from 0, so a wrong
// field fails the test as much as a wrong message. The values 1e300 and 1e39 are valid JSON
// numbers but lie above the largest float, about 3.4e38. A rotation key is tried with neither form
// and with both, and the two rows expect the same message.
const BadClip kBadClips[] = {
    {"{ oops", "reload.clip.json: not valid JSON"},
    {"[]", "reload.clip.json: (root): expected an object"},
    {R"({ "name": "x" })", "length: missing"},
    {R"({ "length": "2" })", "length: expected a number"},
    {R"({ "length": -1 })", "length: must not be negative"},
    {R"({ "length": 1e300 })", "length: number 1e+300 is too large"},
    {R"({ "length": 1, "name": "" })", "name: expected a non-empty string"},
    {R"({ "length": 1, "wrapMode": "Sometimes" })", "wrapMode: unknown wrap mode"},
    {R"({ "length": 1, "wrapMode": 9 })", "wrapMode: expected a wrap mode name or a number 0 to 4"},
    {R"({ "length": 1, "loop": true })", "loop: unknown key"},
    {R"({ "length": 1, "tracks": {} })", "tracks: expected an array"},
    {R"({ "length": 1, "tracks": [ 3 ] })", "tracks[0]: expected an object"},
    {R"({ "length": 1, "tracks": [ { "position": [] } ] })", "tracks[0].bone: missing"},
    {R"({ "length": 1, "tracks": [ { "bone": "A" }, { "bone": "A" } ] })", "tracks[1].bone: bone 'A' already has a track"},
    {R"({ "length": 1, "tracks": [ { "bone": "A", "position": [ { "value": [0, 0, 0] } ] } ] })",
     "tracks[0].position[0].time: missing"},
    {R"({ "length": 1, "tracks": [ { "bone": "A", "position": [ { "time": 2, "value": [0, 0, 0] } ] } ] })",
     "tracks[0].position[0].time: time 2 lies outside the clip"},
    {R"({ "length": 1, "tracks": [ { "bone": "A", "scale": [ { "time": 0.5, "value": [1, 1, 1] },
                                                               { "time": 0.2, "value": [1, 1, 1] } ] } ] })",
     "tracks[0].scale[1].time: keys must be in time order"},
    {R"({ "length": 1, "tracks": [ { "bone": "A", "position": [ { "time": 0, "value": [0, 0] } ] } ] })",
     "tracks[0].position[0].value: expected an array of 3 numbers"},
    {R"({ "length": 1, "tracks": [ { "bone": "A", "position": [ { "time": 0 } ] } ] })",
     "tracks[0].position[0].value: missing"},
    {R"({ "length": 1, "tracks": [ { "bone": "A", "rotation": [ { "time": 0 } ] } ] })",
     "tracks[0].rotation[0]: a rotation key has either"},
    {R"({ "length": 1, "tracks": [ { "bone": "A", "rotation": [ { "time": 0, "euler": [0, 0, 0], "quaternion": [0, 0, 0, 1] } ] } ] })",
     "tracks[0].rotation[0]: a rotation key has either"},
    {R"({ "length": 1, "tracks": [ { "bone": "A", "rotation": [ { "time": 0, "quaternion": [0, 0, 0, 0] } ] } ] })",
     "tracks[0].rotation[0].quaternion: a rotation quaternion must not be zero"},
    {R"({ "length": 1, "tracks": [ { "bone": "A", "rotation": [ { "time": 0, "euler": [0, 1e39, 0] } ] } ] })",
     "tracks[0].rotation[0].euler: number"},
    {R"({ "length": 1, "events": [ { "time": 0.5 } ] })", "events[0].functionName: missing"},
    {R"({ "length": 1, "events": [ { "functionName": "Go" } ] })", "events[0].time: missing"},
    {R"({ "length": 1, "events": [ { "time": 3, "functionName": "Go" } ] })", "events[0].time: time 3 lies outside"},
    {R"({ "length": 1, "events": [ { "time": 0, "functionName": "Go", "intParameter": 1.5 } ] })",
     "events[0].intParameter: expected a whole number"},
};

class BadClips : public ::testing::TestWithParam<BadClip> {};

// A rejected text must give no clip and at least one error that contains the wanted fragment;
// other errors may come with it. With no errors at all, found stays false, so a silent rejection
// fails too.
TEST_P(BadClips, AreRejectedWithTheFileAndField) {
  std::vector<std::string> errors;
  EXPECT_FALSE(Parse(GetParam().text, errors));
  bool found = false;
  for (const auto& e : errors) found = found || e.find(GetParam().error) != std::string::npos;
  EXPECT_TRUE(found) << "wanted '" << GetParam().error << "', got '" << (errors.empty() ? "" : errors.front()) << "'";
  // A result of 0 from rfind with start position 0 means that the error begins with the path.
  for (const auto& e : errors) EXPECT_EQ(e.rfind("Anim/Hands/reload.clip.json: ", 0), 0u) << e;
}

// BadClip has no label field, which ByLabel needs, so these cases keep the default names made from
// their index.
INSTANTIATE_TEST_SUITE_P(Table, BadClips, ::testing::ValuesIn(kBadClips));

TEST_F(AnimTest, SampleContentLoadsAsAClipResource) {
  RegisterClipKind(world.GetResources());
  auto clip = world.GetResources().Load<AnimationClip>("Anim/Sample/wave");
  ASSERT_TRUE(clip);
  // The name differs from the last part of the path, so a clip has to be played by its name and
  // loaded by its path.
  EXPECT_EQ(clip->Name(), "sample_wave");
  EXPECT_EQ(clip->GetWrapMode(), WrapMode::Loop);
  EXPECT_EQ(clip->Events().at(0).functionName, "Wave");
  // One asset per path: every user shares it.
  EXPECT_EQ(world.GetResources().Load<AnimationClip>("Anim/Sample/wave"), clip);
  EXPECT_TRUE(errors.empty());
}

// Templates naming the component with its fields, and clips as files.
class AnimContent : public AnimTest {
 protected:
  AnimContent() {
    // The process id and the test name keep test runs that overlap out of each other's folders.
    // The folder is emptied first, in case an earlier process with the same id left files behind.
    root_ = std::filesystem::temp_directory_path() /
            ("anim-content-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    world.GetResources().SetContentRoot(root_);
    // The clip moves Spine's y from 0 to 2 in one second and brings its own wrap mode. The take
    // clip has none, so it shows the component's default, and the broken clip has text where its
    // length belongs.
    Write("Anim/idle.clip.json", R"({ "name": "idle", "length": 1, "wrapMode": "Loop",
      "tracks": [ { "bone": "Bip001/Spine", "position": [ { "time": 0, "value": [0, 0, 0] },
                                                          { "time": 1, "value": [0, 2, 0] } ] } ] })");
    Write("Anim/take.clip.json", R"({ "name": "take", "length": 0.5 })");
    Write("Anim/broken.clip.json", R"({ "length": "long" })");
  }
  ~AnimContent() override { std::filesystem::remove_all(root_); }
  void Write(const std::string& relative, const std::string& text) {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the text is on disk before a
    // test loads it.
    std::ofstream(file) << text;
  }
  // Takes the path without its extension: "Prefabs/Hands" stands for the file
  // Prefabs/Hands.tpl.json.
  SceneObject& Instantiate(const std::string& path) {
    auto t = world.GetResources().Load<TemplateAsset>(path);
    EXPECT_TRUE(t);
    return world.Instantiate(t->Root());
  }
  std::filesystem::path root_;
};

// The default clip is listed second, so a component that simply started its first clip would fail
// here. No step runs before the check that idle plays, so playing automatically has to begin
// during Instantiate.
TEST_F(AnimContent, TemplatesNameTheComponentAndItsClips) {
  Write("Prefabs/Hands.tpl.json", R"({
    "name": "Hands",
    "components": [ { "type": "Animation", "clips": ["Anim/take", "Anim/idle"], "defaultClip": "Anim/idle",
                      "playAutomatically": true, "wrapMode": "ClampForever" } ],
    "children": [ { "name": "Bip001", "children": [ { "name": "Spine" } ] } ]
  })");
  SceneObject& hands = Instantiate("Prefabs/Hands");
  auto* a = hands.GetComponent<Animation>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->ClipCount(), 2);
  EXPECT_EQ(a->wrapMode, WrapMode::ClampForever);
  EXPECT_EQ(a->DefaultClipName(), "idle");
  EXPECT_TRUE(a->IsPlaying("idle"));
  EXPECT_FLOAT_EQ(a->GetClipLength("take"), 0.5f);
  EXPECT_EQ(a->State("take")->EffectiveWrapMode(), WrapMode::ClampForever);  // the component's default
  Step(1, 0.25f);
  // A quarter second at 2 units per second gives 0.5. It also shows that the bone path is resolved
  // from the object that carries the Animation.
  EXPECT_NEAR(hands.FindChild("Bip001/Spine")->LocalPosition().y, 0.5f, 1e-4f);
  // A copy of the live object loads the same clips and plays by itself too.
  SceneObject& copy = world.Instantiate(hands);
  EXPECT_TRUE(copy.GetComponent<Animation>()->IsPlaying("idle"));
}

// Of the three listed clips one has no file and one does not parse. Each must be logged and
// skipped without taking the component or the remaining clip with it, so the count is 1.
TEST_F(AnimContent, MissingAndBrokenClipsAreReportedAndLeftOut) {
  Write("Prefabs/Bad.tpl.json", R"({
    "name": "Bad",
    "components": [ { "type": "Animation", "clips": ["Anim/none", "Anim/broken", "Anim/take"],
                      "defaultClip": "Anim/take", "playAutomatically": false } ]
  })");
  SceneObject& bad = Instantiate("Prefabs/Bad");
  auto* a = bad.GetComponent<Animation>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->ClipCount(), 1);
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_TRUE(LoggedError("no loadable clip at 'Anim/none.clip.json'"));
  EXPECT_TRUE(LoggedError("broken.clip.json: length: expected a number"));
  // Play without a name starts the default clip, which still works although the two clips listed
  // before it were left out.
  EXPECT_TRUE(a->Play());
  EXPECT_TRUE(a->IsPlaying("take"));
}

}  // namespace
}  // namespace eng::test
