// Baked navmeshes: a mesh written to its two files and read back walks like the one built live,
// and anything that does not fit (damaged, stale, of another format) is refused with the file
// and the field, so the scene builds the mesh live instead of walking a wrong one.
#include <cstdio>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/nav/NavBakeFile.h"
#include "engine/nav/NavGeometry.h"
#include "tests/nav/NavYard.h"
#include "tests/support/TempDir.h"

namespace eng::test {
namespace {

// Bakes the yard once per test: the constructor builds a mesh from the captured geometry and
// writes it to `header` and `data`. Tests then read these back, damage copies of them, or save
// them as content for the scene to find.
class NavBake : public NavYard {
 protected:
  NavBake() {
    std::string error;
    live = NavMesh::Build(geometry, NavBuildSettings{}, error);
    EXPECT_NE(live, nullptr) << error;
    NavBakeFile::Write(*live, geometry, header, data);
  }
  // What a bake must match to be accepted: the build settings and the checksum of the colliders.
  // The settings are the same defaults that the constructor builds with; changing them in one
  // place only would have every bake here refused.
  NavBakeFile::Expected Expected() const {
    return {NavBuildSettings{}, NavBakeFile::GeometryCrc(geometry)};
  }
  std::shared_ptr<NavMesh> Read(const std::string& text, const std::vector<std::byte>& bytes,
                                std::string& error) const {
    // Text and bytes are passed in directly, so the path serves to name the file in errors. The
    // expected messages below depend on it, including those that name the .bin file.
    return NavBakeFile::Read(text, bytes, "Maps/yard.navmesh.json", Expected(), error);
  }
  // Puts the bake in a content folder of its own as "Maps/yard".
  void SaveToContent() {
    folder.Write("Maps/yard.navmesh.json", header);
    // The size is passed along because the data is binary: a string made from the pointer alone
    // would end at the first zero byte.
    folder.Write("Maps/yard.navmesh.bin",
                 std::string(reinterpret_cast<const char*>(data.data()), data.size()));
    world.GetResources().SetContentRoot(folder.Path());
  }
  // The result of FindPath is dropped on purpose: the probe to the unreachable platform still
  // yields corners, and those are compared as well.
  static std::vector<Vector3> Path(const NavMesh& mesh, const Vector3& from, const Vector3& to) {
    std::vector<Vector3> corners;
    mesh.FindPath(from, to, corners);
    return corners;
  }
  bool Warned(const std::string& fragment) const {
    for (const auto& w : warnings)
      if (w.find(fragment) != std::string::npos) return true;
    return false;
  }

