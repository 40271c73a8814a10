// The play scene's screen manager on the game's own pages: the nine screens it builds and
// prepares, the moves between them, and each page against what its screen binds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UILabel.h"
#include "framework/ui/IUIManager.h"
#include "level/PlayingUIManager.h"
#include "platform/controller/GXController.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/QuietUIHelper.h"  // beside the UI-state manager's interface: no clash
#include "ui/AbsDialogState.h"
#include "ui/AbsPanelState.h"
#include "ui/PlayingTutorialManager.h"
#include "ui/UIBuyBoosterState.h"
#include "ui/UICurrencyState.h"
#include "ui/UICustomizeHudState.h"
#include "ui/UIEffectManager.h"
#include "ui/UIEnergyState.h"
#include "ui/UINOCurrencyState.h"
#include "ui/UIPauseState.h"
#include "ui/UIPlayingState.h"
#include "ui/UIRateState.h"
#include "ui/UIWinLoseState.h"
#include "ui/WinTopBar.h"

namespace mv::ui::test {
namespace {

using qJ::PlayingUIManager;

class PlayScreens : public ScreenTest {
 protected:
  PlayScreens() {
    InstallTopBar();
    auto screens = world.GetResources().Load<eng::TemplateAsset>("Prefabs/PlayScreens");
    EXPECT_TRUE(screens);
    if (screens) world.Instantiate(screens->Root());
    manager = &PlayingUIManager::Instance();
    Frames();  // the manager's first frame
  }
  eng::SceneObject& PanelOf(const std::string& key) { return *manager->Owner().FindChild(key); }
  std::string Shown() {
    std::string out;
    for (const PlayingUIManager::Screen& s : PlayingUIManager::Screens())
      if (PanelOf(s.key).ActiveSelf()) out.append(out.empty() ? "" : " ").append(s.key);
    return out;
  }
  void Go(const std::string& key) {
    EXPECT_TRUE(manager->Next(key)) << key;
    Frames(2);
  }

  PlayingUIManager* manager = nullptr;
};

TEST_F(PlayScreens, TheFirstFrameBuildsEveryScreenHiddenWithNoneCurrent) {
  std::vector<std::string> keys;
  for (const PlayingUIManager::Screen& s : PlayingUIManager::Screens()) {
    SCOPED_TRACE(s.key);
    keys.emplace_back(s.key);
    auto* screen = manager->GetState<AbsBrumbleGameUIState>(s.key);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->IsDialog(), s.isDialog);
    EXPECT_EQ(screen->hasTopBar, s.hasTopBar);
    EXPECT_FALSE(PanelOf(s.key).ActiveSelf());
  }
  EXPECT_EQ(manager->Order(), keys);
  EXPECT_EQ(keys, (std::vector<std::string>{"winlosepanel", "buyboosterpanel", "pausepanel",
                                            "gameplaypanel", "energypanel", "nocurrencypanel",
                                            "currencyspanel", "customizehudpanel", "ratepanel"}));
  EXPECT_EQ(manager->CurrentState(), nullptr);
  EXPECT_EQ(journal.Take(), std::vector<std::string>{"topbar close"});
  EXPECT_EQ(tutorials->playingHidden, 1);
  EXPECT_TRUE(errors.empty()) << errors.front();

  world.SetService<qJ::IInLevelUIHelper>(std::make_shared<qJ::QuietUIHelper>());
  EXPECT_EQ(world.GetService<qJ::IUIManager>(), nullptr);
}

TEST_F(PlayScreens, TheHudOpensThenDialogsOverItAndPanelsInsteadOfIt) {
  Go(PlayingUIManager::UI_PLAYING);
  EXPECT_EQ(Shown(), "gameplaypanel");
  // A failed energy payment during play shows the energy dialog over the HUD; back closes it.
  Database::GXController::Instance().model->SetEnergy(0);  // a full energy closes it at once
  Go(PlayingUIManager::UI_ENERGY);
  EXPECT_EQ(Shown(), "gameplaypanel energypanel");
  manager->Last();
  Frames(2);
  EXPECT_EQ(Shown(), "gameplaypanel");
  EXPECT_EQ(manager->CurrentStateKey(), PlayingUIManager::UI_PLAYING);
  Go(PlayingUIManager::UI_PAUSE);
  EXPECT_EQ(Shown(), "pausepanel");
  manager->Last();
  Frames(2);
  EXPECT_EQ(Shown(), "gameplaypanel");
  // The shop is the one play screen with the top bar.
  journal.Take();
  Go(PlayingUIManager::UI_CURRENCY);
  Go(PlayingUIManager::UI_WIN_LOSE);
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"topbar show", "topbar close"}));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// What every play screen binds on its page: a built screen's own contract; for the others a
// root named by its key with a panel, and the background and title that players see until the
// screen's own widgets arrive.
eng::PageContract ContractOf(const PlayingUIManager::Screen& screen) {
  const std::string key = screen.key;
  if (key == PlayingUIManager::UI_PAUSE) return UIPauseState::Contract();
  if (key == PlayingUIManager::UI_RATE) return UIRateState::Contract();
  if (key == PlayingUIManager::UI_WIN_LOSE) return UIWinLoseState::Contract();
  if (key == PlayingUIManager::UI_BUY_BOOSTER) return UIBuyBoosterState::Contract();
  if (key == PlayingUIManager::UI_NOCURRENCY) return UINOCurrencyState::Contract();
  if (key == PlayingUIManager::UI_ENERGY) return UIEnergyState::Contract();
  if (key == PlayingUIManager::UI_CURRENCY) return UICurrencyState::Contract();
  if (key == PlayingUIManager::UI_PLAYING) return UIPlayingState::Contract();
  if (key == PlayingUIManager::UI_CUSTOMIZE_HUD) return UICustomizeHudState::Contract();
  eng::PageContract c(std::string("UIPage/") + screen.key);
  c.Require<eng::UIPanel>("");
  if (screen.isDialog)
    c.Require<eng::UISprite>("bg").Require<eng::UIBoxCollider>("bg").Require<eng::UILabel>(
        "window/title");
  else
    c.Require<eng::UILabel>("title");
  return c;
}

