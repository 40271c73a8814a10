#pragma once
#include <string_view>

#include "player/seams/ISoundManager.h"

namespace qJ::test {

// The base of the tests' sound recorders: a request the recorder does not override is ignored.
// The game itself plays through SoundServiceSounds.
struct SoundsTestDouble : ISoundManager {
  void Play(std::string_view) override {}
  void Play(std::string_view, const eng::SceneObject&) override {}
  void PlayEnemyHit() override {}
  void PlayEnemyDead() override {}
  void PlayFitted(std::string_view clip, float) override { Play(clip); }
  void PlayOneShot(std::string_view) override {}
  void TurnPlayerDanger(bool) override {}
  void TurnLowHP(bool) override {}
  void TurnRunStep(bool, float) override {}
  void AddSfxAudio(eng::AudioSource*) override {}
};

}  // namespace qJ::test
