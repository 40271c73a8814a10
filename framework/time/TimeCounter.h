#pragma once
#include <array>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/UISprite.h"
#include "framework/singleton/SingletonBehaviour.h"
#include "framework/time/TimeAcc.h"

namespace qJ {

// The HUD timer's background, placed in the play scene: once the mission's final countdown
// begins it alternates its sprite between two names every half game second.
class TimeCounter : public SingletonBehaviour<TimeCounter> {
 public:
  static constexpr float kBlinkSeconds = 0.5f;

  bool begin = false;  // blinking
  TimeAcc acc{kBlinkSeconds, false};
  std::array<std::string, 2> spriteNames{"time_back", "time_back2"};
  int idx = 1;                        // the name shown next
  eng::Handle<eng::UISprite> sprite;  // on the same object

  template <class S>
  static void Describe(S&) {}

  // Starts the blinking, with the second name first.
  void Begin();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace qJ
