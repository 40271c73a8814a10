/*
 * Simulates one emitter's particles on the CPU. Each frame Simulate ages, moves and removes the
 * particles, then converts the emission rate into whole particles for Emit, which applies the cap.
 * SizeOf and ColorOf derive the look from age on request, so nothing visual is stored per frame.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

namespace eng {

void ParticleSystem::OnCreate() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnFrame() { Simulate(GetWorld().GetTime().DeltaTime()); }

void ParticleSystem::Emit(int count) {
  // Lowering maxParticles below the live count gives no room rather than a negative one.
  const int room = std::max(0, maxParticles - ParticleCount());
  count = std::min(count, room);
  if (count <= 0) return;
  const SceneObject& owner = Owner();
  const Vector3 origin = owner.Position();
  const Quaternion rotation = owner.Rotation();
  for (int i = 0; i < count; ++i) {
    // A direction in the cone: tilt off +Z by up to coneAngle, turned at random about +Z.
    const float tilt = Random::Range(0.0f, coneAngle);
    const float turn = Random::Range(0.0f, 360.0f);
    const Vector3 local = Quaternion::AngleAxis(turn, Vector3::Forward()) *
                          (Quaternion::AngleAxis(tilt, Vector3::Right()) * Vector3::Forward());
    Particle p;
    p.position = origin;
    p.velocity = (rotation * local) * startSpeed;
    p.lifetime = startLifetime;
    p.size = startSize;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0.0f) return;
  for (Particle& p : particles_) {
    p.age += seconds;
    p.position = p.position + p.velocity * seconds;
  }
  // Done before emission, so the dead free their places for new particles in the same step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_ || !emission_ || emissionRate <= 0.0f) {
    // Forgets the fraction, so resuming does not start with an old debt.
    emitDebt_ = 0.0f;
    return;
  }
  // At rate 10 and steps of 0.25 s, the debt of 2.5 emits 2 and keeps 0.5; the next step reaches 3
  // and emits 3.
  emitDebt_ += emissionRate * seconds;
  const float whole = std::floor(emitDebt_);
  emitDebt_ -= whole;
  // Limited before the cast, as a float too large for int has no defined conversion.
  Emit(static_cast<int>(std::min(whole, static_cast<float>(maxParticles))));
}

float ParticleSystem::SizeOf(const Particle& p) const {
  if (endSize < 0.0f) return p.size;
  return p.size + (endSize - p.size) * (1.0f - p.Remaining());
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  Color color = startColor;
  if (fade) color.a *= p.Remaining();
  return color;
}

void ParticleSystem::Clear() {
  particles_.clear();
  emitDebt_ = 0.0f;
}

}  // namespace eng