// The play scene has its own currency bar and change labels: closed and hidden at the start, the
// bar shown by the currency shop, and a change floating its label over it.
TEST_F(ScreenTest, ThePlaySceneHasItsOwnTopBarAndChangeLabels) {
  auto screens = world.GetResources().Load<eng::TemplateAsset>("Prefabs/PlayScreens");
  ASSERT_TRUE(screens);
  world.Instantiate(screens->Root());
  PlayingUIManager& manager = PlayingUIManager::Instance();
  Frames();
  ASSERT_NE(WinTopBar::Instance(), nullptr);
  ASSERT_NE(UIEffectManager::Instance(), nullptr);
  eng::SceneObject& bar = WinTopBar::Instance()->Owner();
  eng::SceneObject& gold = UIEffectManager::Instance()->anchorGold->Owner();
  EXPECT_EQ(bar.Root().Name(), manager.Owner().Name());
  EXPECT_FALSE(bar.ActiveSelf());
  EXPECT_FALSE(gold.ActiveSelf());

  ASSERT_TRUE(manager.Next(PlayingUIManager::UI_CURRENCY));
  Frames(2);
  EXPECT_TRUE(bar.ActiveSelf());
  ASSERT_TRUE(Database::GXController::Instance().ChangeGold(5));
  Frames();
  EXPECT_TRUE(gold.ActiveSelf());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ScreenTest, EveryPlayScreenPageHoldsItsContract) {
  for (const PlayingUIManager::Screen& screen : PlayingUIManager::Screens()) {
    const eng::PageContract contract = ContractOf(screen);
    EXPECT_EQ(contract.CheckTemplate(world.GetResources()), std::vector<std::string>{});
    auto page = world.GetResources().Load<eng::TemplateAsset>(contract.Page());
    ASSERT_TRUE(page) << contract.Page();
    EXPECT_EQ(page->Root().Name(), screen.key);
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The tutorial's page holds its contract and lies where its manager looks; it starts hidden, and
// its copies of the pause and layout buttons stand exactly over the buttons they copy.
TEST_F(ScreenTest, TheTutorialPageHoldsItsContractAndItsCopiesCoverTheirButtons) {
  const eng::PageContract contract = PlayingTutorialManager::Contract();
  EXPECT_EQ(contract.CheckTemplate(world.GetResources()), std::vector<std::string>{});
  auto screens = world.GetResources().Load<eng::TemplateAsset>("Prefabs/PlayScreens");
  ASSERT_TRUE(screens);
  eng::SceneObject& root = world.Instantiate(screens->Root());
  Frames();
  ASSERT_NE(PlayingTutorialManager::Instance(), nullptr);
  eng::SceneObject* panel = PlayingTutorialManager::Instance()->panel.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel, root.FindChild(PlayingTutorialManager::kPanel));
  EXPECT_FALSE(panel->ActiveSelf());

  struct Copy {
    const char* page;
    const char* original;
    const char* copy;
  };
  for (const Copy& c : {Copy{PlayingUIManager::UI_PLAYING, UIPlayingState::kPauseButton,
                             PlayingTutorialManager::kPauseCopyButton},
                        Copy{PlayingUIManager::UI_PAUSE, UIPauseState::kCustomizeHudButton,
                             PlayingTutorialManager::kCustomizeCopyButton}}) {
    eng::SceneObject& original = *root.FindChild(c.page)->FindChild(c.original);
    eng::SceneObject& copy = *panel->FindChild(c.copy);
    AbsBrumbleGameUIState::SetActiveAll(*root.FindChild(c.page), true);
    AbsBrumbleGameUIState::SetActiveAll(*panel, true);
    Frames(2);  // the anchors place both
    EXPECT_LT((original.Position() - copy.Position()).Length(), 0.001f) << c.copy;
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace mv::ui::test
