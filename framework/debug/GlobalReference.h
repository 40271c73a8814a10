#pragma once
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace qJ {

// The play scene's references to the player and its cameras, set in the scene.
class GlobalReference : public SingletonBehaviour<GlobalReference> {
 public:
  eng::Handle<eng::SceneObject> player;        // the player's root object
  eng::Handle<eng::SceneObject> camNormalAim;  // the weapon camera outside aiming
  eng::Handle<eng::SceneObject> camScene;      // the scene camera the player looks through
  eng::Handle<eng::SceneObject> playerLook;    // the point enemies aim at

  template <class S>
  static void Describe(S& s) {
    s.Field("player", &GlobalReference::player);
    s.Field("camNormalAim", &GlobalReference::camNormalAim);
    s.Field("camScene", &GlobalReference::camScene);
    s.Field("playerLook", &GlobalReference::playerLook);
  }
};

}  // namespace qJ
