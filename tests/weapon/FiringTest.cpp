#include <cmath>
#include <string>
#include <vector>

#include "tests/weapon/WeaponRig.h"

namespace qJ::test {
namespace {

class FiringTest : public WeaponRig {
 protected:
  // The frames (from 0) in which a round left the clip, while the button is held.
  std::vector<int> HoldAndRecordShots(int frames, float realDelta) {
    std::vector<int> shots;
    Press();
    for (int frame = 0; frame < frames; ++frame) {
      const int before = Parm().currentAmmo;
      Step(1, kFrame, realDelta);
      if (Parm().currentAmmo < before) shots.push_back(frame);
    }
    return shots;
  }
};

// A held button fires in the press frame, then every FireSpeed seconds of real time, whatever
// the game's time scale: slowing the game down does not slow the gun.
TEST_F(FiringTest, HeldButtonFiresAtTheIntervalOnRealTime) {
  Build();
  Mount("Weapon_4");
  Parm().currentAmmo = 1000;
  world.GetTime().SetTimeScale(0.25f);
  const float interval = Parm().FireSpeed();
  ASSERT_NEAR(interval, 60.0f / 420.0f, 1e-5f);  // the upgrade table's fire rate at level 1

  ammoUpdates = 0;
  const std::vector<int> shots = HoldAndRecordShots(60, kFrame);
  ASSERT_GE(shots.size(), 3u);
  EXPECT_EQ(shots.front(), 0);
  const int framesPerShot = static_cast<int>(std::ceil(interval / kFrame));
  for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], framesPerShot) << "shot " << i;
  EXPECT_EQ(ammoUpdates, static_cast<int>(shots.size()));
  EXPECT_EQ(tutorial->signals.back(), "btn_shoot");
}

// A press that begins during a weapon switch fires once the switch ends if the button is still
// held, and nothing if it was let go meanwhile.
TEST_F(FiringTest, APressDuringASwitchFiresWhenTheSwitchEndsIfStillHeld) {
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "held" : "let go");
    Build();
    decor->SwitchGun();
    Step(1, kFrame);
    ASSERT_TRUE(decor->IsSwitching());
    Press();
    Step(1, kFrame);
    if (!held) Release();
    ASSERT_TRUE(FinishSwitch());
    Parm().currentAmmo = 5;
    Step(2, kFrame);
    EXPECT_EQ(Parm().currentAmmo, held ? 4 : 5);
    Release();
    Step(2, kFrame);
  }
}

// A quick release and press cannot beat the interval.
TEST_F(FiringTest, ReleasingDoesNotResetTheInterval) {
  Build();
  Mount("Weapon_4");
  Press();
  Step(1);
  const int afterFirst = Parm().currentAmmo;
  Release();
  Step(1);
  Press();
  Step(2);
  EXPECT_EQ(Parm().currentAmmo, afterFirst);
  Step(10);
  EXPECT_EQ(Parm().currentAmmo, afterFirst - 1);
}

// The pistol fires once per press, however long it is held; the next press fires once the
// interval has run out.
TEST_F(FiringTest, PistolFiresOneShotPerPress) {
  Build();
  Mount("Weapon_1");
  const int full = Parm().currentAmmo;
  Press();
  Step(60);
  EXPECT_EQ(Parm().currentAmmo, full - 1);
  EXPECT_FALSE(listener->isPressed);
  Release();
  Step(1);
  Press();
  Step(60);
  EXPECT_EQ(Parm().currentAmmo, full - 2);
}

// Per weapon: a full clip holds the upgraded clip size, and the reload that the last round
// starts refills it once the weapon's reload time has passed (the hands' reload animation is
// stretched to it), not before.
struct ClipCase {
  const char* weapon;
  int clipSize;       // upgrade table, level 1
  float reloadTime;   // upgrade table, level 1, seconds
};

class ReloadTimingTest : public FiringTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ReloadTimingTest, LastRoundReloadsForTheWeaponsReloadTime) {
  const ClipCase c = GetParam();
  world.SetService<ILevelLoader>(level);  // the clip size is upgraded only inside a level
  Build();
  Mount(c.weapon);
  EXPECT_EQ(Parm().ClipSize(), c.clipSize);
  EXPECT_EQ(Parm().currentAmmo, c.clipSize);
  EXPECT_FLOAT_EQ(Parm().ReloadTime(), c.reloadTime);

