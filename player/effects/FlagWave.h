#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderHandle.h"

namespace qJ {

// Waves a flag: each frame the cloth's vertices (its mesh renderer's own copy of the mesh) are
// moved from their rest shape by sine waves that grow away from the pole (local x = 0), its
// normals follow, and a trigger mesh collider takes the new shape so shots pass through it.
// Without a render system (or a mesh to copy) it stays still.
class FlagWave : public eng::Component {
 public:
  float scale = 1.0f;                    // kept for the scenes that set it; the wave ignores it
  float speed = 2.0f;                    // kept for the scenes that set it; the wave ignores it
  std::vector<eng::Vector3> baseHeight;  // the rest shape, copied from the mesh on the first run
  bool useOriginal = true;               // kept for the scenes that set it; the wave ignores it

  template <class S>
  static void Describe(S& s) {
    s.Field("scale", &FlagWave::scale).Field("speed", &FlagWave::speed);
    s.Field("baseHeight", &FlagWave::baseHeight).Field("useOriginal", &FlagWave::useOriginal);
  }

 protected:
  void OnFrame() override;

 public:
  // The cloth at `seconds` into the wave, from its rest shape.
  static std::vector<eng::Vector3> Wave(const std::vector<eng::Vector3>& rest, float seconds);

 private:
  // The mesh renderer's editable copy, made on the first run; false when there can be none.
  bool EnsureMesh();
  void UpdateCollider(const std::vector<eng::Vector3>& vertices);

  eng::MeshHandle mesh_;
  bool meshTried_ = false;
  float elapsed_ = 0.0f;  // game seconds the flag has waved
};

}  // namespace qJ
