// Playback rules that every audio service keeps, run against each implementation.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioService.h"
#include "tests/audio/AudioTestSupport.h"

namespace eng {

// Readable test names and failure messages for the service kind.
void PrintTo(AudioOutput output, std::ostream* out) {
  *out << (output == AudioOutput::Recording  ? "Recording"
           : output == AudioOutput::Loopback ? "Loopback"
                                             : "Device");
}

namespace {

using test::Advance;
using test::MakeTone;

// Loopback offsets move in whole mixed frames; allow a couple of frame steps.
constexpr float kTimeTolerance = 0.02f;

// GoogleTest builds a new fixture for each test, so every rule starts with its own service and one
// fresh source, and nothing carries over between tests or between service kinds.
class AudioServiceRules : public ::testing::TestWithParam<AudioOutput> {
 protected:
  void SetUp() override {
    audio = test::MakeService(GetParam());
    // A fatal failure in SetUp skips the test body, so the tests can use the pointer without
    // checking it again.
    ASSERT_TRUE(audio);
    source = audio->CreateSource();
    ASSERT_TRUE(audio->IsAlive(source));
  }

  std::unique_ptr<AudioService> audio;
  AudioSourceHandle source;
  std::shared_ptr<const AudioClip> halfSecond = MakeTone("half", 0.5f);
  std::shared_ptr<const AudioClip> blip = MakeTone("blip", 0.2f, 880.0f);
};

// The expected time is the run time multiplied by pitch, held at the clip's 0.5 s or wrapped there
// when looping. At pitch 2, 0.4 s covers 0.8 s of sound: looping, that wraps to 0.3. A clip that
// ran out reports its full length, 0.5, unlike a stopped one, which reports 0.
TEST_P(AudioServiceRules, ClipEndsAtItsLengthOverPitchUnlessLooping) {
  struct Case {
    bool loop;
    float pitch;
    float runFor;
    bool playing;
    float time;
  };
  const Case cases[] = {
      {false, 1.0f, 0.25f, true, 0.25f}, {false, 1.0f, 0.6f, false, 0.5f}, {true, 1.0f, 0.6f, true, 0.1f},
      {false, 2.0f, 0.2f, true, 0.4f},   {false, 2.0f, 0.3f, false, 0.5f}, {false, 0.5f, 0.9f, true, 0.45f},
      {true, 2.0f, 0.4f, true, 0.3f},
  };
  audio->SetClip(source, halfSecond);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "loop " << c.loop << " pitch " << c.pitch << " after " << c.runFor);
    audio->SetLoop(source, c.loop);
    audio->SetPitch(source, c.pitch);
    // All cases share one source, and a looping case leaves it playing. The expected times hold
    // only because Play starts again from zero.
    audio->Play(source);
    EXPECT_TRUE(audio->IsPlaying(source));
    Advance(*audio, c.runFor);
    EXPECT_EQ(audio->IsPlaying(source), c.playing);
    EXPECT_NEAR(audio->PlaybackTime(source), c.time, kTimeTolerance);
  }
}

TEST_P(AudioServiceRules, PauseHoldsTimeResumeContinuesAndPlayRestarts) {
  audio->SetClip(source, halfSecond);
  audio->Play(source);
  Advance(*audio, 0.2f);
  audio->Pause(source);
  EXPECT_TRUE(audio->IsPaused(source));
  EXPECT_FALSE(audio->IsPlaying(source));
  // This wait is twice the clip's length, so a pause that let time run on would end the clip and
  // not just shift it.
  Advance(*audio, 1.0f);
  EXPECT_NEAR(audio->PlaybackTime(source), 0.2f, kTimeTolerance);

  audio->Resume(source);
  EXPECT_TRUE(audio->IsPlaying(source));
  Advance(*audio, 0.1f);
  EXPECT_NEAR(audio->PlaybackTime(source), 0.3f, kTimeTolerance);

  audio->Pause(source);
  audio->Play(source);  // from a pause, Play starts over rather than resuming
  EXPECT_TRUE(audio->IsPlaying(source));
  EXPECT_NEAR(audio->PlaybackTime(source), 0.0f, kTimeTolerance);

  audio->Stop(source);
  EXPECT_FALSE(audio->IsPlaying(source));
  EXPECT_FALSE(audio->IsPaused(source));
  // Stop has to reset the time to exactly zero, so this comparison allows no tolerance.
  EXPECT_EQ(audio->PlaybackTime(source), 0.0f);
}

