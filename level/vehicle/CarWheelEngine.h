#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace qJ {

// Holds a car's four wheel objects ("wheel_01" to "wheel_04" below it) and a running switch, for
// a scene that wants to turn them; no level code drives it.
class CarWheelEngine : public eng::Component {
 public:
  static constexpr int kWheels = 4;
  std::array<eng::Handle<eng::SceneObject>, kWheels> wheels;  // found at the first frame
  bool isRun = true;

  template <class S>
  static void Describe(S& s) {
    s.Field("isRun", &CarWheelEngine::isRun);
  }

  void Run() { isRun = true; }
  void StopRun() { isRun = false; }

 protected:
  void OnFirstFrame() override;
};

}  // namespace qJ
