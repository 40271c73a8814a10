// The player's hit points: hurt, the HUD bar and low-health warning, the danger sound across a
// med-kit heal, the hit jolt's cooldown, and the death that fails the mission once.
#include <limits>
#include <memory>
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/debug/DebugConfig.h"
#include "framework/debug/GlobalReference.h"
#include "player/health/PlayerBloodBarManager.h"
#include "player/health/PlayerHealth.h"
#include "player/hooks/IPlayerSettings.h"
#include "player/motor/PlayerMotor.h"
#include "player/vehicle/PlayerVehicleEffect.h"
#include "tests/player/HealthFixture.h"
#include "tests/support/PlayerSettingsTestDouble.h"
#include "tests/support/WeaponHooksTestDouble.h"

namespace qJ::test {
namespace {

// The level's services with what the player's death and warnings use, recording too.
struct FailingMission : FakeMission {
  // Recording a failure also makes IsFail() true, so later damage meets a failed mission, just as
  // the code under test would in play.
  bool failed = false;
  bool IsFail() const override { return failed; }
  void MissionFail(std::string_view reason) override {
    log->push_back("mission.MissionFail " + std::string(reason));
    failed = true;
  }
};
// Keeps the danger loop's latest state for tests that ask whether it runs now, and logs each
// switch for tests that check the order of calls.
struct DangerSounds : FakeSounds {
  bool danger = false;
  void PlayOneShot(std::string_view clip) override { log->push_back("oneshot " + std::string(clip)); }
  void TurnPlayerDanger(bool on) override {
    danger = on;
    log->push_back(std::string("sound.danger ") + (on ? "on" : "off"));
  }
  void TurnLowHP(bool on) override { log->push_back(std::string("sound.lowhp ") + (on ? "on" : "off")); }
};
struct WarningUI : FakeUI {
  // The warning is held as state and never logged, so the ordered call list at death shows only
  // the touch switch from the UI.
  bool warn = false;
  void SetDangerWarn(bool on) override { warn = on; }
  void SetTouchable(bool on) override { log->push_back(std::string("ui.touchable ") + (on ? "on" : "off")); }
};
struct JoltFire : FakeGunFire {
  void BeShoot() override { log->push_back("fire.BeShoot"); }
};
// Shares the fixture's log through a pointer that must be set before any hook runs. The hands
// holder is filled in by Player(), since it belongs to the player built there.
struct RecordingWeapons : WeaponHooksTestDouble {
  CallLog* log = nullptr;
  eng::SceneObject* hands = nullptr;
  void HandsDie() override { log->push_back("hands.Die"); }
  eng::SceneObject* HandsHolder() override { return hands; }
  void StopFirePress() override { log->push_back("fire.StopPress"); }
  void AimNormalMode() override { log->push_back("aim.NormalMode"); }
};

// The scripted actor that drives the player's vehicle: its script ticks once a frame while it
// runs.
class ScriptedVehicle : public FakeActor {
 public:
  int ticks = 0;

 protected:
  void OnFirstFrame() override { StartRoutine(Drive()); }

 private:
  // The loop never ends by itself. It gives up control once per frame, so a tick count that stops
  // rising means the script was halted from outside.
  eng::Routine Drive() {
    for (;;) {
      ++ticks;
      co_yield nullptr;
    }
  }
};

class PlayerHealthTest : public HealthFixture {
 protected:
  // Every double gets its log before it is registered, so no service can be called while its log
  // is null. The fixture keeps its own shared pointers, letting tests read and change the doubles
  // after the world has them.
  PlayerHealthTest() {
    failing->log = &log;
    dangerSounds->log = &log;
    warningUi->log = &log;
    jolt->log = &log;
    weapons->log = &log;
    world.SetService<ILevelMissionManager>(failing);
    world.SetService<ISoundManager>(dangerSounds);
    world.SetService<IInLevelUIHelper>(warningUi);
    world.SetService<IGunFireEffectManager>(jolt);
    world.SetService<IWeaponHooks>(weapons);
    world.SetService<IPlayerSettings>(settings);
  }

