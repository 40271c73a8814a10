// The seven-day gift on its shipped page: which tiles a login streak opens, and each day paid
// once, by taps, across a restart.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/model/GXDailyBonus.h"
#include "data/model/GXProps.h"
#include "framework/scene/MainLoadingHelper.h"
#include "menu/UIDailyGiftState.h"
#include "menu/UILoadingState.h"
#include "tests/menu/MenuScreensFixture.h"
#include "tests/support/UITestPointer.h"

namespace mv::ui::test {
namespace {

using qJ::MainUIManager;

class DailyGiftTest : public MenuScreensTest {
 protected:
  // Loading is marked finished before the first frames run, so the start panel is already up when
  // a test begins.
  DailyGiftTest() {
    mv::MainLoadingHelper::Instance().isLoadingFinished = true;
    Frames(3);
  }
  eng::SceneObject& Gift() { return *manager->Owner().FindChild(UIDailyGiftState::kKey); }
  // A missing object counts as not shown, and an active one under an inactive parent does too.
  bool Shown(const std::string& path) {
    eng::SceneObject* o = Gift().FindChild(path);
    return o && o->ActiveInHierarchy();
  }
  // From the start panel's gift button, as a player opens it.
  void OpenByTap() {
    eng::UITestPointer pointer(world, [this] { Frames(); });
    // A fatal assertion leaves only this helper, not the test that called it; the test then
    // carries on and fails at its own checks.
    ASSERT_NE(pointer.Tap(*manager->Owner().FindChild(UILoadingState::kKey),
                          UILoadingState::strDailyGift),
              nullptr);
    Frames(3);
    ASSERT_EQ(manager->CurrentStateKey(), UIDailyGiftState::kKey);
  }
  // The first tap has to hit the claim button. The second is not asserted, because the button may
  // already be hidden by then; it is there to show that a quick double tap does not pay twice.
  void TapTwice(int day) {
    eng::UITestPointer pointer(world, [this] { Frames(); });
    ASSERT_NE(pointer.Tap(Gift(), UIDailyGiftState::ClaimPath(day)), nullptr) << day;
    pointer.Tap(Gift(), UIDailyGiftState::ClaimPath(day));
    Frames(2);
  }
  void Close() {
    eng::UITestPointer pointer(world, [this] { Frames(); });
    pointer.Tap(Gift(), UIDailyGiftState::kClose);
    Frames(3);
  }
  // Destroys the controller's object and lets a frame pass before asking for the controller again.
  // Callers should go on with the returned model, not with a reference taken earlier.
  Database::GXModel& Restart() {
    world.Destroy(&Controller().Owner());
    Frames();
    return *Controller().model;
  }
};

TEST_F(DailyGiftTest, TheGiftPageHoldsItsContract) {
  const eng::PageContract c = UIDailyGiftState::Contract();
  EXPECT_EQ(c.CheckTemplate(world.GetResources()), std::vector<std::string>{});
}

TEST_F(DailyGiftTest, AStreakOpensItsDaysAndKeepsLaterOnesDark) {
  struct Case {
    int streak;
    std::set<int> claimed;
  };
  // With streak 3 and day 1 claimed, day 1 shows as collected, days 2 and 3 can be claimed, and
  // days 4 to 7 show neither mark.
  for (const Case& c : std::vector<Case>{{1, {}}, {3, {1}}, {7, {1, 2, 3, 4, 5, 6}}}) {
    Database::GXDailyBonus& bonus = Model().DailyBonus();
    bonus.SetNumConsecutiveLoginDay(c.streak);
    // All seven flags are written, the false ones too, so nothing claimed in an earlier case
    // carries over.
    for (int day = 1; day <= 7; ++day) bonus.SetIsClaimed(day, c.claimed.count(day) > 0);
    ASSERT_TRUE(manager->Next(UIDailyGiftState::kKey));
    Frames(3);
    for (int day = 1; day <= 7; ++day) {
      const std::string tile = "dailygift_day" + std::to_string(day);
      const bool reached = day <= c.streak, done = c.claimed.count(day) > 0;
      SCOPED_TRACE("streak " + std::to_string(c.streak) + " day " + std::to_string(day));
      EXPECT_EQ(Shown(UIDailyGiftState::ClaimPath(day)), reached && !done);
      EXPECT_EQ(Shown(tile + "/dailygift_collected"), reached && done);
    }
    // Leaves the page so that the next case opens it anew with its own streak and flags.
    Close();
  }
}

TEST_F(DailyGiftTest, EachDayPaysOnceByTapsEvenAcrossARestart) {
  Database::GXModel& m = Model();
  m.DailyBonus().SetNumConsecutiveLoginDay(7);
  // Balances are compared with these starting values, so the test does not depend on what a new
  // profile holds.
  const int cash = m.Cash(), gold = m.Gold(), medKits = m.Props().NumMedKit();
  OpenByTap();
  EXPECT_EQ(
      Gift().FindChild("dailygift_day7/dailygift_number2")->GetComponent<eng::UILabel>()->Text(),
      "30");
  EXPECT_EQ(
      Gift().FindChild("dailygift_day7/dailygift_number")->GetComponent<eng::UILabel>()->Text(),
      "5000");
  TapTwice(1);  // 500 cash
  TapTwice(2);  // 2 med kits
  TapTwice(7);  // 30 gold and 5000 cash
  EXPECT_FALSE(Shown(UIDailyGiftState::ClaimPath(1)));
  EXPECT_TRUE(Shown("dailygift_day1/dailygift_collected"));
  Close();
  // 500 from day 1 plus 5000 from day 7. Had the second taps paid as well, the gain would be
  // 11000.
  EXPECT_EQ(m.Cash(), cash + 5500);
  EXPECT_EQ(m.Gold(), gold + 30);
  EXPECT_EQ(m.Props().NumMedKit(), medKits + 2);

  Database::GXModel& again = Restart();
  // The streak is set again so that all seven days count as reached; what the page then shows
  // depends on the claims alone.
  again.DailyBonus().SetNumConsecutiveLoginDay(7);
  ASSERT_TRUE(manager->Next(UIDailyGiftState::kKey));
  Frames(3);
  EXPECT_FALSE(Shown(UIDailyGiftState::ClaimPath(7)));
  // Day 3 was reached but never tapped, so it must still be open. This tells kept claims apart
  // from a page that simply closes every day.
  EXPECT_TRUE(Shown(UIDailyGiftState::ClaimPath(3)));
  EXPECT_EQ(again.Cash(), cash + 5500);
}

}  // namespace
}  // namespace mv::ui::test
