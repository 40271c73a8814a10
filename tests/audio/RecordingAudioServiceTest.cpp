/*
 * Checks what the recording service adds to the shared playback rules: a log of every start, a
 * clock driven by Update and a count of running one-shots. The first test sets up two sources,
 * starts a clip and two one-shots, and then reads the log back in order. The others cover unusable
 * time steps, separate state per source, and which service AudioService::Create returns.
 */
#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioService.h"
#include "tests/audio/AudioTestSupport.h"

namespace eng {
namespace {

using test::MakeTone;

TEST(RecordingAudioService, LogsEveryStartWithTheSettingsOfThatMoment) {
  RecordingAudioService audio;
  const auto music = MakeTone("m_background1", 1.0f);
  const auto shot = MakeTone("fx_ak47_shoot", 0.1f);
  const AudioSourceHandle bg = audio.CreateSource();
  const AudioSourceHandle gun = audio.CreateSource();

  audio.SetClip(bg, music);
  audio.SetLoop(bg, true);
  audio.SetVolume(bg, 0.5f);
  audio.Play(bg);
  audio.Update(0.25f);
  audio.SetSpatial(gun, true);
  audio.SetPosition(gun, {1, 2, 3});
  audio.SetPitch(gun, 1.5f);
  audio.SetVolume(gun, 0.8f);
  audio.SetLoop(gun, true);
  audio.PlayOneShot(gun, shot, 0.5f);
  // The source volume and the one-shot's scale are multiplied: 0.8 * 0.5 gives 0.4 for the first
  // shot, while 0.8 * 4 = 3.2 is cut to 1.
  audio.PlayOneShot(gun, shot, 4.0f);  // the product is capped at full volume
  EXPECT_EQ(audio.OneShotCount(gun), 2);

  // Only the Play and the two PlayOneShot calls are logged; changing settings and updating add
  // nothing.
  ASSERT_EQ(audio.Events().size(), 3u);
  const AudioPlayEvent& first = audio.Events()[0];
  EXPECT_EQ(first.clip, "m_background1");
  EXPECT_EQ(first.source, bg);
  EXPECT_FALSE(first.oneShot);
  EXPECT_FALSE(first.spatial);
  EXPECT_FLOAT_EQ(first.volume, 0.5f);
  EXPECT_TRUE(first.loop);
  EXPECT_EQ(first.time, 0.0);

  const AudioPlayEvent& second = audio.Events()[1];
  EXPECT_EQ(second.clip, "fx_ak47_shoot");
  EXPECT_EQ(second.source, gun);
  EXPECT_TRUE(second.oneShot);
  EXPECT_TRUE(second.spatial);
  EXPECT_EQ(second.position, (Vector3{1, 2, 3}));
  EXPECT_FLOAT_EQ(second.volume, 0.4f);
  EXPECT_FLOAT_EQ(second.pitch, 1.5f);
  // The gun's loop flag was set before the shots, so this shows that the flag is left out of
  // one-shot events.
  EXPECT_FALSE(second.loop) << "one-shots never loop";
  EXPECT_DOUBLE_EQ(second.time, 0.25);
  EXPECT_FLOAT_EQ(audio.Events()[2].volume, 1.0f);

  // 0.1 s at pitch 1.5 is over after 0.0667 s.
  audio.Update(0.07f);
  EXPECT_EQ(audio.OneShotCount(gun), 0);
  // The clock adds up both updates, 0.25 + 0.07. The tolerance is there because 0.07 is not exact
  // as a float.
  EXPECT_NEAR(audio.Clock(), 0.32, 1e-6);
  audio.ClearEvents();
  EXPECT_TRUE(audio.Events().empty());
}

TEST(RecordingAudioService, IgnoresBadDeltasAndKeepsStatePerSource) {
  RecordingAudioService audio;
  const AudioSourceHandle a = audio.CreateSource();
  const AudioSourceHandle b = audio.CreateSource();
  audio.SetClip(a, MakeTone("a", 1.0f));
  audio.SetClip(b, MakeTone("b", 1.0f));
  audio.Play(a);
  audio.Update(-1.0f);
  // An infinite step would finish the clip and ruin the clock for good, so it must be dropped
  // whole, like the negative one.
  audio.Update(std::numeric_limits<float>::infinity());
  EXPECT_EQ(audio.PlaybackTime(a), 0.0f);
  EXPECT_EQ(audio.Clock(), 0.0);
  // A normal step still counts afterwards, so the bad ones left nothing behind.
  audio.Update(0.5f);
  EXPECT_FLOAT_EQ(audio.PlaybackTime(a), 0.5f);
  EXPECT_FALSE(audio.IsPlaying(b));
  EXPECT_EQ(audio.PlaybackTime(b), 0.0f);
}

TEST(AudioServiceCreate, HonoursTheRequestedOutputOrFallsBack) {
  EXPECT_EQ(AudioService::Create(AudioOutput::Recording)->Output(), AudioOutput::Recording);
  EXPECT_EQ(AudioService::Create(AudioOutput::Loopback)->Output(), AudioOutput::Loopback);
  // Under the null driver a device opens; on a machine with no driver at all the loopback
  // mixer stands in. Either way the service works.
  test::WarningCapture capture;
  // Either outcome is accepted, so the warnings are not counted. What matters is that the default
  // choice never ends up as the silent recorder.
  const auto best = AudioService::Create();
  ASSERT_TRUE(best);
  EXPECT_NE(best->Output(), AudioOutput::Recording);
  const AudioSourceHandle s = best->CreateSource();
  best->SetClip(s, MakeTone("t", 0.5f));
  best->Play(s);
  EXPECT_TRUE(best->IsPlaying(s));
}

}  // namespace
}  // namespace eng
