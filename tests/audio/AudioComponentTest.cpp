// Sources and listeners on scene objects, driven by the world's frame on the recording service.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioService.h"
#include "engine/core/Template.h"
#include "tests/audio/AudioTestSupport.h"
#include "tests/support/EngineTest.h"

namespace eng {
// Readable positions in failure messages.
void PrintTo(const Vector3& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }

namespace test {
namespace {

// Gives each test a world whose audio goes to a recorder, so that plays, settings and positions
// can be read back without a sound device.
class AudioComponentTest : public EngineTest {
 protected:
  // The system is installed while the members are initialised, and the component types are
  // registered after it. Templates can name "AudioSource" only once that is done.
  AudioComponentTest() : audio(InstallAudio(world, AudioOutput::Recording)) {
    RegisterAudioComponents(world.Registry());
  }

  // A cast to a reference throws if the service is of another kind, so a wrong install ends the
  // test at once.
  RecordingAudioService& Recorder() { return dynamic_cast<RecordingAudioService&>(audio.Service()); }

  // A template read from `json` as if it were the file "Test/Speaker.tpl.json".
  std::shared_ptr<TemplateAsset> Template(std::string_view json) {
    // The file exists only in memory; its name and path are there for the reader to use, and the
    // bytes are copied from the string.
    ResourceFile file{"Test/Speaker", "Test/Speaker.tpl.json", {}};
    for (char c : json) file.bytes.push_back(std::byte(c));
    return TemplateAsset::Read(world.GetResources(), file, TemplateAsset::Shape::Template);
  }

  // An object at `position` with a source; `spatial` makes it 3-D.
  AudioSource& Speaker(const Vector3& position, bool spatial = true, SceneObject* parent = nullptr) {
    // The position is set in world space, even under a parent. The source is added without a clip,
    // so nothing is recorded until a test gives it one and plays it.
    SceneObject& o = world.CreateObject("Speaker", parent);
    o.SetPosition(position);
    AudioSource& source = o.AddComponent<AudioSource>();
    source.SetSpatialBlend(spatial ? 1.0f : 0.0f);
    return source;
  }

  // Goes through the world's resource cache, as the clip field of a template does, so both can be
  // compared by pointer.
  std::shared_ptr<const AudioClip> Clip(std::string_view path) {
    return world.GetResources().Load<AudioClip>(path);
  }

  // Refers to the system that InstallAudio returned for this world; the fixture does not own it.
  AudioSystem& audio;
};

TEST_F(AudioComponentTest, TemplateSourcePlaysItsContentClipWithItsFieldsOnEnable) {
  const auto speaker = Template(R"({
    "name": "Siren", "position": [1, 2, 3],
    "components": [{ "type": "AudioSource", "clip": "Sound/fx_engine_car", "volume": 0.5, "pitch": 1.5,
                     "loop": true, "spatialBlend": 1, "minDistance": 2, "maxDistance": 40, "rolloff": 1 }]
  })");
  ASSERT_TRUE(speaker);
  ASSERT_TRUE(Recorder().Events().empty()) << "a template's prototype makes no sound";

