#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Math.h"
#include "engine/render/CameraMath.h"

namespace eng {
namespace {

constexpr Vector2 kScreen{800, 600};

void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

// Edges of the view are found from the field of view alone, independent of any matrix.
TEST(CameraMath, PerspectiveMapsFrustumEdgesToScreenEdges) {
  CameraView camera;  // at the origin looking down +Z, 60 degrees
  const float t = std::tan(30.0f * math::kDeg2Rad), aspect = kScreen.x / kScreen.y;
  struct Case {
    Vector3 world, screen;
  };
  const Case cases[] = {
      {{0, 0, 10}, {400, 300, 10}},
      {{t * aspect * 10, 0, 10}, {800, 300, 10}},
      {{-t * aspect * 4, 0, 4}, {0, 300, 4}},
      {{0, t * 10, 10}, {400, 600, 10}},
      {{0, -t * 5, 5}, {400, 0, 5}},
      {{t * aspect * 20, t * 40, 20}, {800, 900, 20}},  // off screen: not clipped
  };
  for (const Case& c : cases) ExpectNear(CameraMath::WorldToScreen(camera, kScreen, c.world), c.screen);
  // Behind the camera the depth is negative, so callers can tell.
  EXPECT_LT(CameraMath::WorldToScreen(camera, kScreen, {0, 0, -5}).z, 0.0f);
}

TEST(CameraMath, PosedCameraAndViewport) {
  CameraView camera;
  camera.position = {1, 2, 3};
  camera.rotation = Quaternion::Euler(10, 30, 0);
  const Vector3 ahead = camera.position + camera.rotation * Vector3{0, 0, 7};
  ExpectNear(CameraMath::WorldToScreen(camera, kScreen, ahead), {400, 300, 7});

  // A viewport in the bottom-right quarter: the centre of view lands at its centre, and the
  // aspect is the viewport's own.
  camera.viewport = {0.5f, 0.0f, 0.5f, 0.5f};
  ExpectNear(CameraMath::WorldToScreen(camera, kScreen, ahead), {600, 150, 7});
  const float t = std::tan(30.0f * math::kDeg2Rad);
  const Vector3 rightEdge = camera.position + camera.rotation * Vector3{t * (400.0f / 300.0f) * 7, 0, 7};
  ExpectNear(CameraMath::WorldToScreen(camera, kScreen, rightEdge), {800, 150, 7});
}

TEST(CameraMath, OrthographicUsesHalfHeight) {
  CameraView camera;
  camera.orthographic = true;
  camera.orthographicSize = 5;
  camera.nearPlane = -10;
  camera.farPlane = 10;
  const float aspect = kScreen.x / kScreen.y;
  ExpectNear(CameraMath::WorldToScreen(camera, kScreen, {5 * aspect, 5, 2}), {800, 600, 2});
  ExpectNear(CameraMath::WorldToScreen(camera, kScreen, {0, -5, -3}), {400, 0, -3});
}

TEST(CameraMath, ScreenToWorldInvertsWorldToScreen) {
  CameraView perspective;
  perspective.position = {-3, 1, 2};
  perspective.rotation = Quaternion::Euler(-20, 200, 5);
  CameraView ortho = perspective;
  ortho.orthographic = true;
  ortho.orthographicSize = 3;
  CameraView inset = perspective;
  inset.viewport = {0.25f, 0.1f, 0.5f, 0.6f};
  const Vector3 points[] = {{0, 0, 1}, {400, 300, 5}, {800, 600, 50}, {-100, 700, 2.5f}, {123, 45, 300}};
  for (const CameraView* camera : {&perspective, &ortho, &inset}) {
    for (const Vector3& p : points) {
      const Vector3 world = CameraMath::ScreenToWorld(*camera, kScreen, p);
      ExpectNear(CameraMath::WorldToScreen(*camera, kScreen, world), p, 2e-2f);
    }
  }
  // The depth is the distance along the view axis.
  const Vector3 world = CameraMath::ScreenToWorld(perspective, kScreen, {400, 300, 6});
  EXPECT_NEAR(Vector3::Distance(world, perspective.position), 6.0f, 1e-3f);
}

TEST(CameraMath, ViewportIsClampedToTheScreen) {
  CameraView camera;
  camera.viewport = {-0.5f, 0.5f, 1.0f, 1.0f};
  EXPECT_EQ(CameraMath::PixelRect(camera, kScreen), (ScreenRect{0, 300, 400, 300}));
  camera.viewport = {2, 2, 1, 1};
  EXPECT_EQ(CameraMath::PixelRect(camera, kScreen).width, 0.0f);
  EXPECT_EQ(CameraMath::Aspect(camera, kScreen), 1.0f);  // an empty view still projects
}

}  // namespace
}  // namespace eng
