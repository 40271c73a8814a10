#pragma once

namespace eng {
class SceneObject;
}

namespace qJ {

// The part of the scene-prop loader that the game runs: mesh colliders for props built at run
// time (the level's crates and tanks), so shots hit what the player sees.
class SceneLoader {
 public:
  // Every object of root's tree (root included, inactive ones too) that draws a mesh gets a mesh
  // collider of that mesh, unless it has a collider of its own already. Returns how many.
  static int AddMeshCollider(eng::SceneObject& root);
};

}  // namespace qJ