// IsPlaying covers the clip and its one-shots together, while PlaybackTime follows the clip alone.
// The steps below separate the two by playing one-shots first over a looping clip and then with
// the clip stopped.
TEST_P(AudioServiceRules, OneShotsLayerOverTheClipAndEndOnTheirOwn) {
  audio->SetClip(source, halfSecond);
  audio->SetLoop(source, true);
  audio->Play(source);
  Advance(*audio, 0.1f);
  audio->PlayOneShot(source, blip, 0.5f);
  EXPECT_NEAR(audio->PlaybackTime(source), 0.1f, kTimeTolerance) << "a one-shot must not restart the clip";
  audio->Stop(source);
  EXPECT_FALSE(audio->IsPlaying(source)) << "Stop ends the one-shots too";

  // With no clip playing, the one-shot alone keeps the source playing, for length / pitch.
  audio->SetPitch(source, 2.0f);
  audio->PlayOneShot(source, blip);
  EXPECT_TRUE(audio->IsPlaying(source));
  // At pitch 2 the 0.2 s blip lasts 0.1 s, so it still sounds after 0.07 s and is over after 0.13
  // s.
  Advance(*audio, 0.07f);
  EXPECT_TRUE(audio->IsPlaying(source));
  Advance(*audio, 0.06f);
  EXPECT_FALSE(audio->IsPlaying(source));
  EXPECT_EQ(audio->PlaybackTime(source), 0.0f);

  // A pause holds the one-shots too.
  audio->PlayOneShot(source, blip);
  audio->Pause(source);
  EXPECT_FALSE(audio->IsPlaying(source));
  // Ten times the one-shot's remaining length passes here, so it can only be playing after Resume
  // if the pause held it.
  Advance(*audio, 1.0f);
  audio->Resume(source);
  EXPECT_TRUE(audio->IsPlaying(source));
  audio->PlayOneShot(source, nullptr);  // nothing to play: ignored
}

TEST_P(AudioServiceRules, SettingAClipStopsItSettingTheSameOneDoesNot) {
  audio->SetClip(source, halfSecond);
  audio->Play(source);
  Advance(*audio, 0.1f);
  // This is the same shared clip object, which must not interrupt playback.
  audio->SetClip(source, halfSecond);
  EXPECT_TRUE(audio->IsPlaying(source));
  audio->SetClip(source, blip);
  EXPECT_FALSE(audio->IsPlaying(source));
  EXPECT_EQ(audio->Clip(source), blip);
  EXPECT_EQ(audio->PlaybackTime(source), 0.0f);

  // Seeking moves a playing clip only.
  audio->SetPlaybackTime(source, 0.1f);
  // The source is stopped after the clip change, so the seek is dropped and not kept for the next
  // Play.
  EXPECT_EQ(audio->PlaybackTime(source), 0.0f);
  audio->Play(source);
  audio->SetPlaybackTime(source, 0.15f);
  EXPECT_NEAR(audio->PlaybackTime(source), 0.15f, kTimeTolerance);
  // From 0.15 s, another 0.1 s passes the blip's 0.2 s end, which shows that the clip plays on
  // from the point it was moved to.
  Advance(*audio, 0.1f);
  EXPECT_FALSE(audio->IsPlaying(source));

  // The capture also covers the SetClip call, so clearing the clip must stay quiet for the count
  // to be one.
  test::WarningCapture capture;
  audio->SetClip(source, nullptr);
  audio->Play(source);
  audio->Play(source);
  EXPECT_FALSE(audio->IsPlaying(source));
  EXPECT_EQ(capture.warnings.size(), 1u) << "Play without a clip is reported once";
}

