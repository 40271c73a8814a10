// The car the player drives himself: the input axes steer and drive it on wheel physics.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "player/vehicle/PlayerCar.h"
#include "tests/player/HealthFixture.h"

namespace qJ::test {
namespace {

// The troop carrier's body on its four wheels (its own actor inert here), a floor under it,
// and the player's car controls on it.
class PlayerCarTest : public HealthFixture {
 protected:
  // The floor is one unit thick and centred at -0.5, so its top lies at height 0 under the car.
  // Torque and wheels are assigned before the first step, so the controls never run without them.
  PlayerCarTest() {
    input = &eng::Input::Install(world);
    eng::SceneObject& floor = world.CreateObject("Floor");
    floor.SetPosition({0, -0.5f, 0});
    floor.AddComponent<eng::BoxCollider>().SetSize({400, 1, 400});
    car = &Make("Prefabs/Vehicle/TroopCarrier_1");
    drive = &car->AddComponent<PlayerCar>();
    drive->FrontLeftWheel = car->FindChild("Wheels/FL")->GetComponent<eng::WheelCollider>();
    drive->FrontRightWheel = car->FindChild("Wheels/FR")->GetComponent<eng::WheelCollider>();
    drive->EngineTorque = 3000;  // a heavy car's engine
    body = car->GetComponent<eng::Rigidbody>();
    // Read before any step, because the controls shift the centre of mass once they start and the
    // idle test compares against the unshifted value.
    centreBefore = body->CentreOfMass();
    StepSeconds(1);  // settles on its springs
  }
  void Hold(eng::KeyCode key, float seconds) {
    input->InjectKeyDown(key);
    StepSeconds(seconds);
    input->InjectKeyUp(key);
    // One more frame lets the controls see the key released.
    Step();
  }
  float Forward() const {
    // Projecting onto the car's own forward axis gives a signed speed that stays right after a
    // turn and goes negative in reverse.
    return eng::Vector3::Dot(body->Velocity(), car->Rotation() * eng::Vector3::Forward());
  }

  eng::Input* input = nullptr;
  eng::SceneObject* car = nullptr;
  PlayerCar* drive = nullptr;
  eng::Rigidbody* body = nullptr;
  eng::Vector3 centreBefore;
};

// Idling means no motor torque and a sound pitch of exactly its base, 1. The gear index counts
// from 0. The position check shows that settling on the springs doesn't make the car creep.
TEST_F(PlayerCarTest, AtRestWithNoInputItIdlesInFirstGear) {
  eng::test::ExpectNear(body->CentreOfMass(), centreBefore + PlayerCar::kCentreOfMassShift, 1e-5f);
  EXPECT_NEAR(drive->EngineRPM, 0.0f, 1.0f);
  EXPECT_EQ(drive->CurrentGear, 0);
  EXPECT_NEAR(car->GetComponent<eng::AudioSource>()->Pitch(), 1.0f, 1e-3f);
  EXPECT_EQ(drive->FrontLeftWheel->MotorTorque(), 0.0f);
  EXPECT_NEAR(car->Position().z, 0.0f, 0.05f);
}

TEST_F(PlayerCarTest, TheAxesDriveSteerAndBrakeIt) {
  Hold(eng::KeyCode::W, 3);
  const float fast = Forward();
  EXPECT_GT(fast, 2.0f) << "W drives it forward";
  EXPECT_GT(car->GetComponent<eng::AudioSource>()->Pitch(), 1.0f) << "the engine sound rises";
  EXPECT_NEAR(car->Position().x, 0.0f, 0.3f) << "straight ahead";

  // W stays down with D so that the car keeps rolling; steered wheels alone would not turn it.
  input->InjectKeyDown(eng::KeyCode::W);
  input->InjectKeyDown(eng::KeyCode::D);
  StepSeconds(2);
  // The angle is read while D is still held, after two seconds in which the steering axis can
  // reach its full value.
  EXPECT_NEAR(drive->FrontRightWheel->SteerAngle(), PlayerCar::kSteerDegrees, 1e-3f) << "full lock";
  input->InjectKeyUp(eng::KeyCode::D);
  Step();
  EXPECT_GT(car->EulerAngles().y, 5.0f) << "D turns it to the right";
  // The car set off along +Z, so moving toward +X confirms that it curved to the right.
  EXPECT_GT(car->Position().x, 0.5f);
  input->InjectKeyUp(eng::KeyCode::W);

  // The reference speed is taken after W is released. S has to take off more than one unit per
  // second, but the car needn't be in reverse yet.
  const float before = Forward();
  Hold(eng::KeyCode::S, 1.5f);
  EXPECT_LT(Forward(), before - 1.0f) << "S pulls it back";
}

}  // namespace
}  // namespace qJ::test
