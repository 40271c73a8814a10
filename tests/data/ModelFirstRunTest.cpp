// The saved model's first-run values and its state across runs.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "tests/data/ModelFixture.h"

namespace Database::test {
namespace {

using Value = std::variant<int, float, std::string>;
// The variant carries the type as well as the value: 0 expects a stored int, 0.0f a stored float.
// Writing one for the other changes what is tested.
struct Expected {
  std::string key;
  Value value;
};

// Lists what the first run must leave in the store. The caller passes the fixed clock's time and
// the number of level rows, since the stamps and the per-level keys depend on them. Times are
// expected as decimal text, so a 64-bit value keeps all its digits.
std::vector<Expected> FirstRunValues(std::int64_t now, int levelRows) {
  std::vector<Expected> e = {
      {"KEY_IS_NEW_USER", 0},       {"CASH", 2000},
      {"GOLD", 30},                 {"KEY_UNLOCK_LEVEL_NUM", 1},
      {"KEY_HP", 100},              {"KEY_HP_NUM_UPGRADE_WITH_GOLD", 1},
      {"KEY_SPIN_STAR", 0},         {"KEY_GOLD_SPIN_NUM", 0},
      {"KEY_AD_FREE", 0},           {"KEY_TUTORIAL_STEP", 0},
      {"KEY_LTO_START_TIME_TICKS", std::string("-1")},
      {"KEY_TRAIN_COUNT", 0},       {"KEY_AVG_SCORE", 0.0f},
      {"KEY_HIGH_SCORE", 0},        {"KEY_PISTOL_EQUIP", std::string("Weapon_1")},
      {"KEY_MACHINEGUN_EQUIP", std::string("Weapon_4")},
      {"KEY_GRENADE", 3},           {"KEY_MED_KIT", 3},
      {"KEY_DOUBLE_ERNERGY", 0},    {"KEY_DOUBLE_TRAIN", 0},
      {"KEY_UNLOCK_ALLWEAPON", 0},  {"KEY_SFX", 1},
      {"KEY_NOTIFICATIONS", 1},     {"KEY_MUSIC", 1},
      {"KEY_STATIC_JOYSTICK", 0},   {"KEY_SENSITIVE", 0.5f},
      // Energy runs on the device clock in seconds since the year 1; the others on the server's.
      {"KEY_ENERGY", 30},           {"KEY_ENERGY_TIME_STAMP", std::to_string(now + 62'135'596'800)},
      {"KEY_FREE_HP_NUM", 3},       {"KEY_FREE_HP_TIME_STAMP", std::to_string(now)},
      {"KEY_FREE_SPIN_NUM", 1},     {"KEY_FREE_SPIN_TIME_STAMP", std::to_string(now)},
      {"KEY_LAST_LOGIN_TIME_STAMP", std::to_string(now)},
      {"KEY_CONSECUTIVE_LOGIN_DAY", 1},
      {"KEY_HAS_BONUS_199", 0},     {"KEY_JOIN_TIME_STAMP", std::string("0")},
      {"KEY_LAST_CLAIM_TIME_STAMP", std::string("0")},
      {"KEY_BONUS199_LAST_POPUP_TIME_TICK", std::string("0")},
      {"KEY_REDEEMED_NUM", 0},      {"KEY_AREADY_REDEEM_CODES", std::string("")},
      {"KEY_OPEN_INVITE", 0},       {"KEY_IS_OPEN_BONUS199_LTO", 0},
      {"KEY_IS_CLICK_MORE_GAME", 0}, {"KEY_RED_BLOOD_COUNT", 0},
      {"KEY_SPIN_TOT_NUM", 0},      {"KEY_FIRST_DOLLAR_CONSUME", 1},
      {"KEY_FREE_TRAIN_TUTOR", 0},  {"KEY_LAST_ENTRY_GAME_TIME", std::string("0")},
      {"KEY_RELEASE_VERION", std::string("1.2.4")},
      {"KEY_NUM_TODAY_WATCH_VIDEO_AD", 0},
      {"KEY_LAST_WATCH_TIME_TAMP", std::string("0")},
      {"KEY_LAST_VIDEO_REWARD_TYPE", std::string("")},
      {"KEY_DAILY_EVENT_LAST_CLAIM", std::string("0")},
      {"KEY_DAILY_EVENT_LAST_REFRESH", std::string("0")},
  };
  // The key's number is the row index from 0, so the first level is stored under
  // KEY_STAR_OF_LEVEL0.
  for (int i = 0; i < levelRows; ++i) {
    e.push_back({"KEY_STAR_OF_LEVEL" + std::to_string(i), -2});
    e.push_back({"KEY_IS_FIRST_3_STAR" + std::to_string(i), 0});
  }
  for (const char* screen : GXTutorial::kScreenKeys) e.push_back({screen, 0});
  // A HUD position takes two float keys per control, and the expected numbers come from the same
  // defaults table the model exposes.
  for (const auto& control : GXHudPosition::kDefaults) {
    e.push_back({std::string(control.key) + "_x", control.position.x});
    e.push_back({std::string(control.key) + "_y", control.position.y});
  }
  // Weapon IDs count from 1 but components from 0, so Weapon_1 has the keys Weapon_1_comp_0 to
  // Weapon_1_comp_3. Levels are written for unowned weapons too.
  for (int w = 1; w <= 8; ++w) {
    const std::string id = "Weapon_" + std::to_string(w);
    const int owned = (w == 1 || w == 4) ? 1 : 0;
    e.push_back({id + "_isbought", owned});
    e.push_back({id + "_ischeck", owned});
    for (int c = 0; c < 4; ++c) e.push_back({id + "_comp_" + std::to_string(c), 1});
  }
  // Both ends are included, which makes eight days, the same eight the host is told about.
  for (int d = 0; d <= 7; ++d) e.push_back({"KEY_DAILYBONUS" + std::to_string(d), 0});
  return e;
}

// Reads a key with the getter for its expected type. The fallbacks are values no expectation uses,
// so an absent key fails instead of passing as a zero or an empty text.
void ExpectStored(const eng::PreferenceStore& prefs, const Expected& e) {
  // A key holding another type reads the fallback, so the type is checked too.
  std::visit(
      [&](const auto& want) {
        using T = std::decay_t<decltype(want)>;
        // The choice has to be made at compile time: each branch is compiled only for its own
        // type, and comparing an int with a string wouldn't build.
        if constexpr (std::is_same_v<T, int>) {
          EXPECT_EQ(prefs.GetInt(e.key, -12345), want) << e.key;
        } else if constexpr (std::is_same_v<T, float>) {
          EXPECT_EQ(prefs.GetFloat(e.key, -12345.0f), want) << e.key;
        } else {
          EXPECT_EQ(prefs.GetString(e.key, "<none>"), want) << e.key;
        }
      },
      e.value);
}

TEST_F(ModelTest, AFreshStoreGetsEveryFirstRunValueUnderItsKey) {
  // Passing false keeps MakeModel from running the first run itself, so the new-user state can be
  // seen before NewUser ends it.
  EXPECT_TRUE(MakeModel(false).IsNewUser());
  EXPECT_TRUE(model->NewUser());
  for (const Expected& e : FirstRunValues(Now(), tables->level.Count())) ExpectStored(*prefs, e);
  // The invite code and the event's reward type have no fixed expected value, so only the length
  // of one and the range of the other are checked.
  EXPECT_EQ(prefs->GetString("KEY_INVITE_CODE", "").size(), 9u);
  const int type = prefs->GetInt("KEY_DAILY_EVENT_REWARD_TYPE", -1);
  EXPECT_TRUE(type >= 0 && type <= 2) << type;
  // The host hears the switches once, and each of the eight cleared gift days.
  EXPECT_EQ(host.Count("setAdFree 0"), 1);
  EXPECT_EQ(host.Count("setNotifiSwitch 1"), 1);
  EXPECT_EQ(host.Count("claimDailyBonus"), 8);
  EXPECT_FALSE(model->IsNewUser());
}

TEST_F(ModelTest, FirstRunLoginTimeIsTheDeviceClockWhileTheServerIsSilent) {
  // This must come before MakeModel, which otherwise gives the server clock an answer before the
  // model is built.
  UseUnsynchronisedServer();
  MakeModel();
  EXPECT_EQ(model->DailyBonus().LastLoginTimeUtcSec(), Now());
  // The server-clock regenerators stamp the 0 of "no answer yet" and take the server's time later.
  EXPECT_EQ(model->FreeSpinManager().TimeStampSec(), 0);
}

TEST_F(ModelTest, StateSurvivesARestartAndTheFirstRunIsNotRepeated) {
  // The store is swapped before any model exists, because a model is built over the store current
  // at that moment.
  UseFile();
  GXModel& first = MakeModel();
  first.SetCash(777);
  first.SetStarOfLevel(2, 3);
  first.Weapon().Buy("Weapon_6");
  first.Weapon().UpgradeLevel("Weapon_6", PMConfig::GunComponentType::Reload);
  first.Setting().SetSensitive(0.25f);
  first.GxHudPosition().SetPrefV2(GXHudPosition::KEY_POS_JOYSTICK, {0.42f, 0.2f});
  // This tick count is far beyond a 32-bit int; the key holds text, so it comes back digit for
  // digit.
  first.SetLtoStartTimeTicks(638'456'000'000'000'000);
  first.Props().ChangeGrenade(4);
  first.Train().UpdateData(80);
  // The code is copied out, as Restart destroys the model that first refers to. From there on only
  // second may be used.
  const std::string code = first.Invite().InviteCode();

  GXModel& second = Restart();
  EXPECT_FALSE(second.NewUser());
  EXPECT_EQ(second.Cash(), 777);
  EXPECT_EQ(second.GetStarOfLevel(2), 3);
  // Setting three stars doesn't touch the separate first-three-stars flag.
  EXPECT_FALSE(second.IsFirst3Star(2));
  EXPECT_TRUE(second.Weapon().IsBought("Weapon_6"));
  EXPECT_EQ(second.Weapon().CurrentLevel("Weapon_6", PMConfig::GunComponentType::Reload), 2);
  EXPECT_EQ(second.Setting().Sensitive(), 0.25f);
  EXPECT_EQ(second.GxHudPosition().JoyStick(), (eng::Vector2{0.42f, 0.2f}));
  EXPECT_EQ(second.LtoStartTimeTicks(), 638'456'000'000'000'000);
  // The 3 grenades of the first run plus the 4 added; a repeated first run would show 3 again.
  EXPECT_EQ(second.Props().NumGrenade(), 7);
  EXPECT_EQ(second.Train().AvgScore(), 80.0f);
  EXPECT_EQ(second.Invite().InviteCode(), code);
}

TEST_F(ModelTest, TheHostsNewPlayerSwitchWipesProgressAtEveryStartButKeepsTheInviteCode) {
  GXModel& m = MakeModel();
  m.SetCash(5);
  m.SetStarOfLevel(0, 2);
  const std::string code = m.Invite().InviteCode();
  // The switch is turned on only after an ordinary first run, so the second NewUser call returns
  // true because of the host and not because the store is empty.
  host.newUserEveryStartup = true;
  EXPECT_TRUE(m.NewUser());
  // Cash returns to the fixture's InitialCash and the level to its untouched value, while the
  // invite code is left out of the wipe.
  EXPECT_EQ(m.Cash(), 2000);
  EXPECT_EQ(m.GetStarOfLevel(0), -2);
  EXPECT_EQ(m.Invite().InviteCode(), code);
}

TEST_F(ModelTest, MakingTheModelForgetsAPendingVideoAndKeepsTheOwnCode) {
  GXModel& m = MakeModel();
  m.VantorAd().ShowVantorAd(GXVantorAd::TYPE_GOLD);
  const std::string code = m.Invite().InviteCode();
  // No file is in use, so the same in-memory store carries over. The empty reward type therefore
  // comes from making the model anew, not from lost data, and the unchanged code confirms that the
  // store survived.
  GXModel& next = Restart();
  EXPECT_EQ(next.VantorAd().LastRewardType(), "");
  EXPECT_EQ(next.Invite().InviteCode(), code);
}

}  // namespace
}  // namespace Database::test
