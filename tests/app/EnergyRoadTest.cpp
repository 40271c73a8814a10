// Out of energy in a booted game, by taps: the level refuses to start and the energy dialog
// opens on the menus; its refill takes the gold once, fills the energy, and the level then
// starts and plays.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/app/PlayRoad.h"
#include "tests/support/UITestPointer.h"
#include "ui/MainUIManager.h"
#include "ui/UIEnergyState.h"

namespace qJ::test {
namespace {

using mv::ui::UIEnergyState;

TEST_F(PlayRoad, OutOfEnergyTheDialogRefillsItWithGoldAndTheLevelPlays) {
  constexpr int kLevel = 1;
  ASSERT_TRUE(ReachMenus());
  Model().SetEnergy(Row(kLevel).EnergyCost - 1);
  Model().SetGold(50);
  const int price = Database::PMConfig::PMConfigReader::Instance().prop.Energy()->NumCurrency;

  EXPECT_FALSE(TestLevelEntry::Enter(world, kLevel));
  const auto frame = [this] { Step(1, 1.0f / 60.0f, 1.0f / 60.0f); };
  for (int i = 0; i < 4; ++i) frame();
  MainUIManager& menus = MainUIManager::Instance();
  ASSERT_EQ(menus.CurrentStateKey(), MainUIManager::UI_ENERGY);
  EXPECT_EQ(world.SceneName(), "Main");

  eng::UITestPointer pointer(world, frame);
  ASSERT_NE(pointer.Tap(*menus.Owner().FindChild(MainUIManager::UI_ENERGY),
                        UIEnergyState::strBtnRefillEnergy),
            nullptr);
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(Model().Gold(), 50 - price);
  EXPECT_TRUE(Model().IsEnergyFull());
  EXPECT_NE(menus.CurrentStateKey(), MainUIManager::UI_ENERGY);

  const int full = Model().Energy();
  ASSERT_TRUE(EnterLevel(kLevel));
  EXPECT_EQ(Model().Energy(), full - Row(kLevel).EnergyCost);
  EXPECT_EQ(Model().Gold(), 50 - price);
  for (int i = 0; i < 120; ++i) frame();  // two seconds of play
  EXPECT_TRUE(Mission().IsBegin());
  EXPECT_FALSE(Mission().IsFail());
}

}  // namespace
}  // namespace qJ::test