  // Play on awake is the default, so making the instance is enough to start the sound, without a
  // frame in between.
  AudioSource* source = world.Instantiate(speaker->Root()).GetComponent<AudioSource>();
  ASSERT_TRUE(source);
  ASSERT_EQ(Recorder().Events().size(), 1u);
  const AudioPlayEvent& played = Recorder().Events().front();
  EXPECT_EQ(played.clip, "fx_engine_car");
  // The handle ties the recorded event to this very source, and the same handle fetches its
  // settings below.
  EXPECT_EQ(played.source, source->ServiceHandle());
  EXPECT_FALSE(played.oneShot);
  EXPECT_TRUE(played.spatial);
  EXPECT_EQ(played.position, Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(played.volume, 0.5f);
  EXPECT_FLOAT_EQ(played.pitch, 1.5f);
  EXPECT_TRUE(played.loop);
  const AudioSourceSettings settings = Recorder().Settings(source->ServiceHandle());
  EXPECT_FLOAT_EQ(settings.minDistance, 2.0f);
  EXPECT_FLOAT_EQ(settings.maxDistance, 40.0f);
  // The template gives rolloff as a number, and 1 reads as Linear.
  EXPECT_EQ(settings.rolloff, AudioRolloff::Linear);
  EXPECT_TRUE(source->IsPlaying());

  // Clips are cached by path: every copy, and the game's own lookups, share one decoded clip.
  const auto clip = Clip("Sound/fx_engine_car");
  EXPECT_EQ(source->Clip(), clip);
  EXPECT_EQ(clip->Path(), "Sound/fx_engine_car");
  // Here an object already in the scene is copied, not the template. The copy shares the clip and
  // keeps the field values but must get a service source of its own, or the two would steer one
  // sound.
  AudioSource* copy = world.Instantiate(source->Owner()).GetComponent<AudioSource>();
  EXPECT_EQ(copy->Clip(), clip);
  EXPECT_FLOAT_EQ(copy->Volume(), 0.5f);
  EXPECT_NE(copy->ServiceHandle(), source->ServiceHandle());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AudioComponentTest, QuietTemplateSourceWaitsForPlay) {
  const auto speaker = Template(R"({ "name": "Radio",
    "components": [{ "type": "AudioSource", "clip": "Sound/fx_btn_normal", "playOnAwake": false }] })");
  AudioSource* source = world.Instantiate(speaker->Root()).GetComponent<AudioSource>();
  // The instance exists with its clip, yet "playOnAwake": false keeps it silent until Play is
  // called.
  EXPECT_TRUE(Recorder().Events().empty());
  EXPECT_FALSE(Recorder().Settings(source->ServiceHandle()).spatial) << "sources are 2-D unless blended to 3-D";
  source->Play();
  ASSERT_EQ(Recorder().Events().size(), 1u);
  EXPECT_EQ(Recorder().Events().back().clip, "fx_btn_normal");
}

TEST_F(AudioComponentTest, SourceFollowsItsObjectsWorldPositionEveryFrame) {
  SceneObject& truck = world.CreateObject("Truck");
  truck.SetPosition({10, 0, 0});
  // The truck stands at x = 10 and the source at world x = 12, so it hangs 2 units to the side and
  // has to move when the truck does.
  AudioSource& engine = Speaker({12, 1, 0}, true, &truck);
  engine.SetClip(Clip("Sound/fx_engine_car"));
  engine.SetLoop(true);
  engine.Play();
  Step();
  EXPECT_EQ(Recorder().Settings(engine.ServiceHandle()).position, Vector3(12, 1, 0));

  // Only the parent moves. The service keeps the old position until the next frame pushes the new
  // one: z goes from 0 to 5, while x and y stay.
  truck.Translate({0, 0, 5}, Space::World);
  EXPECT_EQ(Recorder().Settings(engine.ServiceHandle()).position, Vector3(12, 1, 0)) << "pushed by the frame";
  Step();
  EXPECT_EQ(Recorder().Settings(engine.ServiceHandle()).position, Vector3(12, 1, 5));
  engine.SetPitch(2.0f);
  EXPECT_FLOAT_EQ(Recorder().Settings(engine.ServiceHandle()).pitch, 2.0f) << "setters act at once";
}

TEST_F(AudioComponentTest, DisabledOrInactiveSourceIsSilent) {
  AudioSource& alarm = Speaker({0, 0, 0});
  alarm.SetClip(Clip("Sound/fx_low_hp"));
  alarm.SetLoop(true);
  alarm.Play();
  ASSERT_TRUE(alarm.IsPlaying());

  alarm.Owner().SetActive(false);
  EXPECT_FALSE(alarm.IsPlaying());
  EXPECT_FALSE(Recorder().IsPlaying(alarm.ServiceHandle()));
  // Both kinds of start are ignored while the object is inactive, and they are not saved for
  // later: the count stays at 1, and the next event comes from the activation itself.
  alarm.Play();
  alarm.PlayOneShot(Clip("Sound/fx_timer"));
  EXPECT_EQ(Recorder().Events().size(), 1u) << "an inactive source starts nothing";

  // Enabling again plays on awake, like a fresh source.
  alarm.Owner().SetActive(true);
  EXPECT_TRUE(alarm.IsPlaying());
  EXPECT_EQ(Recorder().Events().size(), 2u);

  // Switching off the component alone must silence it just as switching off its object does.
  alarm.SetEnabled(false);
  EXPECT_FALSE(alarm.IsPlaying());
}

TEST_F(AudioComponentTest, RemovalFreesTheServiceSource) {
  AudioSource& byComponent = Speaker({0, 0, 0});
  AudioSource& byObject = Speaker({1, 0, 0});
  // The handles are copied out first, since the components they came from are gone by the time
  // they are checked.
  const AudioSourceHandle first = byComponent.ServiceHandle();
  const AudioSourceHandle second = byObject.ServiceHandle();
  ASSERT_TRUE(Recorder().IsAlive(first));
  ASSERT_TRUE(Recorder().IsAlive(second));

  // One source is removed as a component and the other along with its object; both ways must free
  // the service's source. The step lets the removal take effect before the check.
  world.Destroy(&byComponent);
  world.Destroy(&byObject.Owner());
  Step();
  EXPECT_FALSE(Recorder().IsAlive(first));
  EXPECT_FALSE(Recorder().IsAlive(second));
  Step();  // the frame step copes with the sources gone
}

TEST_F(AudioComponentTest, ListenerDistanceSetsAudibleGain) {
  struct Case {
    AudioRolloff rolloff;
    float distance;
    float gain;
  };
  // With a minimum distance of 1 and a maximum of 11, the inverse rolloff gives 1 divided by the
  // distance, held at full gain inside the minimum: 2 gives 0.5 and 8 gives 0.125. The linear one
  // falls evenly between the two: 6 gives 1 - 5/10 = 0.5, and 30 lies past the maximum and gives
  // 0.
  const Case cases[] = {
      {AudioRolloff::InverseClamped, 0.5f, 1.0f}, {AudioRolloff::InverseClamped, 2.0f, 0.5f},
      {AudioRolloff::InverseClamped, 8.0f, 0.125f}, {AudioRolloff::Linear, 6.0f, 0.5f},
      {AudioRolloff::Linear, 30.0f, 0.0f},
  };
  SceneObject& ears = world.CreateObject("Camera");
  ears.AddComponent<AudioListener>();
  AudioSource& spatial = Speaker({0, 0, 0});
  spatial.SetMinDistance(1.0f);
  spatial.SetMaxDistance(11.0f);
  // A 2-D source on the same spot is the control: its gain must stay at its own volume wherever
  // the listener goes.
  AudioSource& flat = Speaker({0, 0, 0}, false);
  flat.SetVolume(0.75f);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rolloff " << int(c.rolloff) << " at " << c.distance << " m");
    spatial.SetRolloff(c.rolloff);
    ears.SetPosition({0, 0, c.distance});
    // The listener's new position reaches the service with the frame, so the gain is read after a
    // step.
    Step();
    EXPECT_NEAR(Recorder().AudibleGain(spatial.ServiceHandle()), c.gain, 1e-5f);
    EXPECT_FLOAT_EQ(Recorder().AudibleGain(flat.ServiceHandle()), 0.75f) << "2-D ignores distance";
  }
  // Muting is kept apart from the volume, so the gain drops to 0 while Volume() still returns 0.75
  // for the time it is lifted.
  flat.SetMute(true);
  EXPECT_FLOAT_EQ(Recorder().AudibleGain(flat.ServiceHandle()), 0.0f);
  EXPECT_FLOAT_EQ(flat.Volume(), 0.75f) << "muting keeps the volume";
}

TEST_F(AudioComponentTest, LastEnabledListenerHears) {
  SceneObject& player = world.CreateObject("PlayerCamera");
  player.SetPosition({1, 0, 0});
  AudioListener& first = player.AddComponent<AudioListener>();
  SceneObject& bullet = world.CreateObject("BulletCamera");
  bullet.SetPosition({0, 0, 7});
  bullet.SetEulerAngles({0, 90, 0});
  AudioListener& second = bullet.AddComponent<AudioListener>();

  // The second listener was enabled later and takes over, though the first is still enabled.
  EXPECT_EQ(audio.ActiveListener(), &second);
  Step();
  EXPECT_EQ(Recorder().ListenerPosition(), Vector3(0, 0, 7));
  // A turn of 90 degrees about the up axis points forward to the right. The length of the
  // difference is compared with 0 to allow for rounding.
  EXPECT_NEAR((Recorder().ListenerRotation() * Vector3::Forward() - Vector3::Right()).Length(), 0.0f, 1e-5f);

  // Disabling the active listener hands hearing back to the one before it, and enabling it again
  // makes it the latest once more.
  second.SetEnabled(false);
  EXPECT_TRUE(first.IsActiveListener());
  EXPECT_EQ(Recorder().ListenerPosition(), Vector3(1, 0, 0)) << "the hand-back moves the ears at once";
  second.SetEnabled(true);
  EXPECT_TRUE(second.IsActiveListener());
  // Destroying the object that carries the active listener must hand back too, or the system would
  // hold a listener that is gone.
  world.Destroy(&bullet);
  Step();
  EXPECT_EQ(audio.ActiveListener(), &first);
  EXPECT_EQ(Recorder().ListenerPosition(), Vector3(1, 0, 0));
}

TEST_F(AudioComponentTest, OneShotsAreRecordedWithClipAndPosition) {
  AudioSource& barrel = Speaker({3, 0, 4});
  barrel.SetVolume(0.8f);
  const auto boom = Clip("Sound/fx_barrelExplode");
  // The one-shot's own scale multiplies the source's volume: 0.8 * 0.5 = 0.4. The second call
  // gives no scale and plays at the full 0.8.
  barrel.PlayOneShot(boom, 0.5f);
  barrel.Owner().SetPosition({-2, 1, 0});
  barrel.PlayOneShot(boom);  // same frame: the start carries the new position
  // A null clip is ignored and records no event, so the count below stays at 2.
  barrel.PlayOneShot(nullptr);

  const auto& events = Recorder().Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].clip, "fx_barrelExplode");
  EXPECT_TRUE(events[0].oneShot);
  EXPECT_TRUE(events[0].spatial);
  // Each event keeps the position it started at, so the first still shows the old place after the
  // barrel has moved.
  EXPECT_EQ(events[0].position, Vector3(3, 0, 4));
  EXPECT_FLOAT_EQ(events[0].volume, 0.4f);
  EXPECT_EQ(events[1].position, Vector3(-2, 1, 0));
  EXPECT_FLOAT_EQ(events[1].volume, 0.8f);
  EXPECT_TRUE(barrel.IsPlaying());
  EXPECT_EQ(barrel.Clip(), nullptr) << "a one-shot is not the source's clip";
}