  // The game's player with its references, the HUD bar, and the total from the level (none
  // when `total` is 0).
  PlayerHealth& Player(int total) {
    player = &Make("Prefabs/Player");
    eng::SceneObject& refs = world.CreateObject("References");
    auto& r = refs.AddComponent<GlobalReference>();
    r.player = player;
    r.camScene = player->FindChild("PlayerCamera/CameraRig/SceneCamera");
    // The aim camera sits under the rig, and the death test relies on that: the hands holder later
    // takes its place there.
    r.camNormalAim = &world.CreateObject("AimCamera", player->FindChild("PlayerCamera/CameraRig"));
    weapons->hands = player->FindChild("PlayerCamera/HandParent");
    MakeBar();
    auto* health = player->GetComponent<PlayerHealth>();
    EXPECT_TRUE(health) << "the player template carries no PlayerHealth";
    if (total > 0) health->SetTotalHealth(total);
    Settle();
    // Drops what setup logged, so counts and call orders in a test cover only its own actions.
    log.clear();
    return *health;
  }
  // Builds the bar by itself, without a player, so the colour test can use it directly.
  void MakeBar() {
    eng::SceneObject& hud = world.CreateObject("PlayerBar");
    auto& bar = hud.AddComponent<PlayerBloodBarManager>();
    eng::SceneObject& slider = world.CreateObject("Slider", &hud);
    slider.AddComponent<FakeBloodBar>();
    bar.bloodbar = &slider;
    bar.gpVehicleHP = &hud.AddComponent<eng::UIWidget>();
    bar.lbNum = &world.CreateObject("Num", &hud).AddComponent<eng::UILabel>();
    bar.foreSprite = &world.CreateObject("Fill", &hud).AddComponent<eng::UISprite>();
    barManager = &bar;
  }

