/*
 * Holds handles to the parts of a plane model and passes each of them by name to a describer.
 * Three lists start empty and can take whatever number of parts a model has, while the gun and
 * missile points start with a fixed number of slots.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace qJ {

// The parts of a plane model, gathered in one place for whatever animates or arms it: rotors,
// colliders, gun and missile points and their glints. It does nothing by itself.
class ModelPlaneUnit : public eng::Component {
 public:
  static constexpr int GUN_COUNT = 5;
  static constexpr int MISSILE_COUNT = 7;
  using Objects = std::vector<eng::Handle<eng::SceneObject>>;

  // This list and the next two start empty, so a loop over them must go by size() and not by a
  // constant.
  Objects screwVerList;
  Objects screwHorList;
  Objects planeColliderList;
  // The parentheses choose the vector's size constructor: five default handles at indices 0 to 4.
  // A slot that is not filled still keeps its index, so test the handle before using it.
  Objects bulletShotArray = Objects(GUN_COUNT);
  Objects missileShotArray = Objects(MISSILE_COUNT);
  eng::Handle<eng::SceneObject> planeBobySelf;
  eng::Handle<eng::SceneObject> planeSwingSelf;
  eng::Handle<eng::SceneObject> planeBodyObj;
  eng::Handle<eng::SceneObject> bulletShineLeft;
  eng::Handle<eng::SceneObject> bulletShineRight;
  eng::Handle<eng::SceneObject> bulletShineFront;
  eng::Handle<eng::SceneObject> missileShineLeft;
  eng::Handle<eng::SceneObject> bigMissileShineLeft;
  eng::Handle<eng::SceneObject> bigMissileShineRight;
  eng::Handle<eng::SceneObject> bigMissileSmoke;

  template <class S>
  static void Describe(S& s) {
    // A new member needs its own Field call here, or the describer never learns of it. The strings
    // match the members' spelling, so renaming one also affects data kept under the old string.
    s.Field("screwVerList", &ModelPlaneUnit::screwVerList)
        .Field("screwHorList", &ModelPlaneUnit::screwHorList)
        .Field("planeColliderList", &ModelPlaneUnit::planeColliderList)
        .Field("bulletShotArray", &ModelPlaneUnit::bulletShotArray)
        .Field("missileShotArray", &ModelPlaneUnit::missileShotArray)
        .Field("planeBobySelf", &ModelPlaneUnit::planeBobySelf)
        .Field("planeSwingSelf", &ModelPlaneUnit::planeSwingSelf)
        .Field("planeBodyObj", &ModelPlaneUnit::planeBodyObj)
        .Field("bulletShineLeft", &ModelPlaneUnit::bulletShineLeft)
        .Field("bulletShineRight", &ModelPlaneUnit::bulletShineRight)
        .Field("bulletShineFront", &ModelPlaneUnit::bulletShineFront)
        .Field("missileShineLeft", &ModelPlaneUnit::missileShineLeft)
        .Field("bigMissileShineLeft", &ModelPlaneUnit::bigMissileShineLeft)
        .Field("bigMissileShineRight", &ModelPlaneUnit::bigMissileShineRight)
        .Field("bigMissileSmoke", &ModelPlaneUnit::bigMissileSmoke);
  }
};

}  // namespace qJ
