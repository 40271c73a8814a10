#pragma once
#include <filesystem>

#include "engine/core/Component.h"
#include "level/file/JsonSceneMap.h"

namespace qJ {

// The root of an editor scene's prop map. Its export gathers the zones, layers and props placed
// below it into the prop map and writes it as "scene.txt" for the game's resources.
class SceneMap : public eng::Component {
 public:
  template <class S>
  static void Describe(S&) {}

  // Where the export writes: the data folder's "Resources/Level".
  static std::filesystem::path ScenePath();
  // The prop map of the scene below this object, in hierarchy order.
  JsonSceneMap Build() const;
  // Writes the prop map into `folder` (ScenePath by default); false when it cannot be written.
  bool Export2Json(const std::filesystem::path& folder = ScenePath()) const;
};

}  // namespace qJ
