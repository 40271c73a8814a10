// Named requests: queued during the frame, one playback per name, 2-D or at a point.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tests/sound/SoundFixture.h"

namespace Database::test {
namespace {

// Drives the sound service through whole frames and compares what the recorder heard with what was
// requested. SetUp runs one frame and clears the recorded plays, so a test starts with the service
// already running. The tests then call Play, step the world and read the recorder, because a
// request turns into sound only inside a step. The last test also follows a positional sound's
// temporary object until it is gone.
class SoundQueue : public SoundFixture {
 protected:
  void SetUp() override {
    MakeService();
    Step();  // the first frame applies the stored switches
    ClearPlays();
  }
};

// What one frame's requests sound like.
TEST_F(SoundQueue, OneFramesRequestsPlayOncePerNameInQueueOrder) {
  // Kept away from the origin, since an object there is expected to sound 2-D.
  const eng::Vector3 at{1, 2, 3};
  struct Expected {
    const char* clip;
    bool spatial;
    float pitch;
  };
  struct Case {
    const char* what;
    std::function<void(SoundManager&, eng::SceneObject& spot, eng::SceneObject& origin)> requests;
    std::vector<Expected> plays;
  };
  const std::vector<Case> cases = {
      {"a 2-D request, then the same name at an object: the first wins",
       [](SoundManager& s, eng::SceneObject& spot, eng::SceneObject&) {
         s.Play("fx_headshot");
         s.Play("fx_headshot", spot);
       },
       {{"fx_headshot", false, 1.0f}}},
      {"at an object first, then 2-D: one positional sound",
       [](SoundManager& s, eng::SceneObject& spot, eng::SceneObject&) {
         // The first request settles both place and pitch: 0.8 is kept and the later 2-D request
         // adds no event.
         s.Play("fx_headshot", spot, 0.8f);
         s.Play("fx_headshot");
       },
       {{"fx_headshot", true, 0.8f}}},
      {"a 2-D request's pitch is dropped",
       [](SoundManager& s, eng::SceneObject&, eng::SceneObject&) { s.Play("fx_upgrade", 0.5f); },
       {{"fx_upgrade", false, 1.0f}}},
      {"an object at the origin sounds 2-D",
       [](SoundManager& s, eng::SceneObject&, eng::SceneObject& origin) { s.Play("fx_upgrade", origin, 0.5f); },
       {{"fx_upgrade", false, 1.0f}}},
      {"different names keep their order; a repeat is dropped",
       [](SoundManager& s, eng::SceneObject& spot, eng::SceneObject&) {
         s.Play("fx_get_gold");
         s.Play("fx_barrelExplode", spot);
         // Comes while the first request of this name is still queued, so four requests give three
         // events.
         s.Play("fx_get_gold");
         s.Play("fx_add_item");
       },
       {{"fx_get_gold", false, 1.0f}, {"fx_barrelExplode", true, 1.0f}, {"fx_add_item", false, 1.0f}}},
      {"a name without a clip is skipped",
       [](SoundManager& s, eng::SceneObject&, eng::SceneObject&) {
         s.Play("fx_no_such_clip");
         s.Play("fx_upgrade");
       },
       {{"fx_upgrade", false, 1.0f}}},
  };
  eng::SceneObject& spot = Spot(at);
  eng::SceneObject& origin = Spot(eng::Vector3::Zero());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Events are compared by index from 0, so the previous case's plays must go first.
    ClearPlays();
    c.requests(*sound, spot, origin);
    EXPECT_TRUE(Recorder().Events().empty()) << "nothing sounds before the frame's step";
    Step();
    const auto& events = Recorder().Events();
    // Must stop the test on a mismatch: the loop below indexes the expected plays by the number of
    // events.
    ASSERT_EQ(events.size(), c.plays.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
      EXPECT_EQ(events[i].clip, c.plays[i].clip);
      EXPECT_EQ(events[i].spatial, c.plays[i].spatial);
      EXPECT_FLOAT_EQ(events[i].pitch, c.plays[i].pitch);
      if (c.plays[i].spatial) {
        EXPECT_EQ(events[i].position, at);
      } else {
        EXPECT_EQ(events[i].source, sound->oneShot->ServiceHandle()) << "2-D sounds use the one-shot source";
        EXPECT_TRUE(events[i].oneShot);
      }
    }
  }
}

TEST_F(SoundQueue, TheQueueEmptiesEachFrameAndLateRequestsPlayNextFrame) {
  sound->Play("fx_upgrade");
  Step();
  sound->Play("fx_upgrade");
  Step();
  // Nothing is cleared between the two steps, so the count covers both frames.
  EXPECT_EQ(PlaysOf("fx_upgrade").size(), 2u) << "a name can sound again in the next frame";

  // A request made after the service's step in a frame waits for the next frame's step.
  struct LateCaller : eng::Component {
    bool armed = false;
    void OnLateFrame() override {
      if (armed) SoundManager::Instance()->Play("fx_purchased");
      // Disarmed in its first late frame, so exactly one request is made over both steps.
      armed = false;
    }
  };
  world.CreateObject("Late").AddComponent<LateCaller>().armed = true;
  Step();
  EXPECT_TRUE(PlaysOf("fx_purchased").empty());
  Step();
  EXPECT_EQ(PlaysOf("fx_purchased").size(), 1u);
}

// A positional sound's object lives for the clip's length in game seconds: a pitch below 1 cuts
// the clip's end, unless the time scale slows the game as much as the pitch slows the sound.
TEST_F(SoundQueue, APositionalSoundLivesForTheClipsLengthInGameTime) {
  struct Case {
    const char* what;
    float timeScale;
    float pitch;
    // Works out as pitch over time scale: 0.5 / 1 leaves half the clip heard, 0.5 / 0.5 all of it.
    float heardShare;  // of the clip, when its object goes
  };
  const Case cases[] = {
      {"normal speed", 1.0f, 1.0f, 1.0f},
      {"half pitch: cut at half", 1.0f, 0.5f, 0.5f},
      {"slow motion with the pitch at the time scale: whole", 0.5f, 0.5f, 1.0f},
  };
  const float length = sound->GetAudio("fx_barrelExplode")->Length();
  const float frame = 1.0f / 60.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.GetTime().SetTimeScale(c.timeScale);
    sound->Play("fx_barrelExplode", Spot({0, 0, 5}), c.pitch);
    Step();
    // Found by name, so the previous case's object has to be gone by now; the loop below waits for
    // that.
    eng::SceneObject* point = world.Find(SoundManager::kPointObjectName);
    ASSERT_NE(point, nullptr);
    eng::AudioSource* source = point->GetComponent<eng::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Rolloff(), eng::AudioRolloff::Linear);
    EXPECT_FLOAT_EQ(source->Pitch(), c.pitch);
    float heard = 0.0f;
    // Turns false once the object is destroyed, which keeps the loop from reading the raw source
    // pointer after that.
    const eng::Handle<eng::SceneObject> alive(point);
    // The cap of 600 frames, ten seconds at 1/60, ends the loop even if the object never goes; the
    // check after it then fails.
    for (int i = 0; i < 600 && alive; ++i) {
      // Read before the step, because the step may destroy the source. The last value can
      // therefore lag the end by a frame, which the tolerance of two frames (about 0.033 s)
      // absorbs.
      heard = source->Time();
      Step(1, frame);
    }
    EXPECT_FALSE(alive);
    EXPECT_NEAR(heard, c.heardShare * length, 2 * frame);
  }
}

}  // namespace
}  // namespace Database::test
