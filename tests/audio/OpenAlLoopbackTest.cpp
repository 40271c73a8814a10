// The OpenAL service really sounds: its loopback mixer renders into memory with no device.
#include <gtest/gtest.h>

#include "engine/audio/OpenAlAudioService.h"
#include "tests/audio/AudioTestSupport.h"

namespace eng {
namespace {

using test::MakeTone;
using test::Rms;

// The mixer ramps gains in over its first update; measure after it.
constexpr std::size_t kSettleFrames = 1024;
constexpr int kWindowFrames = 8192;

class OpenAlLoopback : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    audio = OpenAlAudioService::OpenLoopback(&error);
    ASSERT_TRUE(audio) << error;
    source = audio->CreateSource();
    audio->SetClip(source, tone);
    audio->SetLoop(source, true);
  }

  // RMS of a fresh window played from the start with the current settings.
  float Level(int channel = -1) {
    audio->Play(source);
    const float level = Rms(audio->Render(kWindowFrames), channel, kSettleFrames);
    audio->Stop(source);
    audio->Render(256);  // let the stop fade out
    return level;
  }

  std::unique_ptr<OpenAlAudioService> audio;
  AudioSourceHandle source;
  std::shared_ptr<const AudioClip> tone = MakeTone("tone", 1.0f, 440.0f, 0.5f);
};

TEST_F(OpenAlLoopback, ATonePlaysAndSilenceIsSilent) {
  EXPECT_EQ(audio->Output(), AudioOutput::Loopback);
  EXPECT_EQ(audio->MixRate(), OpenAlAudioService::kDefaultMixRate);
  EXPECT_EQ(Rms(audio->Render(2048)), 0.0f);
  const float level = Level();
  EXPECT_GT(level, 0.1f);
  EXPECT_LT(level, 0.5f);
  audio->SetVolume(source, 0.0f);
  EXPECT_LT(Level(), 1e-4f);
}

TEST_F(OpenAlLoopback, PositionalLevelsFollowTheRolloffAnd2DIgnoresDistance) {
  audio->SetListener({3, 0, 3}, Quaternion::Identity());
  const auto at = [&](float distance) {
    audio->SetPosition(source, Vector3{3, 0, 3} + Vector3::Forward() * distance);
    return Level();
  };
  const float flat = at(50.0f);
  audio->SetSpatial(source, true);
  audio->SetDistances(source, 1.0f, 20.0f);
  const float near = at(1.0f);
  EXPECT_NEAR(near, flat, 0.1f * flat) << "full volume inside the minimum distance";
  struct Case {
    AudioRolloff rolloff;
    float distance;
  };
  const Case cases[] = {{AudioRolloff::InverseClamped, 2.0f},
                        {AudioRolloff::InverseClamped, 4.0f},
                        {AudioRolloff::InverseClamped, 40.0f},
                        {AudioRolloff::Linear, 5.75f},
                        {AudioRolloff::Linear, 15.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "distance " << c.distance);
    audio->SetRolloff(source, c.rolloff);
    const float level = at(c.distance);
    EXPECT_NEAR(level / near, audio->AudibleGain(source), 0.05f);
  }
}

TEST_F(OpenAlLoopback, PanningMatchesTheWorldAxes) {
  audio->SetSpatial(source, true);
  // Facing +Z, a sound on +X is on the right.
  audio->SetListener({0, 0, 0}, Quaternion::Identity());
  audio->SetPosition(source, {2, 0, 0});
  EXPECT_GT(Level(1), 2.0f * Level(0));
  // Turned 90 degrees to the right (facing +X), a sound on +Z is on the left.
  audio->SetListener({0, 0, 0}, Quaternion::Euler(0, 90, 0));
  audio->SetPosition(source, {0, 0, 2});
  EXPECT_GT(Level(0), 2.0f * Level(1));
  // 2-D sounds sit in the middle wherever they are.
  audio->SetSpatial(source, false);
  EXPECT_NEAR(Level(0), Level(1), 0.05f * Level(0));
}

TEST_F(OpenAlLoopback, OneShotsMixAtTheirVolumeScale) {
  audio->SetClip(source, nullptr);
  const auto level = [&](float scale) {
    audio->PlayOneShot(source, tone, scale);
    const float rms = Rms(audio->Render(kWindowFrames), -1, kSettleFrames);
    audio->Stop(source);
    audio->Render(256);
    return rms;
  };
  const float full = level(1.0f);
  EXPECT_GT(full, 0.1f);
  EXPECT_NEAR(level(0.5f), 0.5f * full, 0.05f * full);
  // Two one-shots of the same tone in phase add up.
  audio->PlayOneShot(source, tone, 0.5f);
  EXPECT_NEAR(level(0.5f), full, 0.05f * full);
}

TEST_F(OpenAlLoopback, TwoServicesKeepTheirOwnSources) {
  auto other = OpenAlAudioService::OpenLoopback();
  ASSERT_TRUE(other);
  const AudioSourceHandle quiet = other->CreateSource();
  other->SetClip(quiet, tone);
  audio->Play(source);
  EXPECT_FALSE(other->IsPlaying(quiet));
  EXPECT_EQ(Rms(other->Render(2048)), 0.0f);
  EXPECT_GT(Rms(audio->Render(4096), -1, kSettleFrames), 0.1f);
}

}  // namespace
}  // namespace eng