TEST_F(AudioComponentTest, PlaybackRunsOnRealTimeEvenAtTimeScaleZero) {
  AudioSource& music = Speaker({0, 0, 0}, false);
  music.SetClip(Clip("Sound/m_background1"));
  music.Play();
  world.GetTime().SetTimeScale(0.0f);
  // The third argument is the real time of a frame: ten frames of 0.05 s give 0.5 s of playback,
  // although the time scale of 0 stops game time.
  Step(10, 0.1f, 0.05f);
  EXPECT_NEAR(music.Time(), 0.5f, 1e-3f);

  music.Pause();
  // The same half second passes again while paused, and the playback time must not move.
  Step(10, 0.1f, 0.05f);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_NEAR(music.Time(), 0.5f, 1e-3f);
  music.UnPause();
  // Sets the playback position directly; one more frame of 0.05 s then brings it to 3.05. Stop
  // sets it back to 0.
  music.SetTime(3.0f);
  Step(1, 0.1f, 0.05f);
  EXPECT_NEAR(music.Time(), 3.05f, 1e-3f);
  music.Stop();
  EXPECT_FLOAT_EQ(music.Time(), 0.0f);
}

TEST_F(AudioComponentTest, BadClipsAreReportedByFileAndPath) {
  // A clip path with no file names the object and the path; the source stays usable.
  const auto speaker = Template(R"({ "name": "Horn",
    "components": [{ "type": "AudioSource", "clip": "Sound/fx_no_such_clip", "rolloff": 9 }] })");
  // The template is still read and instantiated with both bad fields. The missing clip leaves the
  // source without one, and the unknown rolloff 9 falls back to InverseClamped.
  AudioSource* source = world.Instantiate(speaker->Root()).GetComponent<AudioSource>();
  EXPECT_TRUE(LoggedError("'Horn'") && LoggedError("Sound/fx_no_such_clip")) << testing::PrintToString(errors);
  EXPECT_TRUE(LoggedError("rolloff 9"));
  EXPECT_EQ(source->Clip(), nullptr);
  EXPECT_EQ(source->Rolloff(), AudioRolloff::InverseClamped);

  // A file that is not a WAV is logged with its file name.
  const auto root = std::filesystem::temp_directory_path() / ("audio-content-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Sound");
  std::ofstream(root / "Sound" / "broken.wav") << "not a wave";
  // From here on, paths resolve inside the temporary folder, so "Sound/broken" finds the text file
  // written above.
  world.GetResources().SetContentRoot(root);
  EXPECT_EQ(Clip("Sound/broken"), nullptr);
  EXPECT_TRUE(LoggedError("broken.wav")) << testing::PrintToString(errors);
  std::filesystem::remove_all(root);
}

TEST_F(AudioComponentTest, SecondInstallKeepsTheFirstSystem) {
  AudioSource& source = Speaker({0, 0, 0});
  // A second install returns the system already there. Had it been replaced, the source made
  // before would hold a handle that the new service does not know.
  EXPECT_EQ(&InstallAudio(world, AudioOutput::Recording), &audio);
  EXPECT_TRUE(audio.Service().IsAlive(source.ServiceHandle()));
}

}  // namespace
}  // namespace test
}  // namespace eng
