#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace mv {

// The start scene's one component: one frame after launch it asks for the menu scene.
class GameLaunch : public eng::Component {
 public:
  void OnUpdateComplete();

 protected:
  void OnFirstFrame() override;

 private:
  eng::Routine LaunchC();
};

}  // namespace mv
