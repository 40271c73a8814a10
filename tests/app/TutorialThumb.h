// A new player's thumbs through the first level's tutorial, on the real HUD: a look drag, the
// joystick held forward, a shot, then the grenade taken and thrown. Shared by the road tests that
// meet the tutorial, from its own test to the road from a first start.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "player/weapon/PlayerDecor.h"
#include "tests/app/HudThumb.h"
#include "tests/support/UITestPointer.h"
#include "ui/PlayingTutorialManager.h"
#include "ui/UIPlayingState.h"

namespace qJ::test {

class TutorialThumb {
 public:
  using StepUntil = std::function<bool(const std::function<bool()>&, int)>;
  TutorialThumb(eng::UITestPointer& pointer, std::function<void(int)> step, StepUntil stepUntil)
      : pointer(pointer), step(std::move(step)), stepUntil(std::move(stepUntil)) {}

  static mv::ui::PlayingTutorialManager& Tutorial() {
    return *mv::ui::PlayingTutorialManager::Instance();
  }

  // Plays the first level's steps from the first to the end; `reached(step)` runs as each step
  // is reached, for the checks a caller makes on the way.
  void PlayFirstLevel(const std::function<void(int)>& reached = [](int) {}) {
    using mv::ui::UIPlayingState;
    eng::SceneObject& hud = HudThumb::Hud();
    ASSERT_EQ(Tutorial().step, 0);

    // A look around, to the right and back, until the drag adds up.
    for (float across = 400.0f; Tutorial().step == 0 && std::fabs(across) < 1000.0f;
         across *= -1.25f)
      pointer.Drag(hud, UIPlayingState::kDragArea, {across, 0}, 8);
    ASSERT_EQ(Tutorial().step, 1) << "the look drag";
    reached(1);

    ASSERT_TRUE(pointer.Press(hud, UIPlayingState::kJoystickRing));
    pointer.MoveBy({0, 60});  // held forward until the walk adds up
    stepUntil([] { return Tutorial().step != 1; }, 600);
    pointer.Release();
    ASSERT_EQ(Tutorial().step, 2) << "the joystick";

    ASSERT_TRUE(pointer.Press(hud, UIPlayingState::kShootButton));
    step(15);
    pointer.Release();
    ASSERT_EQ(Tutorial().step, 3) << "a shot";
    step(4 * 60 + 2);  // the step's own seconds
    ASSERT_EQ(Tutorial().step, 4);
    reached(4);

    pointer.Tap(hud,
                std::string(UIPlayingState::kGrenadeRoot) + "/" + UIPlayingState::kBoosterButton);
    ASSERT_EQ(Tutorial().step, 5) << "the grenade in hand";
    reached(5);
    ASSERT_TRUE(stepUntil([] { return !PlayerDecor::Instance()->IsSwitching(); }, 600));
    ASSERT_TRUE(pointer.Press(hud, UIPlayingState::kShootButton));
    step(30);
    pointer.Release();
    ASSERT_TRUE(stepUntil([] { return Tutorial().step == 6; }, 600)) << "the grenade thrown";
    step(3 * 60 + 2);
    ASSERT_EQ(Tutorial().step, 7);
    ASSERT_FALSE(Tutorial().isTutoring);
  }

 private:
  eng::UITestPointer& pointer;
  std::function<void(int)> step;
  StepUntil stepUntil;
};

}  // namespace qJ::test
