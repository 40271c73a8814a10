// The daily event's dialog on its shipped page and a set clock: today's reward and Go, the next
// day's reward with the time left once today is won, and the move to the next reward when the
// UTC day ends while it is open, in two time zones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/model/GXDailyEvent.h"
#include "engine/core/WallClock.h"
#include "framework/scene/MainLoadingHelper.h"
#include "menu/UIDailyEventState.h"
#include "menu/UILoadingState.h"
#include "menu/UIMainPageState.h"
#include "tests/menu/MenuScreensFixture.h"
#include "tests/support/UITestPointer.h"

namespace mv::ui::test {
namespace {

using qJ::MainUIManager;

class DailyEventTest : public MenuScreensTest {
 protected:
  static constexpr double kBeforeUtcMidnight = 1'710'114'900.0;  // 2024-03-10 23:55:00 UTC
  DailyEventTest() {
    world.Clock().SetFixedUtc(kBeforeUtcMidnight);
    mv::MainLoadingHelper::Instance().isLoadingFinished = true;
    EXPECT_TRUE(manager->Next(MainUIManager::UI_MAIN_PAGE));
    Frames(3);
  }
  ~DailyEventTest() override { eng::WallClock::SetTimeZone("UTC"); }
  eng::SceneObject& Page() { return *manager->Owner().FindChild(UIDailyEventState::kKey); }
  bool Shown(const std::string& path) {
    eng::SceneObject* o = Page().FindChild(path);
    return o && o->ActiveInHierarchy();
  }
  std::string Text(const char* path) {
    return Page().FindChild(path)->GetComponent<eng::UILabel>()->Text();
  }
  void OpenByTap() {
    eng::UITestPointer pointer(world, [this] { Frames(); });
    ASSERT_NE(pointer.Tap(*manager->Owner().FindChild(MainUIManager::UI_MAIN_PAGE),
                          UIMainPageState::strDailyEvent),
              nullptr);
    Frames(3);
    ASSERT_EQ(manager->CurrentStateKey(), UIDailyEventState::kKey);
  }
};

TEST_F(DailyEventTest, TheEventPageHoldsItsContract) {
  EXPECT_EQ(UIDailyEventState::Contract().CheckTemplate(world.GetResources()),
            std::vector<std::string>{});
}

TEST(DailyEventCountdown, ShowsTheRestOfTheUtcDayAndNeverGoesBelowZero) {
  struct Case {
    int elapsed;
    const char* shown;
  };
  for (const Case& c : std::vector<Case>{{0, "24:00:00"},
                                         {3661, "22:58:59"},
                                         {86399, "00:00:01"},
                                         {86400, "00:00:00"},
                                         {90000, "00:00:00"}})
    EXPECT_EQ(UIDailyEventState::TimeLeft(c.elapsed), c.shown) << c.elapsed;
}

TEST_F(DailyEventTest, AWonDayShowsTomorrowsRewardUntilUtcMidnightInAnyTimeZone) {
  for (const char* zone : {"UTC", "Asia/Tokyo"}) {
    SCOPED_TRACE(zone);
    eng::WallClock::SetTimeZone(zone);
    world.Clock().SetFixedUtc(kBeforeUtcMidnight);
    Database::GXDailyEvent& event = Model().DailyEvent();
    event.SetCurrentRewardType(1);  // cash today
    event.SetLastRefreshTimeUtcSec(static_cast<std::int64_t>(kBeforeUtcMidnight));
    event.ClaimReward();  // today's event was won

    OpenByTap();
    EXPECT_FALSE(Shown("spinreward_go"));
    EXPECT_TRUE(Shown("spinreward_reward_energy"));  // energy comes after cash
    EXPECT_FALSE(Shown("spinreward_reward_bucks"));
    EXPECT_EQ(Text("lb_reward_num"), "x15");
    EXPECT_EQ(Text("lb_time_left"), "00:05:00");

    // The UTC day ends while the dialog is open: the next second's refresh offers energy today.
    world.Clock().SetFixedUtc(kBeforeUtcMidnight + 301);
    Frames(9);
    EXPECT_EQ(event.CurrentRewardType(), 2);
    EXPECT_TRUE(Shown("spinreward_go"));
    EXPECT_FALSE(Shown("lb_time_left"));
    EXPECT_TRUE(Shown("spinreward_reward_energy"));
    EXPECT_EQ(Text("lb_reward_num"), "x15");

    eng::UITestPointer pointer(world, [this] { Frames(); });
    pointer.Tap(Page(), UIDailyEventState::kClose);
    Frames(3);
    EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_MAIN_PAGE);
  }
}

}  // namespace
}  // namespace mv::ui::test
