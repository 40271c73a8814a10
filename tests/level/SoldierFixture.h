#pragma once
#include <string>
#include <string_view>

#include "engine/anim/AnimRegistration.h"
#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"

namespace qJ::test {

// A soldier's bones as the art contract names them, in the rest pose the soldier clips are made
// for: the model child "enemy" with its biped below, the pelvis turned so that every bone runs
// along its own x. `clipPrefix` picks the clip set ("Enemy_M_assault" or "Enemy_M_RPG"), loaded
// from the game's content onto the animation component of "enemy".
class SoldierFixture {
 public:
  static constexpr const char* kPelvis = "enemy/Bip001/Bip001 Pelvis";
  static constexpr const char* kSpine = "enemy/Bip001/Bip001 Pelvis/Bip001 Spine";
  static constexpr const char* kHead =
      "enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head";
  static constexpr const char* kLThigh = "enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 L Thigh";
  static constexpr const char* kRHand =
      "enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 R Clavicle/Bip001 "
      "R UpperArm/"
      "Bip001 R Forearm/Bip001 R Hand";
  static constexpr const char* kLHand =
      "enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 L Clavicle/Bip001 "
      "L UpperArm/"
      "Bip001 L Forearm/Bip001 L Hand";
  static constexpr const char* kSuffixes[] = {
      "hide_crouch_01", "dead_crouch_01", "shoot_crouch_01", "hit_crouch_01", "aim_crouch_01",
      "aim_stand_01",   "dead_stand_01",  "shoot_stand_01",  "hit_stand_01",  "_walk_01",
      "_run_01",        "_run_02",        "idle_stand_01",   "idle_stand_02", "idle_stand_03"};

  // Builds the soldier's object tree at the origin; add the controller to Root() afterwards.
  SoldierFixture(eng::World& world, std::string_view clipPrefix, std::string_view name = "Soldier")
      : root_(world.CreateObject(std::string(name))) {
    eng::RegisterAnimComponents(world.Registry());
    eng::SceneObject& model = world.CreateObject("enemy", &root_);
    eng::SceneObject& bip = world.CreateObject("Bip001", &model);
    eng::SceneObject& pelvis = Bone(world, bip, "Bip001 Pelvis", {0, 0.95f, 0}, {0, 0, 90});
    eng::SceneObject& spine = Bone(world, pelvis, "Bip001 Spine", {0.1f, 0, 0});
    eng::SceneObject& spine1 = Bone(world, spine, "Bip001 Spine1", {0.2f, 0, 0});
    eng::SceneObject& neck = Bone(world, spine1, "Bip001 Neck", {0.35f, 0, 0});
    Bone(world, neck, "Bip001 Head", {0.15f, 0, 0});
    for (const char* side : {"L", "R"}) {
      const float sign = side[0] == 'L' ? 1.0f : -1.0f;
      const std::string s = std::string("Bip001 ") + side + " ";
      eng::SceneObject& clavicle = Bone(world, neck, s + "Clavicle", {-0.06f, 0.04f * sign, 0});
      eng::SceneObject& upper = Bone(world, clavicle, s + "UpperArm", {0, 0.15f * sign, 0});
      eng::SceneObject& fore = Bone(world, upper, s + "Forearm", {-0.28f, 0, 0});
      eng::SceneObject& hand = Bone(world, fore, s + "Hand", {-0.25f, 0, 0});
      Bone(world, hand, std::string("Dummy002 ") + side, {-0.07f, 0, 0.03f});
      eng::SceneObject& thigh = Bone(world, spine, s + "Thigh", {-0.1f, 0.12f * sign, 0});
      Bone(world, thigh, s + "Calf", {-0.45f, 0, 0});
    }
    animation_ = &model.AddComponent<eng::Animation>();
    for (const char* suffix : kSuffixes)
      animation_->AddClip("Anim/Soldier/" + std::string(clipPrefix) + suffix);
  }

  eng::SceneObject& Root() const { return root_; }
  eng::Animation& Animation() const { return *animation_; }
  eng::SceneObject& Find(const char* path) const { return *root_.FindChild(path); }

 private:
  static eng::SceneObject& Bone(eng::World& world, eng::SceneObject& parent,
                                const std::string& name, const eng::Vector3& position,
                                const eng::Vector3& euler = {}) {
    eng::SceneObject& bone = world.CreateObject(name, &parent);
    bone.SetLocalPosition(position);
    bone.SetLocalEulerAngles(euler);
    return bone;
  }

  eng::SceneObject& root_;
  eng::Animation* animation_ = nullptr;
};

}  // namespace qJ::test
