/*
 * Checks the engine's rotation, matrix, color and angle helpers against results that can be worked
 * out by hand. Most rotation checks turn a known axis and compare the resulting vector, so they do
 * not depend on how the quaternion stores its parts. Each test builds its own values and shares no
 * state.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"

namespace eng {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Quaternion, YawTurnsForwardToRight) {
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
  // Pitching down by a positive X angle looks below the horizon.
  EXPECT_LT((Quaternion::Euler(30, 0, 0) * Vector3::Forward()).y, 0.0f);
}

TEST(Quaternion, EulerRoundTripsInto0To360) {
  const Vector3 cases[] = {{10, 20, 30}, {350, 10, 0}, {0, 270, 45}, {80, 190, 300}};
  for (const Vector3& e : cases) {
    // The tolerance is wider than the default because these components are degrees that went
    // through a quaternion and back.
    ExpectNear(Quaternion::Euler(e).EulerAngles(), e, 1e-2f);
  }
  ExpectNear(Quaternion::Euler(-10, -90, 0).EulerAngles(), {350, 270, 0}, 1e-2f);
}

TEST(Quaternion, LookAndFromToRotations) {
  const Vector3 dir = Vector3{1, 1, 1}.Normalized();
  ExpectNear(Quaternion::LookRotation(dir) * Vector3::Forward(), dir);
  ExpectNear(Quaternion::FromToRotation(Vector3::Up(), dir) * Vector3::Up(), dir);
  // Looking straight up must not produce NaNs.
  const Vector3 up = Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward();
  ExpectNear(up, Vector3::Up());
}

TEST(Matrix4, TrsInverseAndProjection) {
  const Matrix4 m = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  // Scaling comes first, then rotation, then translation: (0, 0, 1) grows to (0, 0, 2), the 90
  // degree yaw turns it to (2, 0, 0), and adding (1, 2, 3) gives (3, 2, 3).
  ExpectNear(m.MultiplyPoint({0, 0, 1}), {3, 2, 3});
  ExpectNear(m.Inverse().MultiplyPoint({3, 2, 3}), {0, 0, 1});
  const Matrix4 p = Matrix4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, 10}).x, 0.0f, 1e-5f);
  EXPECT_GT(p.MultiplyPoint({1, 0, 10}).x, 0.0f);
}

TEST(Color, FromHex) {
  EXPECT_EQ(Color::FromHex("ff0000"), Color::Red());
  // The result converts to false unless the text parses, so four digits or a non-hex letter yield
  // no color.
  EXPECT_FALSE(Color::FromHex("ff00"));
  EXPECT_FALSE(Color::FromHex("gg0000"));
  EXPECT_NEAR(Color::FromHex("00000080")->a, 128.0f / 255.0f, 1e-6f);
}

TEST(Math, AngleHelpers) {
  EXPECT_FLOAT_EQ(math::Repeat360(-90), 270);
  EXPECT_FLOAT_EQ(math::Repeat360(720), 0);
  // The signed shorter way from the first angle to the second, across the 0/360 seam.
  EXPECT_FLOAT_EQ(math::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(math::DeltaAngle(10, 350), -20);
}

}  // namespace
}  // namespace eng
