#pragma once
#include <array>

#include "data/config/GlobalConfig.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace eng {
class SceneObject;
}

namespace qJ {

// Builds a soldier's body parts from its skeleton when the soldier is created: a box collider
// and an EnemyColliderReceiver on each part's bone. A bone that is missing leaves its part out.
class EnemyColliderManager : public eng::Component {
 public:
  // One body part: the bone below the soldier's root, its box in the bone's units, its organ.
  struct Part {
    const char* bone;
    eng::Vector3 size;
    eng::Vector3 centre;
    Database::GlobalConfig::BodyOrgan organ;
  };
  static const std::array<Part, 6> kParts;
  static constexpr const char* kHeadBone =
      "enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head";

 protected:
  // Every part, then the head bone as the soldier's line-of-fire point.
  void OnCreate() override;

 public:
  // The object's box collider (added when missing) gets that centre and size.
  static void AddCollider(eng::SceneObject& object, const eng::Vector3& size, const eng::Vector3& centre);
  // The object's receiver (added when missing) belongs to this soldier as that organ.
  void AddReceiver(eng::SceneObject& object, Database::GlobalConfig::BodyOrgan organ);
};

}  // namespace qJ