TEST_P(AudioServiceRules, SettingsAreSanitisedAndGainFollowsDistance) {
  AudioSourceSettings wild;
  wild.volume = 3.0f;
  wild.pitch = 0.0f;
  wild.minDistance = std::nanf("");
  wild.maxDistance = 0.5f;
  {
    test::WarningCapture capture;
    audio->SetSettings(source, wild);
    // Four values are out of range, yet one SetSettings call gives one warning.
    EXPECT_EQ(capture.warnings.size(), 1u);
  }
  const AudioSourceSettings got = audio->Settings(source);
  EXPECT_EQ(got.volume, 1.0f);
  // The exact replacement is left open. It only has to be above zero, because a clip lasts its
  // length divided by pitch.
  EXPECT_GT(got.pitch, 0.0f);
  EXPECT_EQ(got.minDistance, 1.0f);
  // The maximum of 0.5 is raised to the corrected minimum, so the range is never inverted.
  EXPECT_EQ(got.maxDistance, 1.0f);

  struct Case {
    bool spatial;
    AudioRolloff rolloff;
    float distance;
    float gain;
  };
  // With distances 2 to 16, the inverse rolloff gives 2 / distance with the distance clamped to
  // that range, so 4 gives 0.5 and 16 or more gives 0.125. Linear falls from 1 at 2 to 0 at 16, so
  // 9 gives 7 / 14 = 0.5.
  const Case cases[] = {
      {false, AudioRolloff::InverseClamped, 100.0f, 0.8f},  // 2-D: volume only
      {true, AudioRolloff::InverseClamped, 0.5f, 0.8f},     // inside the minimum distance
      {true, AudioRolloff::InverseClamped, 2.0f, 0.8f * 1.0f},
      {true, AudioRolloff::InverseClamped, 4.0f, 0.8f * 0.5f},
      {true, AudioRolloff::InverseClamped, 16.0f, 0.8f * 0.125f},
      {true, AudioRolloff::InverseClamped, 100.0f, 0.8f * 0.125f},  // no quieter past the maximum
      {true, AudioRolloff::Linear, 9.0f, 0.8f * 0.5f},
      {true, AudioRolloff::Linear, 40.0f, 0.0f},
  };
  // The listener is away from the origin and turned, so the gain must come from the distance
  // between the two, whichever way the listener faces.
  const Vector3 ears{10, 1, -3};
  audio->SetListener(ears, Quaternion::Euler(0, 45, 0));
  audio->SetVolume(source, 0.8f);
  audio->SetDistances(source, 2.0f, 16.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "spatial " << c.spatial << " at " << c.distance);
    audio->SetSpatial(source, c.spatial);
    audio->SetRolloff(source, c.rolloff);
    // The offset (0, 0.6, 0.8) has length 1, so scaling it puts the source at exactly the case's
    // distance.
    audio->SetPosition(source, ears + Vector3{0, 0.6f, 0.8f} * c.distance);
    EXPECT_NEAR(audio->AudibleGain(source), c.gain, 1e-5f);
  }
}

TEST_P(AudioServiceRules, DeadHandlesAreHarmlessAndNeverReused) {
  audio->SetClip(source, halfSecond);
  audio->Play(source);
  audio->DestroySource(source);
  EXPECT_FALSE(audio->IsAlive(source));
  EXPECT_FALSE(audio->IsAlive(AudioSourceHandle{}));
  const AudioSourceHandle next = audio->CreateSource();
  // The new source is made straight after the old one is destroyed, when reusing its handle would
  // be most likely.
  EXPECT_NE(next, source);

  test::WarningCapture capture;
  audio->Play(source);
  audio->SetVolume(source, 0.5f);
  audio->PlayOneShot(source, blip);
  audio->DestroySource(source);
  // Four calls go to the dead handle but three warnings are expected, so not every such call is
  // reported.
  EXPECT_EQ(capture.warnings.size(), 3u);
  EXPECT_FALSE(audio->IsPlaying(source));
  EXPECT_EQ(audio->Clip(source), nullptr);
  EXPECT_EQ(audio->Settings(source), AudioSourceSettings{});
  EXPECT_EQ(audio->AudibleGain(source), 0.0f);
  // The source was destroyed while playing, so a later update must cope with its being gone.
  Advance(*audio, 0.1f);
}

// GoogleTest needs unique test name suffixes made of letters and digits, and the PrintTo overload
// above supplies them. A kind added to this list runs through every rule.
INSTANTIATE_TEST_SUITE_P(EachService, AudioServiceRules,
                         ::testing::Values(AudioOutput::Recording, AudioOutput::Loopback),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

}  // namespace
}  // namespace eng
