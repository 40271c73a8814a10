#pragma once
#include <string_view>

namespace eng {
class AudioSource;
class SceneObject;
}  // namespace eng

namespace qJ {

// The scene's sound service as the player's parts, the hit points and the rocket soldier use
// it: queued requests by clip name (a name asked twice in a frame sounds once), one-shots and the
// loops. The boot installs the real one (SoundServiceSounds) as a world service; tests install
// recorders in its place. A world without one (a test's) plays nothing.
class ISoundManager {
 public:
  virtual ~ISoundManager() = default;
  // The clip, 2-D.
  virtual void Play(std::string_view clip) = 0;
  // The clip at the object's world position now.
  virtual void Play(std::string_view clip, const eng::SceneObject& at) = 0;
  // One of the enemy-hit clips, picked at random, 2-D.
  virtual void PlayEnemyHit() = 0;
  // One of the enemy-death clips, picked at random, 2-D.
  virtual void PlayEnemyDead() = 0;
  // The clip, 2-D, at the pitch that makes it last `seconds` (its length / seconds).
  virtual void PlayFitted(std::string_view clip, float seconds) = 0;
  // At once on the 2-D one-shot source, not queued.
  virtual void PlayOneShot(std::string_view clip) = 0;
  // The player-in-danger loop on (started unless it plays) or off.
  virtual void TurnPlayerDanger(bool on) = 0;
  // The low-HP warning loop on or off.
  virtual void TurnLowHP(bool on) = 0;
  // The running-steps loop on (at a pitch) or off.
  virtual void TurnRunStep(bool on, float pitch = 1.0f) = 0;
  // A source of another object follows the effects switch from now on.
  virtual void AddSfxAudio(eng::AudioSource* source) = 0;
};

}  // namespace qJ