  // Captured while the fixture is constructed, so a collider that a test adds later is not in it.
  // It is declared before the members that the constructor fills from it.
  const NavGeometry geometry = NavGeometry::FromColliders(world, 1u << 0);
  std::shared_ptr<NavMesh> live;
  std::string header;
  std::vector<std::byte> data;
  TempDir folder;
};

// Probes across the doorway, along one side and onto the platform no one can reach.
const Vector3 kProbes[][2] = {
    {{-6, 0, -6}, {-6, 0, 6}}, {{8, 0, -8}, {-8, 0, -8}}, {{0, 0, 5}, {-6.5f, 2.5f, 6.5f}}};

TEST_F(NavBake, TheBakedMeshWalksAsTheLiveOneAndIsWhatTheSceneUses) {
  std::string error;
  const auto baked = Read(header, data, error);
  ASSERT_NE(baked, nullptr) << error;
  EXPECT_EQ(baked->PolygonCount(), live->PolygonCount());
  for (const auto& probe : kProbes) {
    // The live path must not be empty, or two failed searches would pass as equal. Corners are
    // compared with a distance of exactly 0, since the baked mesh has to give the very same
    // coordinates.
    const auto want = Path(*live, probe[0], probe[1]), got = Path(*baked, probe[0], probe[1]);
    ASSERT_FALSE(want.empty());
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(Vector3::Distance(got[i], want[i]), 0);
  }
  // The same mesh always gives the same bytes, so baking again leaves the content as it was.
  std::string again;
  std::vector<std::byte> againData;
  // Writes the mesh that was read back, not the live one, so equal bytes also show that nothing
  // was lost in reading.
  NavBakeFile::Write(*baked, geometry, again, againData);
  EXPECT_EQ(again, header);
  EXPECT_EQ(againData, data);

  SaveToContent();
  // The layer mask is the one the fixture's geometry was gathered with, so the checksum can match.
  ASSERT_TRUE(nav.BuildOrReuse("yard", 1u << 0, nullptr, "Maps/yard"));
  // This count is what shows the bake was used: a live build would have the same number of
  // polygons and pass the next check too.
  EXPECT_EQ(nav.BakedCount(), 1);
  EXPECT_EQ(nav.Mesh()->PolygonCount(), live->PolygonCount());
  EXPECT_TRUE(warnings.empty());
  NavAgent& agent = Agent("walker", {-6, 0, -6});
  ASSERT_TRUE(agent.SetDestination({-6, 0, 6}));
  EXPECT_TRUE(StepUntil([&] { return !agent.HasPath(); }, 1200));
  EXPECT_LT(Ground(agent.Owner().Position(), {-6, 0, 6}), 0.01f);
}

TEST_F(NavBake, AMissingOrStaleBakeIsLoggedAndTheMeshBuiltLive) {
  SaveToContent();
  ASSERT_TRUE(nav.BuildOrReuse("elsewhere", 1u << 0, nullptr, "Maps/none"));
  EXPECT_TRUE(Warned("Maps/none.navmesh.json: is missing")) << ::testing::PrintToString(warnings);
  // A crate added to the map since the bake: the bake no longer fits its colliders.
  Box("Crate", {-6, 0.5f, 0}, {1, 1, 1});
  // Still returns true: a refused bake costs a warning and a live build, not the mesh.
  ASSERT_TRUE(nav.BuildOrReuse("yard", 1u << 0, nullptr, "Maps/yard"));
  EXPECT_TRUE(Warned("Maps/yard.navmesh.json: geometry.crc32"))
      << ::testing::PrintToString(warnings);
  EXPECT_EQ(nav.BakedCount(), 0);
  // One live build for the missing bake and one for the stale one.
  EXPECT_EQ(nav.BuildCount(), 2);
  ASSERT_NE(nav.Mesh(), nullptr);
  EXPECT_NE(nav.Mesh()->PolygonCount(), 0);
}

TEST_F(NavBake, DamagedOrForeignFilesAreRefusedNamingTheFileAndField) {
  // Edits a copy of the header at the first match. Text that is not found fails the test, so a
  // change in how the header is written cannot quietly turn a case into an undamaged one.
  const auto replace = [&](const std::string& from, const std::string& to) {
    std::string text = header;
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  // Eight hex digits and the terminator. The header holds the checksum padded in the same way, so
  // 0x1a2b would be looked up as 00001a2b.
  char crc[9];
  std::snprintf(crc, sizeof crc, "%08x", NavBakeFile::GeometryCrc(geometry));
  const std::vector<std::byte> halfData(data.begin(), data.begin() + data.size() / 2);
  const std::vector<std::byte> garbage(data.size(), std::byte{0x5a});
  // Each case damages either the header or the data and leaves the other good, so there is one
  // reason for the refusal. The cellSize case removes the comma too, which keeps the JSON valid
  // and lets the reader get as far as the missing field. The tile.bytes case puts its digits in
  // front of the real number: 5120 would become 999999999995120, which the expected text still
  // matches as a prefix.
  const struct {
    const char* name;
    std::string header;
    std::vector<std::byte> data;
    const char* error;
  } cases[] = {
      {"truncated header", header.substr(0, header.size() / 2), data,
       "Maps/yard.navmesh.json: the header is not JSON"},
      {"garbage header", "\x01\x02 not json", data, "Maps/yard.navmesh.json: the header is not"},
      {"not an object", "[1, 2]", data, "Maps/yard.navmesh.json: the header is not an object"},
      {"other format", replace("\"format\": 1", "\"format\": 2"), data,
       "Maps/yard.navmesh.json: format is 2, this game reads 1"},
      {"other settings", replace("\"agentRadius\": 0.4", "\"agentRadius\": 0.5"), data,
       "Maps/yard.navmesh.json: settings.agentRadius is 0.5"},
      {"setting missing", replace("\"cellSize\": 0.2,", ""), data,
       "Maps/yard.navmesh.json: settings.cellSize is missing"},
      {"setting of a wrong kind", replace("\"vertsPerPoly\": 6", "\"vertsPerPoly\": \"6\""), data,
       "Maps/yard.navmesh.json: settings.vertsPerPoly is string, not an integer"},
      {"other geometry", replace(crc, "00000000"), data,
       "Maps/yard.navmesh.json: geometry.crc32 is 00000000"},
      {"tile too large", replace("\"bytes\": ", "\"bytes\": 99999999999"), data,
       "Maps/yard.navmesh.json: tile.bytes is 99999999999"},
      {"truncated data", header, halfData, "Maps/yard.navmesh.bin: is not a zlib stream"},
      {"garbage data", header, garbage, "Maps/yard.navmesh.bin: is not a zlib stream"},
      {"no data", header, {}, "Maps/yard.navmesh.bin: is not a zlib stream"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(Read(c.header, c.data, error), nullptr) << c.name;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
  }
}

// The tile itself is checked before the navmesh library reads it in place: its counts, its size
// and every index it holds.
TEST_F(NavBake, ACorruptTileIsRefusedBeforeTheLibraryReadsIt) {
  const std::vector<std::byte> tile = live->TileData();
  // Byte offsets of integers in the tile's header, followed by the sizes of the header and of its
  // records. They mirror the library's binary layout and have to change along with it.
  constexpr std::size_t kVersion = 4, kPolygons = 24, kVertices = 28, kLinks = 32;
  constexpr std::size_t kHeaderBytes = 100, kVertexBytes = 12, kPolygonBytes = 32, kLinkBytes = 12;
  // Copies the bytes out instead of casting the pointer, which would break the aliasing rules.
  const auto at = [&](std::size_t offset) {
    int v = 0;
    std::memcpy(&v, tile.data() + offset, sizeof v);
    return v;
  };
  // The first corner of the first polygon (after its link head).
  const std::size_t firstCorner = kHeaderBytes + kVertexBytes * at(kVertices) + 4;
  // The first polygon's count of detail triangles (after the links; its two offsets first).
  const std::size_t firstDetailTriangles = kHeaderBytes + kVertexBytes * at(kVertices) +
                                           kPolygonBytes * at(kPolygons) + kLinkBytes * at(kLinks) +
                                           9;
  // Damages a fresh copy, so cases do not add up. There is no bounds check: offset plus patch must
  // lie within the tile.
  const auto patched = [&](std::size_t offset, std::vector<std::byte> bytes) {
    std::vector<std::byte> t = tile;
    std::memcpy(t.data() + offset, bytes.data(), bytes.size());
    return t;
  };
  // The patch is as wide as the argument's type, so pass an int or a float to replace a four-byte
  // field.
  const auto bytesOf = [](auto v) {
    std::vector<std::byte> b(sizeof v);
    std::memcpy(b.data(), &v, sizeof v);
    return b;
  };
  std::vector<std::byte> longer = tile;
  // Four extra zero bytes: the size must equal what the header's counts add up to, not merely
  // reach it.
  longer.resize(tile.size() + 4);
  // Most cases change a single field, and the expected text tells which check caught it. The
  // corner patch sets both bytes to 0xff, giving index 65535 in either byte order. The 3e30 goes
  // right after the header, into the first coordinate of the first vertex.
  const struct {
    const char* name;
    std::vector<std::byte> tile;
    const char* error;
  } cases[] = {
      {"empty", {}, "shorter than its header"},
      {"short", std::vector<std::byte>(tile.begin(), tile.begin() + 40), "shorter than its header"},
      {"truncated", std::vector<std::byte>(tile.begin(), tile.end() - 8), "its header counts"},
      {"longer", longer, "its header counts"},
      {"garbage", std::vector<std::byte>(tile.size(), std::byte{0x77}), "magic"},
      {"other version", patched(kVersion, bytesOf(99)), "version is 99"},
      {"negative count", patched(kPolygons, bytesOf(-1)), "out of range"},
      {"more corners than bytes", patched(kVertices, bytesOf(at(kVertices) + 1)),
       "its header counts"},
      {"polygons without detail", patched(kPolygons, bytesOf(at(kPolygons) + 1)),
       "detail meshes do not match"},
      {"corner outside", patched(firstCorner, {std::byte{0xff}, std::byte{0xff}}),
       "has a corner outside the tile"},
      {"corner far away", patched(kHeaderBytes, bytesOf(3e30f)), "lies beyond any map"},
      {"polygon without detail", patched(firstDetailTriangles, {std::byte{0}}),
       "no edge on the polygon's rim"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(NavMesh::FromTile(c.tile.data(), c.tile.size(), NavBuildSettings{}, error), nullptr)
        << c.name;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
  }
  std::string error;
  // The undamaged tile passes through the same call, so the refusals above come from the damage
  // and not from the way the tile is handed over.
  EXPECT_NE(NavMesh::FromTile(tile.data(), tile.size(), NavBuildSettings{}, error), nullptr)
      << error;
}

}  // namespace
}  // namespace eng::test
