#pragma once
#include <vector>

namespace eng {
class ParticleSystem;
class SceneObject;
}  // namespace eng

namespace qJ {

// Operations on an object's particle systems: those on the object and on its active children,
// unless said otherwise.
class ParticleHelper {
 public:
  // Sets the emission switch of each system in the list.
  static void SetParticleEmit(const std::vector<eng::ParticleSystem*>& emitters, bool emitter);
  // Sets the emission switch of the object's systems.
  static void SetParticleEmit(eng::SceneObject& obj, bool flag);
  // On: each system emits and plays; off: each stops emitting and stops.
  static void TurnParticles(eng::SceneObject& obj, bool flag);
  // Plays the systems on the object itself, not those of its children.
  static void Play(eng::SceneObject& obj);
};

}  // namespace qJ
