// Saved 64-bit times that do not parse: each reads as a value that pays nothing out, is logged
// and is written back, so the feature goes on working.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "data/model/SavedTime.h"
#include "tests/data/ModelFixture.h"

namespace Database::test {
namespace {

// Checks that a saved time is accepted only as plain decimal 64-bit text, and that the model copes
// when the stored text is anything else. The parser is tried alone first. Each table case then
// prepares the model where it needs to, overwrites one stored key with bad text and asks the model
// about the feature behind that key. That question makes the model read the key, so the log and
// the repaired text can be checked only after it. The last two tests cover a value of the wrong
// type and a missing one.
TEST(SavedTime, ParsesOnlyPlainDecimal64BitText) {
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
      {"0", 0},          {"-2", -2},        {"638456000000000000", 638456000000000000},
      {"9223372036854775807", kMax},        {"-9223372036854775808", kMin},
      {"9223372036854775808", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt},
      {"+1", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt}, {"0x10", std::nullopt},
      {"1.5", std::nullopt}, {"1e3", std::nullopt},
  };
  // Whole optionals are compared, so a parsed 0 stays different from a refused text: "0" must hold
  // 0, while 9223372036854775808, one above the maximum, must hold nothing.
  for (const auto& [text, expected] : cases) EXPECT_EQ(SavedTime::Parse(text), expected) << '"' << text << '"';
}

class UnreadableTimeTest : public ModelTest {
 protected:
  struct Case {
    const char* key;
    std::function<void(GXModel&)> before;     // the state the bad value meets
    std::function<bool(GXModel&)> paysNothing;  // what the safe value must give
  };
};

TEST_F(UnreadableTimeTest, EveryStoredTimeReadsAsASafeValueAndIsRepaired) {
  const Case cases[] = {
      {"KEY_ENERGY_TIME_STAMP", [](GXModel& m) { m.SetEnergy(10); },
       [](GXModel& m) { return !m.UpdateEnergy() && m.Energy() == 10; }},
      {"KEY_FREE_HP_TIME_STAMP", [](GXModel& m) { m.FreeHPManager().SetRemainNum(0); },
       [](GXModel& m) { return !m.UpdateFreeHP() && m.FreeTrainNum() == 0; }},
      {"KEY_FREE_SPIN_TIME_STAMP", [](GXModel& m) { m.FreeSpinManager().SetRemainNum(0); },
       [](GXModel& m) { return !m.UpdateFreeSpin(); }},
      {"KEY_JOIN_TIME_STAMP", [](GXModel& m) { m.Bonus199().SetHasBonus199(true); },
       [](GXModel& m) { return m.Bonus199().AvailableNum() == 10; }},  // today only, not the whole plan
      {"KEY_LAST_CLAIM_TIME_STAMP", [](GXModel& m) { m.Bonus199().JoinBonus(); },
       [](GXModel& m) { return m.Bonus199().AvailableNum() == 0; }},
      {"KEY_BONUS199_LAST_POPUP_TIME_TICK", [](GXModel&) {}, [](GXModel& m) { return !m.Bonus199().IsNeedPopUp(); }},
      {"KEY_LTO_START_TIME_TICKS", [](GXModel&) {},
       [](GXModel& m) { return !m.IsLtoOpen() && m.LtoStartTimeTicks() == GXModel::kLtoNotStarted; }},
      {"KEY_DAILY_EVENT_LAST_CLAIM", [](GXModel&) {}, [](GXModel& m) { return m.DailyEvent().IsTodayCompleted(); }},
      {"KEY_DAILY_EVENT_LAST_REFRESH", [](GXModel&) {}, [](GXModel& m) { return !m.DailyEvent().RefreshEvent(); }},
      {"KEY_LAST_GOLD_VIDEO_REWARD_TIME_STAMP", [](GXModel&) {},
       [](GXModel& m) { return m.VantorAd().GetTodayGoldOrBuck() == GXVantorAd::TYPE_BUCK; }},
      {"KEY_LAST_ENERGY_VIDEO_REWARD_TIME_STAMP", [](GXModel&) {},
       [](GXModel& m) { return !m.VantorAd().CanWatchEnergyAd(); }},
      {"KEY_LAST_LOGIN_TIME_STAMP", [](GXModel& m) { m.DailyBonus().SetNumConsecutiveLoginDay(4); },
       [this](GXModel& m) {
         // A login measured against an unreadable last time must neither reset the ladder nor
         // advance it, so the count set to 4 stays 4.
         m.DailyBonus().UpdateLoginTime(Now());
         return m.DailyBonus().NumConsecutiveLoginDay() == 4;
       }},
  };
  // The third text is all digits but has twenty of them, above the maximum of 9223372036854775807,
  // so it tests overflow and not syntax.
  for (const char* garbage : {"not a time", "12:30", "99999999999999999999", ""}) {
    for (const Case& c : cases) {
      // A new store and model for each pair of text and key keep one case's repair from satisfying
      // the next.
      model.reset();
      prefs = eng::PreferenceStore::InMemory();
      GXModel& m = MakeModel();
      c.before(m);
      // The bad text goes in after the setup, because a setup call that stamps the same key would
      // otherwise replace it.
      prefs->SetString(c.key, garbage);
      errors.clear();
      EXPECT_TRUE(c.paysNothing(m)) << c.key << " = \"" << garbage << '"';
      EXPECT_TRUE(LoggedError(c.key)) << c.key;
      // Whatever parses will pass here; that the value is harmless is shown by paysNothing.
      EXPECT_TRUE(SavedTime::Parse(prefs->GetString(c.key, ""))) << c.key << " was not repaired";
    }
  }
}

// The integer 5 would be a valid time as text, but stored as an integer it is refused and logged
// like garbage.
TEST_F(UnreadableTimeTest, AValueOfAnotherTypeCountsAsUnreadable) {
  GXModel& m = MakeModel();
  m.SetEnergy(10);
  prefs->SetInt("KEY_ENERGY_TIME_STAMP", 5);
  EXPECT_FALSE(m.UpdateEnergy());
  EXPECT_TRUE(LoggedError("KEY_ENERGY_TIME_STAMP"));
}

// With no saved time there is no gap to measure: the first update keeps the count at 4 and stores
// its own time, and the update one day later has that base and raises the count to 5.
TEST_F(UnreadableTimeTest, AMissingLoginTimeStartsTheLadderFromTheNextServerTime) {
  GXModel& m = MakeModel();
  m.DailyBonus().SetNumConsecutiveLoginDay(4);
  prefs->DeleteKey("KEY_LAST_LOGIN_TIME_STAMP");
  m.DailyBonus().UpdateLoginTime(Now());
  EXPECT_EQ(m.DailyBonus().NumConsecutiveLoginDay(), 4);
  EXPECT_EQ(m.DailyBonus().LastLoginTimeUtcSec(), Now());
  m.DailyBonus().UpdateLoginTime(Now() + kDay);
  EXPECT_EQ(m.DailyBonus().NumConsecutiveLoginDay(), 5);
}

}  // namespace
}  // namespace Database::test
