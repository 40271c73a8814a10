#pragma once
#include "engine/core/Component.h"

namespace eng {

// A particle emitter on a scene object. For now it keeps the state that game code drives and
// tests read: playing or stopped, and whether it emits new particles. Play and Stop act on this
// emitter only, never on emitters of child objects.
class ParticleSystem : public Component {
 public:
  bool playOnAwake = true;  // starts playing when it first exists on an active object

  template <class S>
  static void Describe(S& s) {
    s.Field("playOnAwake", &ParticleSystem::playOnAwake).Field("emission", &ParticleSystem::emission_);
  }

 protected:
  void OnCreate() override;

 public:
  // --- playback ---
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }

  // --- emission ---
  bool EmissionEnabled() const { return emission_; }
  void SetEmissionEnabled(bool enabled) { emission_ = enabled; }

 private:
  bool emission_ = true;  // new particles are emitted while playing
  bool playing_ = false;
};

}  // namespace eng
