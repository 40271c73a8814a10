#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nav/NavBuildSettings.h"

namespace eng {

class NavGeometry;
class NavMesh;
class Resources;

// A map's navmesh baked ahead of play, so the first level on a map loads its mesh instead of
// building it (a build takes most of a second on a phone). Two files side by side, at the map's
// resource path:
//
//   <path>.navmesh.json  the header:
//     { "format": 1,
//       "settings": { "agentHeight": 1.8, ... },       every NavBuildSettings field that shapes
//                                                      the mesh (not the snap box, not the limit)
//       "geometry": { "triangles": 1234, "crc32": "89abcdef" },  what the mesh was built from:
//                                                      GeometryCrc of the map's NavGeometry
//       "tile": { "bytes": 56789, "crc32": "01234567" } }        the tile, before compression
//   <path>.navmesh.bin   the navmesh library's tile data as a zlib stream (little-endian records,
//                        as the library lays them out; its links left empty: loading makes them).
//
// A baked mesh is used only when its format, its settings and its geometry match what the game
// would build from now; anything else (missing, stale, damaged) is refused with an error naming
// the file and the field, and the caller builds the mesh live instead.
class NavBakeFile {
 public:
  static constexpr int kFormat = 1;
  static constexpr const char* kHeaderExtension = ".navmesh.json";
  static constexpr const char* kDataExtension = ".navmesh.bin";
  // No map of ours comes near; a header asking for more is damaged.
  static constexpr std::size_t kMaxTileBytes = 64u << 20;

  // What a baked mesh must have been built from to be used.
  struct Expected {
    NavBuildSettings settings;
    std::uint32_t geometryCrc = 0;
  };

  // The CRC-32 of the geometry's vertices and triangles, as the header stores it.
  static std::uint32_t GeometryCrc(const NavGeometry& geometry);

  // The two files' contents for a mesh built from `geometry` with the mesh's own settings
  // (`data` is empty when zlib fails).
  static void Write(const NavMesh& mesh, const NavGeometry& geometry, std::string& header,
                    std::vector<std::byte>& data);
  // Writes them at `stem` + the two extensions; false, with `error`, when a file cannot be written.
  static bool Save(const std::filesystem::path& stem, const NavMesh& mesh,
                   const NavGeometry& geometry, std::string& error);

  // The mesh the two files hold, or none with `error` ("<file>: <field> ..."); `file` names the
  // header in messages.
  static std::shared_ptr<NavMesh> Read(std::string_view header, std::span<const std::byte> data,
                                       const std::string& file, const Expected& expected,
                                       std::string& error);
  // Reads the baked mesh at the resource path `path` (without extension) of the content.
  static std::shared_ptr<NavMesh> Load(Resources& resources, std::string_view path,
                                       const Expected& expected, std::string& error);
};

}  // namespace eng
