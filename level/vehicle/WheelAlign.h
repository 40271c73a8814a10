#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/WheelCollider.h"

namespace qJ {

// A car's drawn wheel, turned every frame with its wheel collider: steered with it and rolled
// by its speed. Where the wheel slides sideways it leaves a slip mark, when it has one.
class WheelAlign : public eng::Component {
 public:
  static constexpr float kRpmToDegrees = 6.0f;  // revolutions a minute to degrees a second
  static constexpr float kSlipMark = 1.5f;      // sideways slip (units/s) that leaves a mark

  // --- settings (template) ---
  eng::Handle<eng::WheelCollider> wheelCollider;
  std::string slipTemplate;  // resource path of the mark; none when empty

  // --- state ---
  float rotationValue = 0.0f;  // the wheel's roll so far, degrees

  template <class S>
  static void Describe(S& s) {
    s.Field("wheelCollider", &WheelAlign::wheelCollider)
        .Field("slipTemplate", &WheelAlign::slipTemplate);
  }

 protected:
  void OnFrame() override;
};

}  // namespace qJ
