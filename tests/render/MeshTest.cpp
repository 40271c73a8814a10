/*
 * Checks the built-in shapes, the recalculation of normals, and mesh files in JSON. The shapes are
 * measured against sizes and volumes known from geometry, then serve as sample data for the
 * normals and for a write and read round trip. Bad files must be refused with a message that gives
 * the source and the field at fault.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/render/MeshFile.h"
#include "engine/render/PrimitiveMeshes.h"

namespace eng {
namespace {

// What a shape should measure. The volume also serves as a check on winding, since a closed shape
// wound inside out would come out negative.
struct ShapeCase {
  PrimitiveShape shape;
  const char* name;
  Vector3 size;    // bounding box
  float volume;    // 0 for open shapes
};

// Volumes follow from a radius of 0.5. The sphere is 4/3 pi r^3 = pi/6. The capsule is 2 tall: a
// middle part of height 1 gives pi/4, and its two half-sphere ends add pi/6. The cylinder of
// height 2 gives pi/2.
const ShapeCase kShapes[] = {
    {PrimitiveShape::Box, "box", {1, 1, 1}, 1.0f},
    {PrimitiveShape::Sphere, "sphere", {1, 1, 1}, math::kPi / 6},
    {PrimitiveShape::Capsule, "capsule", {1, 2, 1}, math::kPi * 0.25f + math::kPi / 6},
    {PrimitiveShape::Cylinder, "cylinder", {1, 2, 1}, math::kPi * 0.5f},
    {PrimitiveShape::Plane, "plane", {10, 0, 10}, 0.0f},
    {PrimitiveShape::Quad, "quad", {1, 1, 0}, 0.0f},
};

// Every triangle must wind clockwise seen from where its normals point, which is what the
// GL renderer's culling keeps; a closed shape wound that way has a positive volume.
TEST(PrimitiveMeshes, ValidWoundOutwardAndSized) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.name);
    const MeshData mesh = PrimitiveMeshes::Build(c.shape);
    // Comes before the loops because they read the first position and follow the indices without
    // checks of their own.
    ASSERT_EQ(mesh.Problem(), "");
    // Starts from a real vertex, not from zero, which would stretch the box to the origin for a
    // mesh lying away from it.
    Vector3 lo = mesh.positions[0], hi = lo;
    for (const Vector3& p : mesh.positions) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    EXPECT_NEAR(hi.x - lo.x, c.size.x, 1e-4f);
    EXPECT_NEAR(hi.y - lo.y, c.size.y, 1e-4f);
    EXPECT_NEAR(hi.z - lo.z, c.size.z, 1e-4f);
    for (const Vector3& n : mesh.normals) EXPECT_NEAR(n.Length(), 1.0f, 1e-4f);
    float volume = 0;
    int inward = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const Vector3 &a = mesh.positions[mesh.indices[i]], &b = mesh.positions[mesh.indices[i + 1]],
                    &d = mesh.positions[mesh.indices[i + 2]];
      // Adds the three corner normals, so on a curved surface the triangle is compared with its
      // average direction and not with that of one corner.
      const Vector3 facing = mesh.normals[mesh.indices[i]] + mesh.normals[mesh.indices[i + 1]] + mesh.normals[mesh.indices[i + 2]];
      // A zero counts as a failure as well, so a triangle with no area is caught along with one
      // facing the wrong way.
      if (Vector3::Dot(Vector3::Cross(b - a, d - a), facing) <= 0) ++inward;
      // Signed volume of the tetrahedron from the origin to this triangle. Over a closed surface
      // the parts outside the shape cancel and the sum is the enclosed volume. For a flat shape
      // through the origin each term is zero.
      volume += Vector3::Dot(a, Vector3::Cross(b, d)) / 6.0f;
    }
    EXPECT_EQ(inward, 0);
    // Flat facets enclose a little less than the true curve, hence the 3 percent. The fixed part
    // keeps a usable tolerance where the expected volume is 0.
    EXPECT_NEAR(volume, c.volume, c.volume * 0.03f + 1e-4f);
  }
}

TEST(PrimitiveMeshes, QuadFacesACameraLookingForwardWithUprightUvs) {
  const MeshData quad = PrimitiveMeshes::Build(PrimitiveShape::Quad);
  for (std::size_t i = 0; i < quad.positions.size(); ++i) {
    // The camera looks along +Z, so a face turned towards it has its normal along -Z.
    EXPECT_EQ(quad.normals[i], Vector3::Back());
    // u grows to the viewer's right (+X), v upwards (+Y).
    EXPECT_FLOAT_EQ(quad.uvs[i].x, quad.positions[i].x + 0.5f);
    EXPECT_FLOAT_EQ(quad.uvs[i].y, quad.positions[i].y + 0.5f);
  }
}

TEST(MeshData, RecalculatedNormalsMatchFlatFaces) {
  MeshData box = PrimitiveMeshes::Build(PrimitiveShape::Box);
  // Copied first, because the next call overwrites the normals in place.
  const std::vector<Vector3> authored = box.normals;
  box.RecalculateNormals();
  for (std::size_t i = 0; i < authored.size(); ++i) EXPECT_NEAR(Vector3::Distance(box.normals[i], authored[i]), 0.0f, 1e-5f);
}

TEST(MeshFile, RoundTripsAndFillsOptionalFields) {
  const MeshData sphere = PrimitiveMeshes::Build(PrimitiveShape::Sphere);
  MeshData read;
  std::string error;
  ASSERT_TRUE(MeshFile::Parse(MeshFile::Write(sphere), "sphere.json", read, error)) << error;
  EXPECT_EQ(read.indices, sphere.indices);
  ASSERT_EQ(read.positions.size(), sphere.positions.size());
  for (std::size_t i = 0; i < read.positions.size(); ++i) {
    // Positions pass through text, so they are compared within a small distance, while the
    // whole-number indices above must match exactly.
    EXPECT_NEAR(Vector3::Distance(read.positions[i], sphere.positions[i]), 0.0f, 1e-6f);
    EXPECT_NEAR(Vector3::Distance(read.normals[i], sphere.normals[i]), 0.0f, 1e-5f);
  }

  // Only positions and indices: normals come from the triangle, uvs are zero.
  ASSERT_TRUE(MeshFile::Parse(R"({"positions": [0,0,0, 0,1,0, 1,0,0], "indices": [0,1,2], "extra": 1})",
                              "tri.json", read, error))
      << error;
  // The mesh read into still held the sphere, so this also shows that old uvs do not linger. The
  // unknown key "extra" is accepted and ignored.
  EXPECT_EQ(read.uvs, std::vector<Vector2>(3));
  // The edges from the first corner are (0,1,0) and (1,0,0), and their cross product is (0,0,-1).
  for (const Vector3& n : read.normals) EXPECT_NEAR(Vector3::Distance(n, Vector3::Back()), 0.0f, 1e-6f);
}

TEST(MeshFile, BadInputNamesFileAndField) {
  struct Case {
    const char* json;
    const char* message;
  };
  // The number in brackets is the place in the flat array, not a vertex: "a" is at [1], the y of
  // the first vertex. 1e300 is a valid JSON number but too large for a float. An index of 5 is
  // whole but past the 3 vertices, so it gets a different message from 2.5 or -1.
  const Case cases[] = {
      {"{ not json", "not valid JSON"},
      {"[1, 2]", "expected an object"},
      {R"({"indices": [0,1,2]})", "field \"positions\" is missing"},
      {R"({"positions": "0 0 0", "indices": [0,1,2]})", "field \"positions\": expected an array"},
      {R"({"positions": [0,0,0, 1,0], "indices": [0,1,2]})", "field \"positions\": 5 numbers is not a multiple of 3"},
      {R"({"positions": [0,"a",0], "indices": [0,0,0]})", "field \"positions\"[1]: expected a number"},
      {R"({"positions": [0,0,1e300], "indices": [0,0,0]})", "field \"positions\"[2]: number out of range"},
      {R"({"positions": [0,0,0, 0,1,0, 1,0,0]})", "field \"indices\" is missing"},
      {R"({"positions": [0,0,0, 0,1,0, 1,0,0], "indices": [0,1,5]})", "field \"indices\"[2]: 5 is out of range (3 vertices)"},
      {R"({"positions": [0,0,0, 0,1,0, 1,0,0], "indices": [0,1,2.5]})", "field \"indices\"[2]: expected a whole number"},
      {R"({"positions": [0,0,0, 0,1,0, 1,0,0], "indices": [0,-1,2]})", "field \"indices\"[1]: expected a whole number"},
      {R"({"positions": [0,0,0, 0,1,0, 1,0,0], "indices": [0,1]})", "field \"indices\": 2 indices is not a whole number"},
      {R"({"positions": [0,0,0, 0,1,0, 1,0,0], "normals": [0,0,1, 0,0,1], "indices": [0,1,2]})",
       "field \"normals\": 2 normals for 3 vertices"},
      {R"({"positions": [0,0,0, 0,1,0, 1,0,0], "uvs": [0,0, 0,1, 1], "indices": [0,1,2]})",
       "field \"uvs\": 5 numbers is not a multiple of 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    MeshData out;
    std::string error;
    EXPECT_FALSE(MeshFile::Parse(c.json, "props/crate.json", out, error));
    // The source name must open the message; the detail checked next may stand anywhere in it.
    EXPECT_EQ(error.rfind("props/crate.json: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace eng
