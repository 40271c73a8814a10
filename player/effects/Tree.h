#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace qJ {

// Keeps a flat tree card facing the player: each frame the object takes the camera's turn
// about the vertical axis (its y angle), keeping its own x and z angles. The camera is the
// play scene's scene camera, else the main camera; while there is none it keeps looking.
class Tree : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> player;  // the camera object it turns with

  template <class S>
  static void Describe(S& s) {
    s.Field("player", &Tree::player);
  }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  // The scene camera's object, else the main camera's; none when the scene has neither.
  static eng::SceneObject* FindCamera();
};

}  // namespace qJ
