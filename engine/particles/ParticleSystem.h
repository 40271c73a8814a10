#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/particles/Particle.h"

namespace eng {

// A particle emitter on a scene object. While it plays and its emission is on it emits
// particles at `emissionRate` from its object's position into a cone around its +Z; live
// particles move in a straight line and die at the end of their lifetime, also after Stop.
// Play and Stop act on this emitter only, never on emitters of child objects. Particles are
// drawn as camera-facing quads where a renderer is installed (ParticleDrawing); headless runs
// simulate them all the same. Directions come from the engine's Random, so a seed repeats a run.
//
// Kinds of particle, by their settings: a plain or textured square facing the camera (a flash,
// smoke), growing or shrinking toward `endSize` and fading out over its life unless `fade` is
// off; or, with `stretch` above 0, a streak drawn along its flight (sparks).
class ParticleSystem : public Component {
 public:
  bool playOnAwake = true;        // starts playing when it first exists on an active object
  float startLifetime = 1.0f;     // seconds a particle lives
  float startSpeed = 1.0f;        // metres per second at emission
  float startSize = 0.1f;         // billboard edge at emission, metres
  float emissionRate = 10.0f;     // particles per second while emitting
  int maxParticles = 100;         // live particles at most; emission waits below it
  float coneAngle = 25.0f;        // half angle of the emission cone around +Z, degrees
  Color startColor = Color::White();
  std::string texture;    // PNG drawn on each quad, tinted; its alpha shapes the particle
  float endSize = -1.0f;  // edge at the end of its life; below 0: startSize throughout
  bool fade = true;       // alpha falls to 0 over its life
  float stretch = 0.0f;   // above 0: a streak speed x stretch metres long along its flight

  template <class S>
  static void Describe(S& s) {
    s.Field("playOnAwake", &ParticleSystem::playOnAwake).Field("emission", &ParticleSystem::emission_);
    s.Field("startLifetime", &ParticleSystem::startLifetime).Field("startSpeed", &ParticleSystem::startSpeed);
    s.Field("startSize", &ParticleSystem::startSize).Field("emissionRate", &ParticleSystem::emissionRate);
    s.Field("maxParticles", &ParticleSystem::maxParticles).Field("coneAngle", &ParticleSystem::coneAngle);
    s.Field("startColor", &ParticleSystem::startColor).Field("texture", &ParticleSystem::texture);
    s.Field("endSize", &ParticleSystem::endSize).Field("fade", &ParticleSystem::fade);
    s.Field("stretch", &ParticleSystem::stretch);
  }

 protected:
  void OnCreate() override;
  // Advances the particles by the frame's scaled time.
  void OnFrame() override;

 public:
  // --- playback ---
  void Play() { playing_ = true; }
  // No more emission; live particles run out their lifetime.
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  // Playing or still showing particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }

  // --- emission ---
  bool EmissionEnabled() const { return emission_; }
  void SetEmissionEnabled(bool enabled) { emission_ = enabled; }

  // --- particles ---
  // Emits `count` particles now (within maxParticles), playing or not.
  void Emit(int count);
  // Ages and moves the particles by `seconds`, drops the dead ones, then emits what the rate
  // asks for while playing with emission on.
  void Simulate(float seconds);
  // Drops every live particle.
  void Clear();
  const std::vector<Particle>& Particles() const { return particles_; }
  // The particle's edge now: from startSize toward endSize over its life.
  float SizeOf(const Particle& p) const;
  // The particle's colour now: startColor, fading out with `fade`.
  Color ColorOf(const Particle& p) const;
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

 private:
  bool emission_ = true;     // new particles are emitted while playing
  bool playing_ = false;
  float emitDebt_ = 0.0f;    // fractional particles owed by the rate
  std::vector<Particle> particles_;
};

}  // namespace eng
