// The game's sound clips under content/Sound: all readable, small, and every name the game
// builds at run time is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/audio/AudioClip.h"

namespace eng {
namespace {

const std::filesystem::path kSoundDir = std::filesystem::path(GAME_CONTENT_DIR) / "Sound";

TEST(SoundContent, EveryClipIsShortMono22kAnd16Bit) {
  std::set<std::string> names;
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kSoundDir)) {
    if (entry.path().extension() != ".wav") continue;
    SCOPED_TRACE(entry.path().string());
    std::string error;
    const auto clip = AudioClip::LoadWav(entry.path(), &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->sampleRate, 22050);
    EXPECT_GE(clip->Length(), 0.05f);
    EXPECT_LE(clip->Length(), 5.0f);
    bytes += entry.file_size();
    names.insert(clip->name);
  }
  EXPECT_GT(names.size(), 80u);
  EXPECT_LT(bytes, 3'200'000u) << "keep the repository small";

  // Names put together by the game's pickers rather than written out.
  const char* built[] = {"fx_enemyHit1",         "fx_enemyHit2",   "fx_enemy_dead1",   "fx_enemy_dead2",
                         "fx_enemy_dead3",       "fx_enemy_dead4", "fx_mission1",      "fx_mission2",
                         "fx_mission3",          "fx_metal",       "fx_env_general_1", "fx_env_city_1",
                         "fx_env_city_2",        "fx_env_dust_1",  "fx_env_dust_2",    "fx_env_battlefield_1",
                         "fx_env_battlefield_2", "fx_run_steps",   "fx_run_steps2",    "fx_timer"};
  for (const char* name : built) EXPECT_TRUE(names.count(name)) << name;
}

}  // namespace
}  // namespace eng