  Parm().currentAmmo = 1;
  Press();
  Step(1);
  Release();
  ASSERT_EQ(Parm().currentAmmo, 0);
  ASSERT_TRUE(handler->isReload);
  EXPECT_EQ(sounds->Count("fx_assualt_reload"), 1);
  int frames = 0;
  while (Parm().currentAmmo == 0 && frames < 600) {
    Step(1);
    ++frames;
  }
  const float seconds = static_cast<float>(frames) * kFrame;
  EXPECT_GE(seconds, c.reloadTime);
  EXPECT_LE(seconds, c.reloadTime + 4 * kFrame);
  EXPECT_EQ(Parm().currentAmmo, c.clipSize);
  EXPECT_FALSE(handler->isReload);
}

INSTANTIATE_TEST_SUITE_P(Weapons, ReloadTimingTest,
                         ::testing::Values(ClipCase{"Weapon_1", 12, 1.6f}, ClipCase{"Weapon_2", 30, 2.3f},
                                           ClipCase{"Weapon_3", 30, 2.1f}, ClipCase{"Weapon_4", 20, 2.4f},
                                           ClipCase{"Weapon_5", 8, 1.5f}, ClipCase{"Weapon_6", 35, 2.1f},
                                           ClipCase{"Weapon_7", 40, 1.9f}, ClipCase{"Weapon_8", 20, 2.3f}),
                         [](const auto& info) { return std::string(info.param.weapon); });

// Held through the reload, the button fires again right after the refill.
TEST_F(FiringTest, HeldButtonResumesAfterTheRefill) {
  Build();
  Mount("Weapon_4");
  Parm().currentAmmo = 1;
  Press();
  Step(1);
  ASSERT_TRUE(handler->isReload);
  ASSERT_TRUE(StepUntil([this] { return !handler->isReload; }, 600));
  Step(2);
  EXPECT_EQ(Parm().currentAmmo, Parm().ClipSize() - 1);
}

// The R key starts a reload only when it can refill something.
TEST_F(FiringTest, ReloadKeyNeedsRoundsToRefill) {
  struct Case {
    const char* name;
    int missing;      // rounds short of a full clip
    bool grenade;     // a grenade in hand
    bool reloads;
  };
  for (const Case c : {Case{"full clip", 0, false, false}, Case{"one short", 1, false, true},
                       Case{"grenade in hand", 5, true, false}}) {
    SCOPED_TRACE(c.name);
    if (!decor) Build();
    Mount("Weapon_4");
    Parm().currentAmmo = Parm().ClipSize() - c.missing;
    if (c.grenade) decor->SetGrenade();
    sounds->played.clear();
    input->InjectKeyDown(eng::KeyCode::R);
    Step(1);
    input->InjectKeyUp(eng::KeyCode::R);
    EXPECT_EQ(handler->isReload, c.reloads);
    EXPECT_EQ(controller->isReloading, c.reloads);
    EXPECT_EQ(sounds->Count("fx_assualt_reload"), c.reloads ? 1 : 0);
    StepUntil([this] { return !handler->isReload; }, 600);
    Step(2);
  }
}

// While the game is paused (time scale 0) neither the fire button, nor F, nor R, nor the HUD's
// reload button does anything; once the game runs again a press fires.
TEST_F(FiringTest, FireAndReloadInputIsIgnoredWhilePaused) {
  Build();
  Mount("Weapon_4");
  Parm().currentAmmo = 10;
  world.GetTime().SetTimeScale(0.0f);
  Press();
  Step(5);
  Release();
  input->InjectKeyDown(eng::KeyCode::F);
  Step(5);
  input->InjectKeyUp(eng::KeyCode::F);
  Step(1);
  input->InjectKeyDown(eng::KeyCode::R);
  Step(1);
  input->InjectKeyUp(eng::KeyCode::R);
  handler->Reload();  // the HUD's reload button
  Step(5);
  EXPECT_EQ(Parm().currentAmmo, 10);
  EXPECT_FALSE(handler->isReload);

  world.GetTime().SetTimeScale(1.0f);
  Step(1);
  EXPECT_EQ(Parm().currentAmmo, 10);
  Press();
  Step(1);
  EXPECT_EQ(Parm().currentAmmo, 9);
}

}  // namespace
}  // namespace qJ::test
