#pragma once
#include "player/seams/ISoundManager.h"

namespace eng {
class World;
}

namespace qJ {

// The player's, the hit points' and the grenade's sounds through the scene's sound service:
// named clips join its queue, the one-shots and the danger, low-HP and running-steps loops are
// its own. Installed at boot; silent in a scene without the service (the start scene).
class SoundServiceSounds : public ISoundManager {
 public:
  // Makes this the world's sounds.
  static void Install(eng::World& world);

  void Play(std::string_view clip) override;
  void Play(std::string_view clip, const eng::SceneObject& at) override;
  void PlayEnemyHit() override;
  void PlayEnemyDead() override;
  void PlayFitted(std::string_view clip, float seconds) override;
  void PlayOneShot(std::string_view clip) override;
  void TurnPlayerDanger(bool on) override;
  void TurnLowHP(bool on) override;
  void TurnRunStep(bool on, float pitch) override;
  void AddSfxAudio(eng::AudioSource* source) override;
};

}  // namespace qJ
