/*
 * Turns the kParts table into hit areas when the soldier is created: each bone that is found gets
 * a box and a receiver that knows its soldier and organ. The receiver later picks its damage
 * factor by that organ, so a table row decides both where a shot lands and how much it hurts. The
 * head bone then goes to the soldier's ISoldierAI, when both exist.
 */
#include "player/receivers/EnemyColliderManager.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "player/receivers/EnemyColliderReceiver.h"
#include "player/seams/ISoldierAI.h"

namespace qJ {

using Organ = Database::GlobalConfig::BodyOrgan;

// The paths must match the skeleton's names: a bone renamed there but not here loses its part
// without an error.
const std::array<EnemyColliderManager::Part, 6> EnemyColliderManager::kParts{{
    {"enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1", {0.67f, 0.3f, 0.4f}, {0.0f, 0.0f, 0.0f}, Organ::Body},
    {kHeadBone, {0.25f, 0.2f, 0.2f}, {-0.1f, 0.0f, 0.0f}, Organ::Head},
    {"enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 L Thigh", {0.45f, 0.2f, 0.2f}, {-0.3f, 0.0f, 0.0f}, Organ::Limb},
    {"enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 L Thigh/Bip001 L Calf", {0.36f, 0.16f, 0.18f},
     {-0.3f, 0.0f, 0.0f}, Organ::Limb},
    {"enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 R Thigh", {0.45f, 0.2f, 0.2f}, {-0.3f, 0.0f, 0.0f}, Organ::Limb},
    {"enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 R Thigh/Bip001 R Calf", {0.36f, 0.16f, 0.18f},
     {-0.3f, 0.0f, 0.0f}, Organ::Limb},
}};

void EnemyColliderManager::OnCreate() {
  for (const Part& part : kParts) {
    eng::SceneObject* bone = Owner().FindChild(part.bone);
    if (!bone) continue;
    AddCollider(*bone, part.size, part.centre);
    AddReceiver(*bone, part.organ);
  }
  eng::SceneObject* head = Owner().FindChild(kHeadBone);
  auto* soldier = Owner().GetComponent<ISoldierAI>();
  if (head && soldier) soldier->SetLineCastTest(*head);
}

void EnemyColliderManager::AddCollider(eng::SceneObject& object, const eng::Vector3& size, const eng::Vector3& centre) {
  auto& box = object.GetOrAddComponent<eng::BoxCollider>();
  box.SetCentre(centre);
  box.SetSize(size);
}

void EnemyColliderManager::AddReceiver(eng::SceneObject& object, Organ organ) {
  // A receiver already on the bone is reused and its fields overwritten. It finds its EnemyHealth
  // through enemy, so hits do nothing until that is set.
  auto& receiver = object.GetOrAddComponent<EnemyColliderReceiver>();
  receiver.enemy = &Owner();
  receiver.organ = organ;
}

}  // namespace qJ
