#pragma once
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "framework/singleton/SingletonBehaviour.h"
#include "level/file/JsonSceneMap.h"

namespace qJ {

// The scene-prop loader, placed in a scene: it reads the level editor's prop map (the text
// resource "Level/scene") and makes its props under one container, by zone and quality. The play
// flow takes its props from the map object instead; of this the game runs only the mesh
// colliders for props built at run time (the level's crates and tanks), so shots hit what the
// player sees.
class SceneLoader : public SingletonBehaviour<SceneLoader> {
 public:
  static constexpr const char* kContainerName = "SceneContainer";

  std::optional<JsonSceneMap> map;               // the parsed prop map, none until first use
  eng::Handle<eng::SceneObject> sceneContainer;  // the parent of the props made

  template <class S>
  static void Describe(S&) {}

  // Every object of root's tree (root included, inactive ones too) that draws a mesh gets a mesh
  // collider of that mesh, unless it has a collider of its own already. Returns how many.
  static int AddMeshCollider(eng::SceneObject& root);

  // The prop map, read on first use; a missing or broken one is logged (file and field) and
  // reads as a map without zones.
  const JsonSceneMap& GetMap();
  // How many props a zone loads at the quality: the props of its loaded layers.
  int GetZoneEntityNum(QualityScene quality, int zoneNo);
  // Makes one prop under the container at its place, rotation and scale; mesh colliders when it
  // takes bullet holes. None, and the next prop goes on, when its template is missing.
  eng::SceneObject* InstantiateEntity(const JsonSceneEntity& entity);
};

}  // namespace qJ
