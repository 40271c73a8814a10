// A new player's first start (an empty data folder) led through the menu tutorial by taps on its
// copies of the real buttons: into the first level and through its own tutorial on the HUD, back
// to the mission list, the rifle's damage upgraded, the next mission, the store's free training,
// the weapon screen's pistol, the next mission again, and the main page's offer step, whose
// opening of the limited-time offer ends it. Each real effect (the upgrade's price and level,
// each level's energy, the free training) happens once.
#include <gtest/gtest.h>

#include "tests/app/MenuTutorialRoad.h"

namespace qJ::test {
namespace {

TEST_F(MenuTutorialRoad, AFirstStartIsLedThroughTheMenusByTapsOnTheCopies) {
  ASSERT_NO_FATAL_FAILURE(PlayTheTutorial());
}

}  // namespace
}  // namespace qJ::test
