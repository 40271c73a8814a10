// The paying dialogs over a level, on the play scene's shipped pages: the buy-booster dialog
// stops the game while it shows and, closed, goes back to the HUD; a short payment there leads
// through the no-currency dialog to the play scene's own shop.
#include <gtest/gtest.h>

#include "data/model/GXModel.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "level/PlayingUIManager.h"
#include "platform/controller/GXController.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/UITestPointer.h"
#include "ui/UIBuyBoosterState.h"
#include "ui/UINOCurrencyState.h"

namespace mv::ui::test {
namespace {

using qJ::PlayingUIManager;

class PayingInPlay : public ScreenTest {
 protected:
  PayingInPlay() {
    world.SetBuildList({"Main", "Loading"});
    world.RegisterSceneBuilder("Loading", [](eng::World&) {});
    world.LoadScene("Loading");  // the play scene, as SceneManager tells it
    auto screens = world.GetResources().Load<eng::TemplateAsset>("Prefabs/PlayScreens");
    EXPECT_TRUE(screens);
    if (screens) world.Instantiate(screens->Root());
    manager = &PlayingUIManager::Instance();
    Frames();
    Go(PlayingUIManager::UI_PLAYING, {});
  }
  void Go(const char* key, const qJ::UIMessages& messages) {
    ASSERT_TRUE(manager->Next(key, messages)) << key;
    Frames(4);
  }
  eng::SceneObject& Page(const char* key) { return *manager->Owner().FindChild(key); }
  void Tap(const char* key, const char* path) {
    ASSERT_NE(pointer.Tap(Page(key), path), nullptr) << path;
    Frames(4);
  }

  PlayingUIManager* manager = nullptr;
  eng::UITestPointer pointer{world, [this] { Frames(); }};
};

TEST_F(PayingInPlay, TheBuyDialogStopsTheGameAndAShortPaymentLeadsToThePlayScenesShop) {
  const auto& props = Database::PMConfig::PMConfigReader::Instance().prop;
  Database::GXModel& m = *Database::GXController::Instance().model;
  Go(PlayingUIManager::UI_BUY_BOOSTER, {*props.Grenade()});
  EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
  Tap(PlayingUIManager::UI_BUY_BOOSTER, UIBuyBoosterState::strClose);
  EXPECT_EQ(manager->CurrentStateKey(), PlayingUIManager::UI_PLAYING);

  m.SetCash(100);
  const int grenades = m.Props().NumGrenade();
  Go(PlayingUIManager::UI_BUY_BOOSTER, {*props.Grenade()});
  Tap(PlayingUIManager::UI_BUY_BOOSTER, UIBuyBoosterState::strBuy);
  EXPECT_EQ(manager->CurrentStateKey(), PlayingUIManager::UI_NOCURRENCY);
  EXPECT_EQ(m.Cash(), 100);
  EXPECT_EQ(m.Props().NumGrenade(), grenades);
  Tap(PlayingUIManager::UI_NOCURRENCY, UINOCurrencyState::strBuy);
  EXPECT_EQ(manager->CurrentStateKey(), PlayingUIManager::UI_CURRENCY);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace mv::ui::test
