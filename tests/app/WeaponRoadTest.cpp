// The weapon road by taps on the game as it boots: from the start panel to the weapon screen, a
// rifle bought and equipped, its damage upgraded, and the first level played with it.
#include <gtest/gtest.h>

#include "data/model/GXWeapon.h"
#include "engine/core/World.h"
#include "menu/UILoadingState.h"
#include "menu/UIMainPageState.h"
#include "menu/UIUpgradeState.h"
#include "menu/UIWeaponState.h"
#include "player/weapon/GunParm.h"
#include "player/weapon/PlayerDecor.h"
#include "tests/app/PlayRoad.h"
#include "tests/support/UITestPointer.h"
#include "ui/MainUIManager.h"
#include "ui/WinTopBar.h"

namespace qJ::test {
namespace {

using mv::ui::UIUpgradeState;
using mv::ui::UIWeaponState;
using Type = Database::PMConfig::GunComponentType;

// Drives the menus through taps on named widgets. The pages are children of the menu manager's
// object and are found by their state key.
class WeaponRoad : public PlayRoad {
 protected:
  MainUIManager& Menu() { return MainUIManager::Instance(); }
  // The child is dereferenced unchecked, so the key must name a page that exists under the menu
  // manager.
  eng::SceneObject& Page(const char* key) { return *Menu().Owner().FindChild(key); }
  // Taps a widget of a page and waits for the screen that should then be current.
  void Tap(eng::SceneObject& page, const std::string& path, const std::string& expected) {
    // The pointer is given Step as its way to advance the game. A failed ASSERT in this helper
    // returns from Tap only; the test body carries on with its next line.
    eng::UITestPointer pointer(world, [this] { Step(); });
    ASSERT_NE(pointer.Tap(page, path), nullptr) << path;
    // When the tap should stay on the same screen, as buying does, this holds at once, and the 40
    // frames below are what give the tap time to act.
    ASSERT_TRUE(StepUntil([&] { return Menu().CurrentStateKey() == expected; }, 60)) << expected;
    for (int i = 0; i < 40; ++i) Step();  // past the double-tap window and the transition
  }
};

TEST_F(WeaponRoad, ARifleBoughtAndUpgradedByTapsIsTheOneCarriedIntoTheLevel) {
  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(
      StepUntil([&] { return Menu().CurrentStateKey() == mv::ui::UILoadingState::kKey; }, 300));
  Model().SetUnlockLevelNum(6);  // the rifle's level has been reached
  Model().SetCash(20000);
  Tap(Page(mv::ui::UILoadingState::kKey), mv::ui::UILoadingState::strStart,
      MainUIManager::UI_MAIN_PAGE);
  Tap(Page(MainUIManager::UI_MAIN_PAGE), mv::ui::UIMainPageState::strWeapon, UIWeaponState::kKey);

  UIWeaponState& weapons = *Menu().GetState<UIWeaponState>(UIWeaponState::kKey);
  eng::UITestPointer pointer(world, [this] { Step(); });
  ASSERT_TRUE(CentreWeaponCard(pointer, "Weapon_2"));
  // The price is read once the card is centred, because chooseBean has to be the rifle's row by
  // then.
  const int price = weapons.chooseBean->NumCash;
  Tap(Page(UIWeaponState::kKey), "weapon_buttons/weapon_bucksgems_buy/weapon_buy_back",
      UIWeaponState::kKey);
  EXPECT_EQ(Model().Cash(), 20000 - price);
  EXPECT_EQ(Model().Weapon().MachineGunEuip(), "Weapon_2");

  Tap(Page(UIWeaponState::kKey), UIWeaponState::kUpgradeButton, UIUpgradeState::kKey);
  UIUpgradeState& upgrade = *Menu().GetState<UIUpgradeState>(UIUpgradeState::kKey);
  Tap(Page(UIUpgradeState::kKey), "upgrade_damge/upgrade_damage_back/upgrade_item_back",
      UIUpgradeState::kKey);
  // Read before the purchase: buying raises the rifle to level 2, and the next level's row would
  // then be another one.
  const int upgradePrice = upgrade.NextLevelBean()->NumCash;
  Tap(Page(UIUpgradeState::kKey), UIUpgradeState::kCashBuy, UIUpgradeState::kKey);
  // Both prices must have been taken exactly once, so a tap that bought twice would show here.
  EXPECT_EQ(Model().Cash(), 20000 - price - upgradePrice);
  EXPECT_EQ(Model().Weapon().CurrentLevel("Weapon_2", Type::Damage), 2);
  // Two steps back, from the upgrade screen to the weapons and from there to the main page, each
  // waited for.
  Tap(mv::ui::WinTopBar::Instance()->Owner(), mv::ui::WinTopBar::strBack, UIWeaponState::kKey);
  Tap(mv::ui::WinTopBar::Instance()->Owner(), mv::ui::WinTopBar::strBack,
      MainUIManager::UI_MAIN_PAGE);

  ASSERT_TRUE(EnterLevel(0));
  ASSERT_FALSE(Level().IsBuildFailed()) << Level().BuildFailure();
  bool carried = false;
  for (GunParm* gun : world.FindComponents<GunParm>(true))
    if (gun->stringID == "Weapon_2") {
      carried = true;
      const auto& table = Database::PMConfig::PMConfigReader::Instance();
      // The level 2 damage is scaled as a float and then cut to a whole number, so 45 with a
      // coefficient of 1.5 would give 67.
      EXPECT_EQ(gun->Damage(),
                static_cast<int>(static_cast<float>(table.upgrade.GetDamage("Weapon_2", 2)) *
                                 table.exGlobal.GunDamageCoef()));
    }
  // Without this flag the test would pass when no gun matched, as the damage check sits inside the
  // loop.
  EXPECT_TRUE(carried) << "the bought rifle is in the player's hands";
}

}  // namespace
}  // namespace qJ::test
