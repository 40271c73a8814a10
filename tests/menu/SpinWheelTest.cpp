// The spin wheel and its reward dialog on their shipped pages: the fixed first spins and the
// weighted draw after them, the weapon slot, stars, drags, and a reward paid once and only once
// however its dialog is closed.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/model/GXOneShot.h"
#include "data/model/GXProps.h"
#include "data/model/GXWeapon.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "framework/scene/MainLoadingHelper.h"
#include "menu/UILoadingState.h"
#include "menu/UIMainPageState.h"
#include "menu/UISpinRewardState.h"
#include "menu/UISpinState.h"
#include "tests/menu/MenuScreensFixture.h"
#include "tests/support/UITestPointer.h"

namespace mv::ui::test {
namespace {

using qJ::MainUIManager;
using Manager = UISpinState::BtnSpinManager;

// Checks the draw by itself on a seeded generator, and the wheel in the menu scene by taps, drags
// and the back key. A spin leaves its slot in `rewardIdx` and ends in the reward dialog, whose
// closing pays into the model; the tests compare the balances with that slot's RewardNum.
// OpenWheel taps the entrance on the main page, so that page must be current, and the tests that
// loop leave the wheel with Last at the end of each pass. Model settings such as owned weapons,
// stars and free spins are made before the wheel is opened.
class SpinWheelTest : public MenuScreensTest {
 protected:
  SpinWheelTest() {
    mv::MainLoadingHelper::Instance().isLoadingFinished = true;
    EXPECT_TRUE(manager->Next(MainUIManager::UI_MAIN_PAGE));
    Frames(3);
  }
  eng::SceneObject& Page(const char* key) { return *manager->Owner().FindChild(key); }
  UISpinState& Wheel() { return *manager->GetState<UISpinState>(UISpinState::kKey); }
  UISpinRewardState& Dialog() {
    return *manager->GetState<UISpinRewardState>(UISpinRewardState::kKey);
  }
  void Tap(const char* key, const std::string& path) {
    eng::UITestPointer pointer(world, [this] { Frames(); });
    // A failed ASSERT leaves only this helper; the calling test runs on, so later failures may
    // just follow from this one.
    ASSERT_NE(pointer.Tap(Page(key), path), nullptr) << key << "/" << path;
    Frames(3);
  }
  void OpenWheel() {
    Tap(MainUIManager::UI_MAIN_PAGE, UIMainPageState::strSpin);
    ASSERT_EQ(manager->CurrentStateKey(), UISpinState::kKey);
  }
  // Lets a spin run out until its reward dialog is up.
  void UntilReward() {
    // Stops as soon as the dialog is up; the limit of 80 turns a spin that does not end into a
    // failure instead of an endless loop.
    for (int i = 0; i < 80 && manager->CurrentStateKey() != UISpinRewardState::kKey; ++i) Frames();
    ASSERT_EQ(manager->CurrentStateKey(), UISpinRewardState::kKey);
    Frames(3);
  }
  void PressBack() {
    eng::Input::Of(world)->InjectKeyDown(eng::KeyCode::Back);
    eng::Input::Of(world)->InjectKeyUp(eng::KeyCode::Back);
    Frames(4);
  }
  bool Shown(const char* key, const std::string& path) {
    eng::SceneObject* o = Page(key).FindChild(path);
    return o && o->ActiveInHierarchy();
  }
};

TEST_F(SpinWheelTest, TheWheelPagesHoldTheirContracts) {
  for (const eng::PageContract& c : {UISpinState::Contract(), UISpinRewardState::Contract()})
    EXPECT_EQ(c.CheckTemplate(world.GetResources()), std::vector<std::string>{}) << c.Page();
}

TEST(SpinDraw, TheFirstTwoSpinsAreFixedAndLaterOnesFollowTheWeights) {
  // These add up to 105, so they are shares of their sum and not percentages: the slot with 25
  // wins 25/105, about 24% of the draws.
  const std::array<int, 8> weights{15, 2, 15, 25, 20, 3, 10, 15};
  EXPECT_EQ(Manager::GetRandomReward(1, weights), UISpinState::kFirstSpinSlot);
  EXPECT_EQ(Manager::GetRandomReward(2, weights), UISpinState::kSecondSpinSlot);

  struct Case {
    const char* what;
    std::vector<int> weights;
  };
  const std::vector<Case> cases{
      {"the shipped weights", {15, 2, 15, 25, 20, 3, 10, 15}},
      {"a slot without chance", {10, 10, 0, 10, 10, 10, 10, 10}},
      {"a list too short: the missing slots never win", {5, 5, 10}},
      {"nothing to draw: the first slot", {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Seeded per case, so that the counts are repeatable and do not depend on the cases before.
    eng::Random::InitState(1234);
    std::array<int, 8> counts{};
    constexpr int kDraws = 40000;
    // Counting from spin 3 keeps the two fixed spins out of the statistics.
    for (int i = 0; i < kDraws; ++i) ++counts[Manager::GetRandomReward(3 + i, c.weights)];
    int total = 0;
    for (int w : c.weights) total += w;
    for (std::size_t slot = 0; slot < 8; ++slot) {
      const int w = slot < c.weights.size() ? c.weights[slot] : 0;
      // For {5, 5, 10} this gives 0.25, 0.25, 0.5 and then 0 for the five slots past the end of
      // the list; with a sum of 0 the first slot is expected to take every draw.
      const double expected = total > 0 ? static_cast<double>(w) / total : (slot == 0 ? 1.0 : 0.0);
      const double seen = static_cast<double>(counts[slot]) / kDraws;
      // A slot without weight is held to exactly 0, since the tolerance of 0.015 would let up to
      // 600 of the 40000 draws pass. For the others it is about six standard deviations even at a
      // chance of one half.
      if (expected == 0.0)
        EXPECT_EQ(counts[slot], 0) << c.what << " slot " << slot;
      else
        EXPECT_NEAR(seen, expected, 0.015) << c.what << " slot " << slot;
    }
  }
}

TEST_F(SpinWheelTest, TheWeaponSlotOffersTheFirstWeaponNotOwnedThenGold) {
  struct Case {
    std::vector<std::string> owned;
    std::string weapon;  // empty: the gold slot
  };
  // The order matters: weapons bought for one case stay owned in the next, so each list contains
  // the one before it.
  const std::vector<Case> cases{
      {{}, "Weapon_2"},
      {{"Weapon_2", "Weapon_5"}, "Weapon_3"},
      {{"Weapon_2", "Weapon_5", "Weapon_3", "Weapon_6", "Weapon_8", "Weapon_7"}, ""},
  };
  for (const Case& c : cases) {
    for (const std::string& id : c.owned) Model().Weapon().Buy(id);
    OpenWheel();
    const UISpinState::SpinReward& slot = Wheel().spinManger.spinRewards[UISpinState::kWeaponSlot];
    const std::string path =
        std::string(UISpinState::kWheel) + "/spin_reward/spin_reward_6/spin_reward_weapon";
    EXPECT_EQ(slot.WeaponId(), c.weapon);
    EXPECT_EQ(Shown(UISpinState::kKey, path), !c.weapon.empty()) << c.weapon;
    EXPECT_EQ(slot.bean.StringID, c.weapon.empty() ? "Spin_8_2" : "Spin_8_1");
    // Checked for the gold row too: the slot must stay winnable once there is no weapon left to
    // offer.
    EXPECT_GT(slot.probability, 0) << c.weapon;
    manager->Last("", {});
    Frames(3);
  }
}

TEST_F(SpinWheelTest, SpinningByTapsPaysEachRewardOnceHoweverTheDialogCloses) {
  Database::GXModel& m = Model();
  // One free spin, so that the first spin costs nothing and the second has to be paid in gold.
  m.FreeSpinManager().SetRemainNum(1);
  m.SetGold(500);
  OpenWheel();
  const auto& slots = Wheel().spinManger.spinRewards;

  // The first spin is free and always lands on the cash slot; a double tap on claim pays once.
  const int cash = m.Cash();
  Tap(UISpinState::kKey, UISpinState::kFreeSpin);
  UntilReward();
  EXPECT_EQ(Wheel().spinManger.rewardIdx, UISpinState::kFirstSpinSlot);
  EXPECT_TRUE(Shown(UISpinRewardState::kKey, "spinreward_reward_bucks"));
  {
    // Tapped directly, not through Tap, which would run three more frames between the two and fail
    // if the second found no button.
    eng::UITestPointer pointer(world, [this] { Frames(); });
    pointer.Tap(Page(UISpinRewardState::kKey), UISpinRewardState::kClaim);
    pointer.Tap(Page(UISpinRewardState::kKey), UISpinRewardState::kClaim);
    Frames(4);
  }
  EXPECT_EQ(m.Cash(), cash + slots[UISpinState::kFirstSpinSlot].RewardNum());
  EXPECT_EQ(manager->CurrentStateKey(), UISpinState::kKey);  // the wheel stays open under it
  EXPECT_EQ(m.FreeSpinManager().RemainNum(), 0);

  // The second is paid in gold and lands on the gold slot; the back key claims it too.
  const int price = m.GetCostSpinWithGold();
  EXPECT_TRUE(Shown(UISpinState::kKey, "spin_jackpot/spin_bucksgems_buy"));
  Tap(UISpinState::kKey, UISpinState::kGoldSpin);
  UntilReward();
  EXPECT_EQ(Wheel().spinManger.rewardIdx, UISpinState::kSecondSpinSlot);
  const int won = slots[UISpinState::kSecondSpinSlot].RewardNum();
  PressBack();
  PressBack();  // the second one leaves the wheel, and pays nothing more
  // One price and one prize: a second payment by the extra back key would show up as another
  // `won`.
  EXPECT_EQ(m.Gold(), 500 - price + won);
  EXPECT_EQ(m.OneShot().SpinTotNum(), 2);
}

TEST_F(SpinWheelTest, OnlyADragRightOrDownOfMoreThan120UnitsSpinsAndOnlyOnce) {
  struct Case {
    const char* what;
    std::vector<eng::Vector2> moves;
    int spins;
  };
  // The moves add up, as 50 alone is short of 120 and yet the last case spins. Two moves of 50 to
  // the right make 100 and stay short; in the last case the third brings 150 each way, so the
  // fourth meets a wheel that is already turning.
  const std::vector<Case> cases{
      {"to the left", {{-60, 0}, {-60, 0}, {-60, 0}}, 0},
      {"upwards", {{0, 60}, {0, 60}, {0, 60}}, 0},
      {"short, to the right", {{50, 0}, {50, 0}}, 0},
      {"right and down", {{50, -50}, {50, -50}, {50, -50}, {50, -50}}, 1},
  };
  for (const Case& c : cases) {
    Model().FreeSpinManager().SetRemainNum(1);
    // Past the two fixed spins, so the slot is drawn by weight; which one it is does not matter
    // here.
    Model().OneShot().SetSpinTotNum(10);
    OpenWheel();
    Manager& wheel = Wheel().spinManger;
    wheel.OnSpinPanelPress();
    for (eng::Vector2 d : c.moves) wheel.DragSpinPanel(d);
    EXPECT_EQ(1 - Model().FreeSpinManager().RemainNum(), c.spins) << c.what;
    EXPECT_EQ(wheel.Turning(), c.spins > 0) << c.what;
    if (c.spins) {
      UntilReward();
      PressBack();
    }
    manager->Last("", {});
    Frames(3);
  }
}

TEST_F(SpinWheelTest, AJackpotAddsAStarUpToThreeAndPicksTheBiggerRow) {
  for (int stars : {0, 1, 2, 3}) {
    Model().SetSpinStarNum(stars);
    OpenWheel();
    const UISpinState::SpinReward& jackpot =
        Wheel().spinManger.spinRewards[UISpinState::kJackpotSlot];
    // 0, 1 and 2 stars give rows 1, 2 and 3; a third star stays on row 3.
    EXPECT_EQ(jackpot.bean.StringID, "Spin_1_" + std::to_string(std::min(2, stars) + 1));
    // Opened directly with the jackpot as its message, since a spin would reach that slot only by
    // chance.
    ASSERT_TRUE(manager->Next(UISpinRewardState::kKey, {jackpot}));
    Frames(3);
    // The star is already added while the dialog is open, before anything is claimed; 3 stays 3.
    EXPECT_EQ(Model().SpinStarNum(), std::min(3, stars + 1));
    // `jackpot` refers to the wheel's own slot, so the amount is noted before the dialog closes
    // back onto the wheel.
    const int cash = Model().Cash(), won = jackpot.RewardNum();
    Tap(UISpinRewardState::kKey, UISpinRewardState::kClose);  // closing claims too
    EXPECT_EQ(Model().Cash(), cash + won);
    manager->Last("", {});
    Frames(3);
  }
}

}  // namespace
}  // namespace mv::ui::test
