// Mesh colliders for props built at run time: each drawn part gets the triangles it draws, a
// built-in shape or a mesh file, and shots hit them; parts with a collider keep theirs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderHit.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/MeshRenderer.h"
#include "level/SceneLoader.h"
#include "tests/support/EngineTest.h"

namespace qJ {
namespace {

namespace fs = std::filesystem;

class SceneLoaderTest : public eng::test::EngineTest {
 protected:
  SceneLoaderTest() {
    fs::create_directories(root_ / "Mesh");
    // One quad facing -Z (towards a shot from the origin along +Z), two triangles.
    std::ofstream(root_ / "Mesh" / "Panel.mesh.json")
        << R"({"positions": [-1, -1, 0,  -1, 1, 0,  1, 1, 0,  1, -1, 0], "indices": [0, 1, 2,  0, 2, 3]})";
    world.GetResources().SetContentRoot(root_);
    eng::InstallPhysics(world);
  }
  ~SceneLoaderTest() override { fs::remove_all(root_); }

  eng::SceneObject& Part(eng::SceneObject& parent, const char* name, const char* mesh, float z) {
    eng::SceneObject& part = world.CreateObject(name, &parent);
    part.SetPosition({0.0f, 0.0f, z});
    part.AddComponent<eng::MeshRenderer>().mesh = mesh;
    return part;
  }

 private:
  fs::path root_ = fs::temp_directory_path() / ("scene-loader-" + std::to_string(::getpid()));
};

TEST_F(SceneLoaderTest, DrawnPartsTakeTheirMeshAndShotsHitThem) {
  eng::SceneObject& crate = world.CreateObject("Crate");
  crate.AddComponent<eng::MeshRenderer>().mesh = "box";
  eng::SceneObject& panel = Part(crate, "Panel", "Mesh/Panel", 5.0f);
  eng::SceneObject& lid = Part(crate, "Lid", "box", 9.0f);
  lid.AddComponent<eng::BoxCollider>();
  eng::SceneObject& hidden = Part(crate, "Hidden", "sphere", 12.0f);
  hidden.SetActive(false);
  Part(crate, "Broken", "Mesh/Missing", 20.0f);

  EXPECT_EQ(SceneLoader::AddMeshCollider(crate), 3);  // the crate, the panel, the hidden part
  EXPECT_NE(crate.GetComponent<eng::MeshCollider>(), nullptr);
  ASSERT_NE(panel.GetComponent<eng::MeshCollider>(), nullptr);
  EXPECT_EQ(panel.GetComponent<eng::MeshCollider>()->Indices().size(), 6u);
  EXPECT_EQ(lid.GetComponent<eng::MeshCollider>(), nullptr);
  EXPECT_NE(hidden.GetComponent<eng::MeshCollider>(), nullptr);
  EXPECT_TRUE(LoggedError("Mesh/Missing"));
  EXPECT_EQ(errors.size(), 1u) << errors.back();  // each collider was built whole, once

  crate.SetPosition({0.0f, 10.0f, 0.0f});  // the box out of the way: the ray meets the panel first
  Step();
  eng::ColliderHit hit;
  ASSERT_TRUE(eng::Physics::Raycast({0.0f, 10.0f, 1.0f}, {0.0f, 0.0f, 1.0f}, hit, 100.0f));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

}  // namespace
}  // namespace qJ
