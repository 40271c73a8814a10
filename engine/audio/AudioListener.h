#pragma once
#include "engine/core/Component.h"

namespace eng {

// The ears of the world's sound, at its object's world position and rotation (usually the main
// camera's). Of several, the one enabled last hears; see AudioSystem.
class AudioListener : public Component {
 public:
  // Whether this is the listener that hears.
  bool IsActiveListener() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
