// The start panel's, the main page's and the weapon screens' pages as shipped: each holds what
// its screen binds, the buttons stay on screen and apart at a desktop's and at phones' aspect
// ratios, and the main page's offer counts down on the device clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/model/ModelClock.h"
#include "data/tables/BossLevelRewardBean.h"
#include "data/tables/PMConfigReader.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleRegistration.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "framework/scene/MainLoadingHelper.h"
#include "menu/UILevelModeState.h"
#include "menu/UILevelWarnState.h"
#include "menu/UILoadingState.h"
#include "menu/UIMainPageState.h"
#include "menu/UIUpgradeState.h"
#include "menu/UIWeaponState.h"
#include "player/PlayerComponents.h"
#include "tests/menu/MenuScreensFixture.h"
#include "tests/support/UITestPointer.h"
#include "ui/UIEffectManager.h"

namespace mv::ui::test {
namespace {

using qJ::MainUIManager;

TEST_F(MenuScreensTest, EveryMenuPageHoldsItsContract) {
  eng::PageContract bar("UIPage/wintopbar");
  bar.Require<WinTopBar>("");
  for (const char* button :
       {WinTopBar::strBack, WinTopBar::strBtnCash, WinTopBar::strBtnGold, WinTopBar::strBtnEnergy})
    bar.Require<eng::UIBoxCollider>(button);
  for (const char* label : {WinTopBar::strNumCash, WinTopBar::strNumGold, WinTopBar::strNumEnergy})
    bar.Require<eng::UILabel>(label);
  bar.Require(WinTopBar::strIconEnergyPlus);
  for (const char* icon : {"icon_add", "icon_add_1", "icon_buck"})
    bar.Require<eng::UISprite>(std::string(WinTopBar::strVideoAd) + "/" + icon);
  eng::PageContract labels("UIPage/changelabels");
  labels.Require<UIEffectManager>("");
  for (const char* name : {"buck", "gold", "energy"})
    labels.Require<eng::UIAnchor>(name).Require<eng::UILabel>(std::string(name) + "/lb_num");
  for (const eng::PageContract& c :
       {UILoadingState::Contract(), UIMainPageState::Contract(), UILevelModeState::Contract(),
        UILevelWarnState::Contract(), bar, labels})
    EXPECT_EQ(c.CheckTemplate(world.GetResources()), std::vector<std::string>{}) << c.Page();
}

// Screen rectangles of the page's buttons (their hit areas), in pixels.
struct Box {
  std::string name;
  float left, bottom, right, top;
};

class MenuLayout : public MenuScreensTest {
 protected:
  // `shownOnly` leaves out the buttons that are switched off.
  std::vector<Box> Buttons(eng::SceneObject& page, bool shownOnly = false) {
    eng::UITestPointer pointer(world);
    const float scale = static_cast<float>(world.Screen().height) / 720.0f;
    std::vector<Box> boxes;
    for (eng::UIBoxCollider* box : page.GetComponentsInChildren<eng::UIBoxCollider>()) {
      if (shownOnly && !box->Owner().ActiveInHierarchy()) continue;
      const auto at = pointer.ScreenPosition(box->Owner());
      if (!at) continue;
      const float hw = box->size.x * scale / 2, hh = box->size.y * scale / 2;
      boxes.push_back({box->Owner().Name(), at->x - hw, at->y - hh, at->x + hw, at->y + hh});
    }
    return boxes;
  }
  void ExpectOnScreenAndApart(const std::vector<Box>& boxes) {
    const float w = static_cast<float>(world.Screen().width),
                h = static_cast<float>(world.Screen().height);
    for (size_t i = 0; i < boxes.size(); ++i) {
      const Box& a = boxes[i];
      EXPECT_TRUE(a.left >= 0 && a.bottom >= 0 && a.right <= w && a.top <= h)
          << a.name << " leaves the screen";
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const Box& b = boxes[j];
        const bool apart =
            a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
        const bool nested = a.name.rfind("main_lto", 0) == 0 &&
                            b.name.rfind("main_lto", 0) == 0;  // icon on its plate
        EXPECT_TRUE(apart || nested) << a.name << " overlaps " << b.name;
      }
    }
  }
};

TEST_F(MenuLayout, ButtonsStayOnScreenAndApartAtThreeAspectRatios) {
  const struct { int width, height; } sizes[] = {{1280, 720}, {2340, 1080}, {1600, 720}};
  mv::MainLoadingHelper::Instance().isLoadingFinished = true;
  world.Clock().SetFixedUtc(1'710'072'000.0);
  Model().SetLtoStartTimeTicks(Database::ModelClock::kEpochTicks +
                               1'710'072'000LL * Database::ModelClock::kTicksPerSecond);
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    world.Screen().width = size.width;
    world.Screen().height = size.height;
    manager->Last(MainUIManager::UI_LOADING);
    Frames(3);
    ASSERT_EQ(manager->CurrentStateKey(), MainUIManager::UI_LOADING);
    const std::vector<Box> start = Buttons(*manager->Owner().FindChild(MainUIManager::UI_LOADING));
    EXPECT_EQ(start.size(), 4u);
    ExpectOnScreenAndApart(start);
    ASSERT_TRUE(manager->Next(MainUIManager::UI_MAIN_PAGE));
    Frames(3);
    std::vector<Box> main = Buttons(*manager->Owner().FindChild(MainUIManager::UI_MAIN_PAGE));
    EXPECT_EQ(main.size(), 9u);
    for (const Box& b : Buttons(Bar())) main.push_back(b);
    ExpectOnScreenAndApart(main);
  }
}

TEST_F(MenuLayout, TheWeaponScreensButtonsStayOnScreenAndApartAtThreeAspectRatios) {
  eng::RegisterAnimComponents(world.Registry());  // what the preview's models are made of
  eng::RegisterPhysicsComponents(world.Registry());
  eng::RegisterParticleComponents(world.Registry());
  qJ::RegisterPlayerComponents(world.Registry());
  const struct { int width, height; } sizes[] = {{1280, 720}, {2340, 1080}, {1600, 720}};
  mv::MainLoadingHelper::Instance().isLoadingFinished = true;
  Model().SetCash(1000);
  ASSERT_TRUE(manager->Next(MainUIManager::UI_MAIN_PAGE));
  Frames(3);
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    world.Screen().width = size.width;
    world.Screen().height = size.height;
    for (const auto& [key, count] :
         {std::pair{UIWeaponState::kKey, 2u}, std::pair{UIUpgradeState::kKey, 6u}}) {
      SCOPED_TRACE(key);
      ASSERT_TRUE(manager->Next(
          key, {*Database::PMConfig::PMConfigReader::Instance().weapon.GetWeapon("Weapon_4")}));
      Frames(20);
      std::vector<Box> boxes;
      for (const Box& b : Buttons(*manager->Owner().FindChild(key)))
        if (b.name.rfind("weapon_card_", 0) != 0 && b.name != UIWeaponState::kDragGun &&
            b.name != "DragGun")
          boxes.push_back(
              b);  // the carousel runs off both edges; the drag area lies under the page
      EXPECT_EQ(boxes.size(), count);  // upgrade and pack; four components and two prices
      for (const Box& b : Buttons(Bar())) boxes.push_back(b);
      ExpectOnScreenAndApart(boxes);
      manager->Last(MainUIManager::UI_MAIN_PAGE);
      Frames(3);
    }
  }
}

// The rest of the menu's screens and dialogs, each over the main page: their own shown buttons on
// screen and apart (the start panel, the main page, the weapon screens and the level list are
// checked above and in LevelListTest).
TEST_F(MenuLayout, EveryOtherScreensButtonsStayOnScreenAndApartAtThreeAspectRatios) {
  const auto& tables = Database::PMConfig::PMConfigReader::Instance();
  Database::PMConfig::LevelBean boss;
  boss.MissionType = "round";
  const struct {
    const char* key;
    qJ::UIMessages messages;
  } screens[] = {
      {MainUIManager::UI_SETTING, {}},
      {MainUIManager::UI_CURRENCY, {std::string("gold")}},
      {MainUIManager::UI_NOCURRENCY, {std::string("gold"), 120}},
      {MainUIManager::UI_ENERGY, {}},
      {MainUIManager::UI_DAILY_GIFT, {}},
      {MainUIManager::UI_LEVEL_WARN, {tables.level.ListBean()[4], false}},
      {MainUIManager::UI_STORE, {}},
      {MainUIManager::UI_BUY_BOOSTER, {*tables.prop.AllGun()}},
      {MainUIManager::UI_UNLOCK_WEAPON, {*tables.weapon.GetWeapon("Weapon_4")}},
      {MainUIManager::UI_NEW_WEAPON, {*tables.weapon.GetWeapon("Weapon_2")}},
      {MainUIManager::UI_SPIN, {}},
      {MainUIManager::UI_SPECIAL_OFFER, {}},
      {MainUIManager::UI_QUIT, {}},
      {MainUIManager::UI_FREE_TRAIN, {}},
      {MainUIManager::UI_BOSS_REWARD,
       {boss, Database::PMConfig::BossLevelRewardBean{7, 3000, 20, "Booster_Grenade", 2, "Won"}}},
      {MainUIManager::UI_BONUS_199, {}},
      {MainUIManager::UI_VIDEO_REWARD, {std::string("TYPE_ENERGY")}},
      {MainUIManager::UI_INVITE, {}},
      {MainUIManager::UI_DAILY_EVENT, {}},
      // The HUD layout editor is not in this table: its drag copies stand where the HUD's own
      // controls do, and those hit areas overlap (the booster's and the joystick's).
  };
  const struct { int width, height; } sizes[] = {{1280, 720}, {2340, 1080}, {1600, 720}};
  mv::MainLoadingHelper::Instance().isLoadingFinished = true;
  world.Clock().SetFixedUtc(1'710'072'000.0);
  Model().SetCash(12500);
  Model().SetGold(340);
  // Short of full energy and of free trainings: their dialogs stay open.
  Model().SetEnergy(3);
  Model().FreeHPManager().SetRemainNum(0);
  Model().FreeHPManager().SetTimeStampSec(1'710'072'000 - 3661);
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    world.Screen().width = size.width;
    world.Screen().height = size.height;
    for (const auto& screen : screens) {
      SCOPED_TRACE(screen.key);
      manager->Last(MainUIManager::UI_MAIN_PAGE);
      Frames(3);
      ASSERT_TRUE(manager->Next(screen.key, screen.messages));
      Frames(30);  // past the pops
      std::vector<Box> shown;
      for (const Box& b : Buttons(*manager->Owner().FindChild(screen.key), true))
        if (b.right - b.left < size.width && b.top - b.bottom < size.height)
          shown.push_back(b);  // a full-screen backdrop takes the taps beside the dialog
      EXPECT_FALSE(shown.empty());
      ExpectOnScreenAndApart(shown);
    }
  }
}

// The offer started some hours ago on the device clock: the entrance counts down each second the
// page is open and hides itself when the time is up or the start lies ahead.
class OfferCountdown : public MenuScreensTest {
 protected:
  static constexpr std::int64_t kNow = 1'710'072'000;  // 2024-03-10 12:00:00 UTC
  OfferCountdown() { world.Clock().SetFixedUtc(static_cast<double>(kNow)); }
  static std::int64_t TicksAt(std::int64_t utcSeconds) {
    return Database::ModelClock::kEpochTicks + utcSeconds * Database::ModelClock::kTicksPerSecond;
  }
  void OpenMainPage() {
    ASSERT_TRUE(manager->Next(MainUIManager::UI_MAIN_PAGE));
    Frames(3);
  }
  eng::SceneObject& Entrance() { return *manager->Owner().FindChild("mainpanel/main_lto"); }
  std::string Remaining() {
    return Entrance().FindChild("main_lto_time")->GetComponent<eng::UILabel>()->Text();
  }
};

TEST_F(OfferCountdown, CountsDownTheTimeLeftOnceASecond) {
  const std::int64_t left = 30 * 3600 + 5 * 60 + 9;  // of the offer's 48 hours
  Model().SetLtoStartTimeTicks(TicksAt(kNow - (48 * 3600 - left)));
  OpenMainPage();
  EXPECT_TRUE(Entrance().ActiveSelf());
  EXPECT_EQ(Remaining(), "30 H 05 M 09 S");
  world.Clock().AdvanceFixed(1.0);
  Frames(8);  // a second of game time: the controller's clock runs the page's slot
  EXPECT_EQ(Remaining(), "30 H 05 M 08 S");
  EXPECT_EQ(UIMainPageState::SpecialOffer::FormatRemain(100 * 3600 + 61), "100 H 01 M 01 S");
  world.Clock().AdvanceFixed(static_cast<double>(left));
  Frames(8);
  EXPECT_FALSE(Entrance().ActiveSelf());
}

TEST_F(OfferCountdown, AnOfferNotStartedOrStartingAheadHasNoEntrance) {
  for (const std::int64_t start : {std::int64_t{-1}, std::int64_t{-2}, TicksAt(kNow + 3600)}) {
    SCOPED_TRACE(start);
    Model().SetLtoStartTimeTicks(start);
    OpenMainPage();
    EXPECT_FALSE(Entrance().ActiveSelf());
    manager->Last(MainUIManager::UI_LOADING);
    Frames(3);
  }
}

}  // namespace
}  // namespace mv::ui::test
