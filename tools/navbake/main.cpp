// Bakes the navmesh of each map named on the command line into the content folder:
//   navbake <content folder> <map template>...
// The map is placed in a world with the game's modules, as the play scene places it, and its
// mesh built from the same colliders with the same settings, so the game finds the bake fits.
// The files depend only on the map: baking again without a change writes the same bytes.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameBoot.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/nav/NavBakeFile.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavScene.h"
#include "level/MapNavMesh.h"

namespace {

bool Bake(const std::filesystem::path& content, const std::string& mapName) {
  eng::World world;
  world.GetResources().SetContentRoot(content);
  game::InstallGameModules(world);
  auto map = world.GetResources().Load<eng::TemplateAsset>(mapName);
  if (!map) {
    std::fprintf(stderr, "navbake: the map '%s' does not load\n", mapName.c_str());
    return false;
  }
  const eng::SceneObject& placed = world.Instantiate(map->Root());
  const eng::NavGeometry geometry =
      eng::NavGeometry::FromColliders(placed, qJ::MapNavMesh::LayerMask());
  std::string error;
  const auto mesh = eng::NavMesh::Build(geometry, eng::InstallNavigation(world).Settings(), error);
  if (!mesh || !eng::NavBakeFile::Save(content / mapName, *mesh, geometry, error)) {
    std::fprintf(stderr, "navbake: map '%s': %s\n", mapName.c_str(), error.c_str());
    return false;
  }
  std::printf("navbake: %s: %zu triangles, %d polygons, %zu tile bytes\n", mapName.c_str(),
              geometry.TriangleCount(), mesh->PolygonCount(), mesh->TileData().size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: navbake <content folder> <map template>...\n");
    return 2;
  }
  eng::Log::SetStderrLevel(eng::LogLevel::Warning);
  bool ok = true;
  for (int i = 2; i < argc; ++i) ok = Bake(argv[1], argv[i]) && ok;
  return ok ? 0 : 1;
}