  std::shared_ptr<FailingMission> failing = std::make_shared<FailingMission>();
  std::shared_ptr<DangerSounds> dangerSounds = std::make_shared<DangerSounds>();
  std::shared_ptr<WarningUI> warningUi = std::make_shared<WarningUI>();
  std::shared_ptr<JoltFire> jolt = std::make_shared<JoltFire>();
  std::shared_ptr<RecordingWeapons> weapons = std::make_shared<RecordingWeapons>();
  std::shared_ptr<PlayerSettingsTestDouble> settings = std::make_shared<PlayerSettingsTestDouble>();
  eng::SceneObject* player = nullptr;
  PlayerBloodBarManager* barManager = nullptr;
};

TEST_F(PlayerHealthTest, InstanceIsThePlayersComponentWhileItExists) {
  PlayerHealth& health = Player(100);
  EXPECT_EQ(PlayerHealth::Instance(), &health);
  world.Destroy(player);
  // The instance pointer is checked after a step, once the destruction has been carried out.
  Step();
  EXPECT_EQ(PlayerHealth::Instance(), nullptr);
}

TEST_F(PlayerHealthTest, DeathFailsTheMissionOnceAfterTheDeathCamera) {
  PlayerHealth& health = Player(100);
  // Leaves 40 points. The next hit of 55 is larger than that, and health must stop at 0 instead of
  // reaching -15.
  health.Damage(60, nullptr);
  EXPECT_EQ(health.CurrentHealth(), 40);
  EXPECT_EQ(barManager->lbNum->Text(), "40/100");
  log.clear();

  health.Damage(55, nullptr);
  EXPECT_TRUE(health.IsDead());
  EXPECT_EQ(health.CurrentHealth(), 0);
  // The comparison is ordered: warnings go quiet and firing and aiming end before the death sound,
  // and input is cut before the hands fall. Only() keeps entries with the given prefixes, so other
  // calls don't disturb it.
  EXPECT_EQ(Only({"sound.", "fire.", "aim.", "sound fx", "ui.touchable", "hands.", "mission.MissionFail"}),
            (std::vector<std::string>{"sound.danger off", "sound.lowhp off", "fire.StopPress", "aim.NormalMode",
                                      "sound fx_playerHitDead", "ui.touchable off", "hands.Die"}));
  // With the motor disabled, a dead player can neither walk nor look around.
  EXPECT_FALSE(PlayerMotor::Instance()->Enabled());
  eng::SceneObject* head = player->FindChild("PlayerCamera");
  EXPECT_EQ(GlobalReference::Instance()->camScene->Parent(), head);
  EXPECT_EQ(GlobalReference::Instance()->camNormalAim->Parent(), head);
  // The hands' holder went under the aim camera's old parent.
  EXPECT_EQ(weapons->hands->Parent(), player->FindChild("PlayerCamera/CameraRig"));

  // Three steps make 0.06 s, short of the 0.1 s delay; four more make 0.14 s and pass it.
  Step(3, 0.02f);
  EXPECT_EQ(Count("mission.MissionFail PlayerDead"), 0) << "the failure waits 0.1 s of game time";
  Step(4, 0.02f);
  EXPECT_EQ(Count("mission.MissionFail PlayerDead"), 1);

  // Further hits, and a missile's direct call, change nothing.
  health.Damage(10, nullptr);
  // Calls the death sequence directly, bypassing the health check in Damage(), so the sequence
  // itself has to refuse a second run.
  health.DeadAnimation();
  Step(30);
  EXPECT_EQ(Count("mission.MissionFail PlayerDead"), 1);
  EXPECT_EQ(Count("hands.Die"), 1);
  EXPECT_EQ(Count("sound fx_playerHitDead"), 1);
}

// A hit of 150 would kill from full health, so 100 points left means the damage was refused
// outright. With failure switched off the health still drops to 0 and the bar updates, but the
// death sequence doesn't start.
TEST_F(PlayerHealthTest, EndedMissionsAndSwitchedOffFailureKeepThePlayerOutOfTheDeath) {
  struct Case {
    const char* name;
    bool succeed;
    bool failed;
    bool failureOn;
    int expectLeft;
    int expectBarUpdates;
    int expectFails;
  } cases[] = {
      {"mission running", false, false, true, 0, 1, 1},
      {"mission succeeded: no damage", true, false, true, 100, 0, 0},
      {"mission failed: no damage", false, true, true, 100, 0, 0},
      {"failure switched off: dies without the death camera", false, false, false, 0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    failing->succeed = c.succeed;
    // A death in the previous case sets this to true through MissionFail(), so it is written anew
    // each time.
    failing->failed = c.failed;
    DebugConfig::Instance().openMissionFail = c.failureOn;
    PlayerHealth& health = Player(100);
    health.Damage(150, nullptr);
    // Twenty frames are about 0.33 s, well beyond the 0.1 s delay before a failure is reported.
    Step(20);
    EXPECT_EQ(health.CurrentHealth(), c.expectLeft);
    EXPECT_EQ(Count("bar.Hitted 0/100"), c.expectBarUpdates);
    EXPECT_EQ(Count("mission.MissionFail PlayerDead"), c.expectFails);
    EXPECT_EQ(health.isPlayDeadAnimation, c.expectFails == 1);
    world.Destroy(player);
    Step();
  }
}

TEST_F(PlayerHealthTest, WithoutALevelTotalThePlayerCannotDie) {
  PlayerHealth& health = Player(0);
  EXPECT_EQ(health.TotalHealth(), std::numeric_limits<int>::max());
  // The total is 2,147,483,647, so two hits of a billion each still leave 147,483,647 points.
  health.Damage(1'000'000'000, nullptr);
  health.Damage(1'000'000'000, nullptr);
  EXPECT_FALSE(health.IsDead());
  EXPECT_EQ(Count("mission.MissionFail PlayerDead"), 0);
}

// The moves run in sequence on one player: 100, 31, 30, 55, 20, 100, 41, 40. The overlay shows at
// 40 percent and below, the danger loop at 30 and below, and a heal has to switch both off again.
// The full med kit at 20 points stops at the total instead of reaching 120.
TEST_F(PlayerHealthTest, DangerSoundAndWarningFollowThePointsAcrossAHeal) {
  struct Move {
    const char* name;
    int damage;      // hit points lost (negative: none, a med kit heals `heal` percent)
    int heal;        // percent of the total a med kit restores
    int expectLeft;
    bool expectDanger;  // the player-danger loop runs
    bool expectWarn;    // the HUD's red overlay
  } moves[] = {
      {"hit to 31 %", 69, 0, 31, false, true},
      {"hit to exactly 30 %", 1, 0, 30, true, true},
      {"med kit to 55 %", 0, 25, 55, false, false},
      {"hit to 20 %", 35, 0, 20, true, true},
      {"med kit past the total", 0, 100, 100, false, false},
      {"hit to 41 %: no warning yet", 59, 0, 41, false, false},
      {"hit to 40 %: warning, no danger sound", 1, 0, 40, false, true},
  };
  PlayerHealth& health = Player(100);
  for (const auto& m : moves) {
    SCOPED_TRACE(m.name);
    // Heal() takes a percentage. With a total of 100 it equals points, so 25 lifts 30 to 55.
    if (m.heal > 0) health.Heal(m.heal);
    else health.Damage(m.damage, nullptr);
    EXPECT_EQ(health.CurrentHealth(), m.expectLeft);
    EXPECT_EQ(dangerSounds->danger, m.expectDanger);
    EXPECT_EQ(warningUi->warn, m.expectWarn);
  }
  EXPECT_EQ(Count("sound fx_HP_restore"), 2);
  EXPECT_EQ(barManager->lbNum->Text(), "40/100");
}

TEST_F(PlayerHealthTest, TheVehicleSmokesInDangerAndBlowsUpAtDeath) {
  PlayerHealth& health = Player(100);
  // Having no vehicle is a valid state, and setting it must not prevent a later one from being
  // bound.
  health.SetVehicle(nullptr);
  eng::SceneObject& car = Make("Prefabs/Vehicle/PlayerCar");
  // The script is added before the car is bound to the player, so it is already there when health
  // takes over the vehicle.
  ScriptedVehicle& script = car.AddComponent<ScriptedVehicle>();
  health.SetVehicle(&car);
  auto* effect = car.GetComponent<PlayerVehicleEffect>();
  ASSERT_TRUE(effect && effect->smog && effect->explode) << "seating readies both effects";
  // An effect counts as burning as soon as one system in its hierarchy plays, so it doesn't matter
  // which part of the effect carries the particles.
  auto burning = [](const eng::Handle<eng::SceneObject>& fx) {
    for (const auto* system : fx->GetComponentsInChildren<eng::ParticleSystem>())
      if (system->IsPlaying()) return true;
    return false;
  };
  Settle();
  struct Hit {
    const char* name;
    int damage;
    bool smoke, blast, scriptRuns;
  } hits[] = {
      {"40 %: no smoke yet", 60, false, false, true},
      {"20 %: smoke", 20, true, false, true},
      {"dead: the blast, and the script halts", 30, true, true, false},
  };
  for (const Hit& h : hits) {
    SCOPED_TRACE(h.name);
    health.Damage(h.damage, nullptr);
    // Ticks are sampled after the hit, so the three frames that follow show whether the script
    // still runs in the new state. The hits add up to 40, 20 and then 0 points.
    const int ticks = script.ticks;
    Step(3);
    EXPECT_EQ(burning(effect->smog), h.smoke);
    EXPECT_EQ(burning(effect->explode), h.blast);
    EXPECT_EQ(script.ticks > ticks, h.scriptRuns);
  }
  EXPECT_EQ(Count("sound fx_barrelExplode at SceneCamera"), 1);
}

// Smoke and blast are created together, so both children exist once even where only one is lit.
// The second case passes 25, 20, 15 and 10 points, all in danger, and must not add smoke per hit.
// In the third, Explode() has to create the effects itself.
TEST_F(PlayerHealthTest, EachVehicleEffectIsMadeAndStartedOnce) {
  struct Case {
    const char* name;
    bool seated;               // the level bound the vehicle (its effects are made then)
    std::vector<int> damages;  // hits in turn
    bool blowUpDirectly;       // Explode called on the vehicle afterwards
    bool smoke, blast;
  } cases[] = {
      {"one hit from healthy to dead: the blast without smoke", true, {100}, false, false, true},
      {"repeated hits at low points: one smoke", true, {75, 5, 5, 5}, false, true, false},
      {"blown up before it was ever readied", false, {}, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerHealth& health = Player(100);
    eng::SceneObject& car = Make("Prefabs/Vehicle/PlayerCar");
    auto& effect = *car.GetComponent<PlayerVehicleEffect>();
    if (c.seated) health.SetVehicle(&car);
    for (int damage : c.damages) health.Damage(damage, nullptr);
    if (c.blowUpDirectly) effect.Explode();
    int smokes = 0, blasts = 0;
    for (const eng::SceneObject* child : car.Children()) {
      // Effects are recognised by name among the car's direct children. Each comparison adds 0 or
      // 1, so a duplicate would bring the count to 2.
      smokes += child->Name().find("paodan_explosion") != std::string::npos;
      blasts += child->Name().find("Explode_car_01") != std::string::npos;
    }
    EXPECT_EQ(smokes, 1);
    EXPECT_EQ(blasts, 1);
    EXPECT_EQ(effect.isSmog, c.smoke);
    EXPECT_EQ(effect.isExplode, c.blast);
    // The flag alone could be set without anything visible, so the particle system is checked
    // alongside it.
    EXPECT_EQ(effect.smog->GetComponent<eng::ParticleSystem>()->IsPlaying(), c.smoke);
    EXPECT_EQ(effect.explode->GetComponent<eng::ParticleSystem>()->IsPlaying(), c.blast);
    world.Destroy(player);
    world.Destroy(&car);
    Step();
  }
}

// Missing anchors are tolerated: the effects fall back to the car's own position, and each warning
// names the car so the faulty object can be found.
TEST_F(PlayerHealthTest, AVehicleWithoutAnchorsBurnsAtItsOriginAndSaysSo) {
  eng::SceneObject& car = world.CreateObject("BareCar");
  car.SetPosition({3, 0, 4});
  auto& effect = car.AddComponent<PlayerVehicleEffect>();
  effect.Explode();
  ASSERT_TRUE(effect.smog && effect.explode);
  EXPECT_EQ(effect.explode->Position(), car.Position());
  EXPECT_EQ(warnings.size(), 2u) << "one line for each missing anchor";
  for (const std::string& line : warnings)
    EXPECT_NE(line.find("'BareCar'"), std::string::npos) << line;
}

// Only crossing the line counts, from above 40 to 40 or below. A hit that starts at 40 is already
// inside, while one that kills from full health still counts.
TEST_F(PlayerHealthTest, EnteringTheRedZoneCountsForTheMedKitHint) {
  struct Case {
    const char* name;
    int before;
    int damage;
    int expectCount;
  } cases[] = {
      {"41 to 40 enters", 41, 1, 1},
      {"40 to 30 is already inside", 40, 10, 0},
      {"100 to 0 enters", 100, 100, 1},
      {"100 to 41 stays out", 100, 59, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerHealth& health = Player(100);
    health.SetCurrentHealth(c.before);
    // Zeroed after the starting health is set, so only the hit below can add to it.
    settings->tutorUseHealthKitCount = 0;
    health.Damage(c.damage, nullptr);
    EXPECT_EQ(settings->tutorUseHealthKitCount, c.expectCount);
    world.Destroy(player);
    Step();
  }
}

TEST_F(PlayerHealthTest, TheHitJoltWaitsForItsCooldown) {
  PlayerHealth& health = Player(100);
  health.Hit();
  EXPECT_EQ(Count("fire.BeShoot"), 0) << "no jolt before the first cooldown";
  Step(240, 0.02f);  // 4.8 s
  health.Hit();
  EXPECT_EQ(Count("fire.BeShoot"), 0);
  // Together with the 240 steps before, this makes 255 × 0.02 = 5.1 s. The refused hit at 4.8 s
  // must not restart the wait, or the next one would be refused as well.
  Step(15, 0.02f);  // past 5 s
  health.Hit();
  health.Hit();
  EXPECT_EQ(Count("fire.BeShoot"), 1) << "two shots in one frame jolt once";
  // The following wait is chosen anew within this range, so the test reads it instead of assuming
  // a length.
  EXPECT_GE(health.coolDuration, 4.0f);
  EXPECT_LE(health.coolDuration, 6.0f);
  // The division is cut to whole steps, so two are added to land past the end. A wait of 4.5 s
  // gives 225 + 2 steps.
  Step(static_cast<int>(health.coolDuration / 0.02f) + 2, 0.02f);
  health.Hit();
  EXPECT_EQ(Count("fire.BeShoot"), 2);
}

// The pairs sit on both sides of each border: red up to 40 percent, yellow from 41 to 70, green
// from 71.
TEST_F(PlayerHealthTest, BarFillColourBySharesLeft) {
  struct Case {
    int cur;
    eng::Color expect;
  } cases[] = {
      {40, PlayerBloodBarManager::kRed},
      {41, PlayerBloodBarManager::kYellow},
      {70, PlayerBloodBarManager::kYellow},
      {71, PlayerBloodBarManager::kGreen},
  };
  MakeBar();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cur);
    barManager->SetBar(c.cur, 100);
    // Only red, green and blue are compared, so the sprite's own alpha plays no part.
    const eng::Color got = barManager->foreSprite->color;
    EXPECT_EQ(got.r, c.expect.r);
    EXPECT_EQ(got.g, c.expect.g);
    EXPECT_EQ(got.b, c.expect.b);
  }
  // The label shows the last case, since every SetBar() call replaces the text.
  EXPECT_EQ(barManager->lbNum->Text(), "71/100");
  EXPECT_EQ(barManager->gpVehicleHP->Alpha(), 1.0f);
}

}  // namespace
}  // namespace qJ::test
