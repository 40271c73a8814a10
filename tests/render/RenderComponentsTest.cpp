/*
 * Checks how scene objects become the draw list, using a renderer that needs no window.
 * RenderSystem is installed on the world, and a call to Gather turns the cameras, mesh renderers
 * and lights of the moment into a frame. The last test follows a renderer's private mesh from its
 * creation to the removal of its object.
 */
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineTest.h"

namespace eng::test {
namespace {

class RenderComponents : public EngineTest {
 protected:
  // The renderer and the world are given the same screen size, which the projection check below
  // relies on for its centre of (640, 360).
  RenderComponents() {
    RegisterRenderComponents(world.Registry());
    renderer.screenSize = {1280, 720};
    world.Screen() = {1280, 720, 160};
  }
  NullRenderer renderer;
};

TEST_F(RenderComponents, TheDrawListFollowsTheSceneEachFrame) {
  RenderSystem& system = RenderSystem::Install(world, renderer);
  SceneObject& camObject = world.CreateObject("cam");
  camObject.SetTag("MainCamera");
  Camera& cam = camObject.AddComponent<Camera>();
  cam.depth = 1;
  // Created second but with the lower depth, so creation order would give the wrong first camera.
  world.CreateObject("ui-cam").AddComponent<Camera>().depth = -1;
  SceneObject& box = world.CreateObject("box");
  box.SetPosition({0, 0, 10});
  box.SetLayer(3);
  box.AddComponent<MeshRenderer>().color = Color::Red();
  world.CreateObject("sun").AddComponent<Light>();

  const DrawList& frame = system.Gather();
  ASSERT_EQ(frame.cameras.size(), 2u);
  EXPECT_EQ(frame.cameras[0].depth, -1);  // by depth
  ASSERT_EQ(frame.meshes.size(), 1u);
  EXPECT_EQ(frame.meshes[0].layer, 3);
  EXPECT_EQ(frame.meshes[0].material.color, Color::Red());
  EXPECT_TRUE(frame.light.has_value());

  // A disabled renderer or an inactive object draws nothing.
  box.GetComponent<MeshRenderer>()->SetEnabled(false);
  EXPECT_TRUE(system.Gather().meshes.empty());

  // The main camera projects the point it looks at into the middle of the screen.
  EXPECT_EQ(Camera::Main(), &cam);
  // The camera was left at its starting pose, looking along +Z, so the box's position is straight
  // ahead at a depth of 10.
  const Vector3 p = cam.WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(p.x, 640, 1e-2);
  EXPECT_NEAR(p.y, 360, 1e-2);
  EXPECT_NEAR(p.z, 10, 1e-3);
}

TEST_F(RenderComponents, AnUnknownMeshIsReportedOnceAndSkipped) {
  RenderSystem& system = RenderSystem::Install(world, renderer);
  world.CreateObject("odd").AddComponent<MeshRenderer>().mesh = "Mesh/DoesNotExist";
  EXPECT_TRUE(system.Gather().meshes.empty());
  // A second frame with the same bad name must not log again, or a single typo would fill the log.
  system.Gather();
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& e) { return e.find("DoesNotExist") != std::string::npos; }),
            1);
}

TEST_F(RenderComponents, AnEditableMeshIsTheRenderersOwnAndTakesNewVertices) {
  RenderSystem& system = RenderSystem::Install(world, renderer);
  SceneObject& cloth = world.CreateObject("cloth");
  MeshRenderer& r = cloth.AddComponent<MeshRenderer>();
  r.mesh = "quad";
  // Taken while the renderer still uses the common quad, to compare with its own copy and to try
  // forbidden changes on later.
  const MeshHandle shared = system.Gather().meshes.at(0).mesh;

  const MeshHandle own = system.EditableMesh(r);
  ASSERT_TRUE(own);
  EXPECT_NE(own, shared);
  EXPECT_EQ(system.EditableMesh(r), own);  // made once
  EXPECT_EQ(system.Gather().meshes.at(0).mesh, own);

  // Fold the quad along its diagonal: the normals follow the new shape.
  std::vector<Vector3> moved = system.EditableMeshData(own)->positions;
  // Keeps the unfolded positions. Their count fits the quad, so the shared mesh below is refused
  // for being shared and not for a wrong count.
  const std::vector<Vector3> rest = moved;
  // Held by value, since SetVertices is about to change the normals.
  const Vector3 restNormal = system.EditableMeshData(own)->normals[0];
  moved[0].z += 0.5f;
  ASSERT_TRUE(system.SetVertices(own, moved));
  EXPECT_EQ(system.EditableMeshData(own)->positions, moved);
  EXPECT_FALSE(system.EditableMeshData(own)->normals[0] == restNormal);

  // The calls run while this table is being filled, and the loop only looks at their results.
  struct Refusal {
    const char* what;
    bool done;
  } refusals[] = {
      {"a wrong vertex count", system.SetVertices(own, std::vector<Vector3>(rest.size() + 1))},
      {"a shared mesh", system.SetVertices(shared, rest)},
      {"a built-in shape asked to change",
       renderer.UpdateMesh(shared, *system.EditableMeshData(own))},
  };
  for (const auto& c : refusals) EXPECT_FALSE(c.done) << c.what;

  // The object is destroyed and a step is run before the check, after which the old handle must
  // find no data.
  world.Destroy(&cloth);
  Step();
  EXPECT_EQ(system.EditableMeshData(own), nullptr);  // the copy went with its renderer
}

}  // namespace
}  // namespace eng::test
