// The weapon, item, setting, training and HUD-layout parts of the saved model.
#include <gtest/gtest.h>

#include "data/tables/LevelBean.h"
#include "data/tables/WeaponBean.h"
#include "tests/data/ModelFixture.h"

namespace Database::test {
namespace {

using PMConfig::GunComponentType;

// The loop covers the weapons not yet owned as well, so each component of an unbought weapon
// already reads level 1. The two starters come with their seen mark (IsCheck) set, while the other
// six start unseen.
TEST_F(ModelTest, ANewPlayerOwnsThePistolAndTheMachineGunAtLevelOne) {
  GXWeapon& w = MakeModel().Weapon();
  for (const char* id : PMConfig::Weapon::kWeaponIDs) {
    const bool starter = std::string(id) == "Weapon_1" || std::string(id) == "Weapon_4";
    EXPECT_EQ(w.IsBought(id), starter) << id;
    EXPECT_EQ(w.IsCheck(id), starter) << id;
    for (const GunComponentType type : GXWeapon::allType) EXPECT_EQ(w.CurrentLevel(id, type), 1) << id;
  }
  EXPECT_EQ(w.PistolEuip(), "Weapon_1");
  EXPECT_EQ(w.MachineGunEuip(), "Weapon_4");
}

TEST_F(ModelTest, UpgradesStopAtTheTopLevelAndPowerFollowsTheLevels) {
  GXWeapon& w = MakeModel().Weapon();
  // The fixture's rows: levels 1 and 2 with power 10 and 20 for every component.
  EXPECT_EQ(w.Power("Weapon_2"), 40);
  // Power adds up the four components, 4 x 10 = 40 at level 1. The preview replaces only the named
  // component's share: 10 + 10 + 10 + 20 = 50.
  EXPECT_EQ(w.NextLevelPower("Weapon_2", GunComponentType::Damage), 50);
  EXPECT_TRUE(w.CanUpgrade("Weapon_2"));
  // The first call reaches the top level, 2; the second has no row to go to and must leave the
  // level there.
  for (const GunComponentType type : GXWeapon::allType) {
    w.UpgradeLevel("Weapon_2", type);
    w.UpgradeLevel("Weapon_2", type);
    EXPECT_EQ(w.CurrentLevel("Weapon_2", type), 2);
  }
  EXPECT_FALSE(w.CanUpgrade("Weapon_2"));
  EXPECT_EQ(w.Power("Weapon_2"), w.MaxPower("Weapon_2"));
  // With Damage already at the top, the preview adds nothing and equals the current power, 4 x 20
  // = 80.
  EXPECT_EQ(w.NextLevelPower("Weapon_2", GunComponentType::Damage), 80);
  EXPECT_FALSE(w.EnoughCurrencyUpgrade("Weapon_2"));  // nothing left to buy
}

TEST_F(ModelTest, AnUpgradeIsAffordableInEitherCurrency) {
  // The gold price has to be in the table text before MakeModel, which parses the rows.
  for (std::size_t row = 0; row < 64; ++row) tableFiles.Set("Excel/#Upgrade", row, "NumGold", "5");
  GXModel& m = MakeModel();
  struct Case {
    int cash;
    int gold;
    bool enough;
  };
  // The next level costs 100 cash or 5 gold.
  const Case cases[] = {{100, 0, true}, {99, 5, true}, {99, 4, false}};
  // One model serves all cases, so both balances are overwritten each time. An exact balance is
  // enough: 99 cash falls one short but 5 gold pays, while 99 and 4 fall short in both.
  for (const Case& c : cases) {
    m.SetCash(c.cash);
    m.SetGold(c.gold);
    EXPECT_EQ(m.Weapon().EnoughCurrencyUpgrade("Weapon_3"), c.enough) << c.cash << " cash, " << c.gold << " gold";
  }
}

// Only the exact text "0_Pistol" selects the pistol slot; the lower-case "0_pistol" lands in the
// machine gun slot. Equipping doesn't ask for ownership, as neither Weapon_7 nor Weapon_2 is
// bought here.
TEST_F(ModelTest, EquippingPicksTheSlotByExactWeaponType) {
  GXWeapon& w = MakeModel().Weapon();
  PMConfig::WeaponBean bean;
  bean.StringID = "Weapon_7";
  bean.WeaponType = "0_pistol";
  w.EquipWeapon(bean);
  EXPECT_EQ(w.MachineGunEuip(), "Weapon_7");
  bean.StringID = "Weapon_2";
  bean.WeaponType = "0_Pistol";
  w.EquipWeapon(bean);
  EXPECT_EQ(w.PistolEuip(), "Weapon_2");
  EXPECT_TRUE(w.IsEquip("Weapon_2"));
  EXPECT_FALSE(w.IsEquip("Weapon_1"));
  // Equal power: the machine gun.
  EXPECT_EQ(w.GetMaxPowerGunIDEuiped(), "Weapon_7");
  // One Damage upgrade lifts Weapon_2 from 40 to 50, ahead of Weapon_7's 40, so the tie is gone
  // and the pistol wins.
  w.UpgradeLevel("Weapon_2", GunComponentType::Damage);
  EXPECT_EQ(w.GetMaxPowerGunIDEuiped(), "Weapon_2");
  EXPECT_EQ(w.GetMaxPowerOfEquiped(), 50);
}

TEST_F(ModelTest, UnseenWeaponsCountOnceTheyAreUnlocked) {
  // Rows count from 0, so row 2 is Weapon_3.
  tableFiles.Set("Excel/#Weapon", 2, "UnlockLevel", "4");
  GXModel& m = MakeModel();
  // The starters are already seen. Marking these five leaves Weapon_3 as the one weapon that can
  // still count as unseen.
  for (const char* id : {"Weapon_2", "Weapon_5", "Weapon_6", "Weapon_7", "Weapon_8"}) m.Weapon().Check(id);
  m.SetUnlockLevelNum(3);
  EXPECT_FALSE(m.Weapon().HasUnCheck());  // Weapon_3 unlocks at 4
  m.SetUnlockLevelNum(4);
  EXPECT_TRUE(m.Weapon().HasUnCheck());
  // Buying and seeing are separate marks: a bought weapon stays unseen until Check is called for
  // it.
  m.Weapon().BuyAllWeapon();
  EXPECT_TRUE(m.Weapon().IsBought("Weapon_3"));
  EXPECT_FALSE(m.Weapon().IsCheck("Weapon_3"));
}

// Below PowerYellow the number is red, from there up to PowerGreen yellow, and at PowerGreen
// itself already green. The figure after the slash is PowerGreen in each case, so 120 reads as 120
// of 150.
TEST_F(ModelTest, PowerTextColours) {
  PMConfig::LevelBean level;
  level.PowerYellow = 100;
  level.PowerGreen = 150;
  EXPECT_EQ(GXWeapon::FormatPower(99, level), "[ff0000]99[-]/150");
  EXPECT_EQ(GXWeapon::FormatPower(120, level), "[ffff00]120[-]/150");
  EXPECT_EQ(GXWeapon::FormatPower(150, level), "[00ff00]150[-]/150");
}

TEST_F(ModelTest, ItemChangesNeverGoBelowZeroAndAlwaysRunTheHooks) {
  GXProps& p = MakeModel().Props();
  int store = 0;
  int play = 0;
  p.onChange = [&] { ++store; };
  p.playingOnChange = [&] { ++play; };
  // A change that would go below zero is refused whole, not cut to fit: 3 - 5 leaves 3, not 0.
  // Taking exactly what is owned is allowed, as the medkits show.
  p.ChangeGrenade(-5);
  EXPECT_EQ(p.NumGrenade(), 3);
  p.ChangeMedKit(-3);
  EXPECT_EQ(p.NumMedKit(), 0);
  // Both hooks ran for each of the two calls, including the refused one, so a hook can't take its
  // call as proof that a count changed.
  EXPECT_EQ(store, 2);
  EXPECT_EQ(play, 2);
  // Counts are looked up by the item's row name, and an unknown name answers 0.
  EXPECT_EQ(p.NumInGameProp("Booster_Grenade"), 3);
  EXPECT_EQ(p.NumInGameProp("anything else"), 0);
}

TEST_F(ModelTest, TrainingStatisticsAndDifficulty) {
  GXTrain& t = MakeModel().Train();
  t.UpdateData(50);
  t.UpdateData(80);
  t.UpdateData(100);
  EXPECT_EQ(t.TrainCount(), 3);
  EXPECT_FLOAT_EQ(t.AvgScore(), 76.666664f);
  // A high score must be strictly beaten: 0 doesn't beat the initial 0, and a second 100 doesn't
  // beat the first. UpdateData leaves the best score alone, which is why 100 is still a new record
  // here.
  EXPECT_FALSE(t.UpdateHighScore(0));
  EXPECT_TRUE(t.UpdateHighScore(100));
  EXPECT_FALSE(t.UpdateHighScore(100));
  EXPECT_EQ(t.BestScore(), 100);
  struct Case {
    float average;
    float dda;
  };
  // The average is multiplied by the fixture's TrainingScoreToDDA, 0.01, and held between
  // MinDDACoef, 0.3, and 1: 10 gives 0.1 and is raised to 0.3, 50 gives 0.5, and 150 gives 1.5 and
  // is cut to 1.
  for (const Case c : {Case{10, 0.3f}, Case{50, 0.5f}, Case{150, 1.0f}}) {
    t.SetAvgScore(c.average);
    EXPECT_FLOAT_EQ(t.PlayerDDA(), c.dda) << c.average;
  }
}

TEST_F(ModelTest, NotificationSwitchTellsTheHost) {
  GXSetting& s = MakeModel().Setting();
  // The first run has already reported the notification switch, so the record is emptied to leave
  // only the calls made below.
  host.calls.clear();
  s.SetToggleNotification(false);
  s.SetToggleMusic(false);
  EXPECT_FALSE(s.ToggleNotification());
  EXPECT_FALSE(s.ToggleMusic());
  EXPECT_TRUE(s.ToggleSfx());
  EXPECT_EQ(host.calls, (std::vector<std::string>{"setNotifiSwitch 0"}));
}

TEST_F(ModelTest, HudLayoutKeysAreTheControlKeyWithXAndY) {
  GXHudPosition& hud = MakeModel().GxHudPosition();
  EXPECT_EQ(hud.Radar(), (eng::Vector2{0.1f, 0.76f}));
  EXPECT_EQ(hud.JoyStick(), (eng::Vector2{0.17f, 0.1958333f}));
  // The key is given without a suffix; SetPrefV2 stores the two halves as separate floats under _x
  // and _y.
  hud.SetPrefV2(GXHudPosition::KEY_POS_JOYSTICK, {0.42f, 0.1958333f});
  EXPECT_EQ(prefs->GetFloat("KEY_POS_JOYSTICK_x", 0), 0.42f);
  EXPECT_EQ(hud.GetPrefV2("KEY_POS_NEVER_WRITTEN"), (eng::Vector2{0, 0}));
}

// Each control's setter writes under its own key, which its getter and the key reader share.
TEST_F(ModelTest, HudLayoutControlSettersWriteTheirOwnKey) {
  GXHudPosition& hud = MakeModel().GxHudPosition();
  using Setter = void (GXHudPosition::*)(eng::Vector2);
  using Getter = eng::Vector2 (GXHudPosition::*)() const;
  const struct {
    const char* key;
    Setter set;
    Getter get;
  } controls[] = {
      {GXHudPosition::KEY_POS_AIM, &GXHudPosition::SetAim, &GXHudPosition::Aim},
      {GXHudPosition::KEY_POS_CROUCH, &GXHudPosition::SetCrouch, &GXHudPosition::Crouch},
      {GXHudPosition::KEY_POS_GRENADE, &GXHudPosition::SetGrenade, &GXHudPosition::Grenade},
      {GXHudPosition::KEY_POS_HEALTHKIT, &GXHudPosition::SetHealthKit, &GXHudPosition::HealthKit},
      {GXHudPosition::KEY_POS_JOYSTICK, &GXHudPosition::SetJoyStick, &GXHudPosition::JoyStick},
      {GXHudPosition::KEY_POS_JUMP, &GXHudPosition::SetJump, &GXHudPosition::Jump},
      {GXHudPosition::KEY_POS_RADAR, &GXHudPosition::SetRadar, &GXHudPosition::Radar},
      {GXHudPosition::KEY_POS_RELOAD, &GXHudPosition::SetReload, &GXHudPosition::Reload},
      {GXHudPosition::KEY_POS_SHOOT, &GXHudPosition::SetShoot, &GXHudPosition::Shoot},
      {GXHudPosition::KEY_POS_SWITCH_GUN, &GXHudPosition::SetSwitchGun, &GXHudPosition::SwitchGun},
  };
  // Steps of 0.25 are exact in a float, so the values can be compared with plain equality. Storing
  // y as -x also exposes swapped axes.
  float x = 0.0f;
  for (const auto& c : controls) {
    x += 0.25f;  // a different place per control: a setter writing another's key shows
    (hud.*c.set)({x, -x});
    // The store is read directly first, because a setter and getter that shared the same wrong key
    // would still agree with each other.
    EXPECT_EQ(prefs->GetFloat(std::string(c.key) + "_x", 0), x) << c.key;
    EXPECT_EQ(prefs->GetFloat(std::string(c.key) + "_y", 0), -x) << c.key;
    EXPECT_EQ((hud.*c.get)(), (eng::Vector2{x, -x})) << c.key;
  }
}

// A screen's counter starts at 0 and moves only with its own name.
TEST_F(ModelTest, TutorialCountersCountPerScreen) {
  GXTutorial& t = MakeModel().Tutorial();
  t.AddOne("mainpanel");
  t.AddOne("mainpanel");
  EXPECT_EQ(t.GetValue("mainpanel"), 2);
  EXPECT_EQ(t.GetValue("storepanel"), 0);
}

}  // namespace
}  // namespace Database::test
