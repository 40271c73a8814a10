#pragma once
#include <array>

#include "engine/core/Handle.h"
#include "engine/physics/WheelCollider.h"

namespace eng {
class Rigidbody;
}  // namespace eng

namespace qJ {

// The engine, six-speed box and wheels of the cars that drive on wheel physics: the engine
// speed read from the driven front wheels, the gear it shifts to, the engine sound's pitch, and
// what goes to the wheels. The cars keep their own ratios, limits and state; this does the sums.
class WheelDrive {
 public:
  static constexpr int kGears = 6;
  using Ratios = std::array<float, kGears>;
  using Wheel = eng::Handle<eng::WheelCollider>;
  static constexpr Ratios kRatios{4.31f, 2.71f, 1.88f, 1.41f, 1.13f, 0.93f};  // first gear first
  static constexpr float kMaxPitch = 2.0f;

  // A car with a six-speed box: its ratios, gear and engine speed, and its shifting limits.
  template <class Car>
  static constexpr bool kGeared = requires(Car& car) {
    car.GearRatio[0] = 1.0f;
    car.CurrentGear = 0;
    car.EngineRPM = car.MaxEngineRPM + car.MinEngineRPM;
  };

  // One step of the car's engine: the engine speed from its front wheels, then the gear.
  template <class Car>
  requires kGeared<Car>
  static void Run(Car& car, const Wheel& frontLeft, const Wheel& frontRight) {
    const float leftRpm = Rpm(frontLeft);
    car.EngineRPM = EngineRpm(car.GearRatio, car.CurrentGear, leftRpm, Rpm(frontRight));
    car.CurrentGear = Shift(car.GearRatio, leftRpm, car.EngineRPM, car.CurrentGear,
                            car.MaxEngineRPM, car.MinEngineRPM);
  }

  // The ratio of `gear`, held inside the box when a template gives a gear it does not have.
  static float Ratio(const Ratios& ratios, int gear);
  // Engine revolutions a minute: the two driven wheels' average times the gear's ratio.
  static float EngineRpm(const Ratios& ratios, int gear, float leftRpm, float rightRpm);
  // The gear for the engine speed: at or above `maxRpm` up (or down) to the lowest gear that
  // keeps `wheelRpm` under it; then, at or below `minRpm`, to the highest gear that lifts it
  // over `minRpm`. `gear` stays when no gear fits.
  static int Shift(const Ratios& ratios, float wheelRpm, float engineRpm, int gear, float maxRpm,
                   float minRpm);
  // 1 at rest, rising with the engine, 2 at its top speed and above.
  static float Pitch(float engineRpm, float maxRpm);

  // The body's centre of mass at `height` in its own frame, x and z kept (none: nothing).
  static void SetCentreHeight(eng::Rigidbody* body, float height);

  // --- the wheels (a missing one is left out) ---
  static float Rpm(const Wheel& wheel) { return wheel ? wheel->Rpm() : 0.0f; }
  // Motor torque and steer angle (degrees) on both front wheels.
  static void Drive(const Wheel& left, const Wheel& right, float torque, float steerDegrees);
  // Brake torque on both rear wheels.
  static void Brake(const Wheel& left, const Wheel& right, float torque);
};

}  // namespace qJ
