#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "framework/debug/DebugConfig.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"
#include "tests/weapon/WeaponRig.h"

namespace qJ::test {
namespace {

using InventoryTest = WeaponRig;

// A weapon switched away from and back keeps its rounds (7 of its clip stays 7), and the switch
// mounts the new weapon with the take animation and ends with the HUD's ammunition refresh.
TEST_F(InventoryTest, SwitchingAwayAndBackKeepsTheRounds) {
  Build();
  ASSERT_EQ(Mounted(), "Weapon_4");
  eng::SceneObject* rifle = decor->CurrentWeapon();
  Parm().currentAmmo = 7;

  decor->SwitchGun();
  EXPECT_TRUE(decor->IsSwitching());
  Step(1);
  EXPECT_EQ(Mounted(), "Weapon_4");  // the new weapon shows 0.05 s after the take starts
  ASSERT_TRUE(FinishSwitch());
  EXPECT_EQ(Mounted(), "Weapon_1");
  EXPECT_EQ(decor->GunType(), PlayerDecor::EquipGunType::Pistol);
  EXPECT_EQ(rifle->Position(), PlayerDecor::kParkPosition);

  ammoUpdates = 0;
  decor->SwitchGun();
  ASSERT_TRUE(FinishSwitch());
  EXPECT_EQ(decor->CurrentWeapon(), rifle);
  EXPECT_EQ(Parm().currentAmmo, 7);
  EXPECT_EQ(Parm().ClipSize(), 20);
  EXPECT_EQ(ammoUpdates, 1);
}

// With one weapon equipped the switch button does nothing; from a grenade it brings back the
// last weapon.
TEST_F(InventoryTest, SwitchNeedsTwoWeaponsUnlessAGrenadeIsInHand) {
  model->pistol = "none";
  Build();
  decor = PlayerDecor::Instance();
  ASSERT_EQ(decor->equipedNum, 1);
  decor->SwitchGun();
  EXPECT_FALSE(decor->IsSwitching());
  decor->SwitchGrenade();
  ASSERT_TRUE(FinishSwitch());
  ASSERT_EQ(decor->GunType(), PlayerDecor::EquipGunType::Grenade);
  decor->SwitchGun();
  ASSERT_TRUE(FinishSwitch());
  EXPECT_EQ(Mounted(), "Weapon_4");
}

// The start weapon: the machine-gun slot's, except on the hit-point training levels, which
// start with "Weapon_1" whatever the slots hold.
TEST_F(InventoryTest, StartWeaponByLevel) {
  struct Case {
    int levelId;
    const char* mounted;
  };
  for (const Case c : {Case{1000, "Weapon_1"}, Case{1001, "Weapon_1"}, Case{1002, "Weapon_1"}, Case{5, "Weapon_4"},
                       Case{1003, "Weapon_4"}}) {
    SCOPED_TRACE(c.levelId);
    mv::SceneManager::Instance().SetSceneParam(mv::SceneName::Play, std::make_shared<mv::MySceneParm>(c.levelId, false));
    if (!decor) Build();
    decor->fireEffectPoint = {};  // a new level: nothing mounted yet
    decor->InitGunPoint();
    EXPECT_EQ(Mounted(), c.mounted);
  }
}

// Point getters mount the start weapon first, and never again.
TEST_F(InventoryTest, PointGettersMountOnce) {
  Build();
  eng::SceneObject* first = decor->FireEffectPoint();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "Dummy_gun_fire");
  EXPECT_EQ(decor->ShellSpawnPos()->Name(), "ShellEjectPosition");
  EXPECT_NE(decor->CamZoomIn(), nullptr);
  EXPECT_FALSE(decor->GunAimPoint()->ActiveSelf());
  EXPECT_FALSE(decor->CamZoomIn()->Owner().ActiveSelf());
  EXPECT_FALSE(decor->glass->ActiveSelf());
  EXPECT_EQ(decor->FireEffectPoint(), first);
  EXPECT_EQ(decor->CurrentWeapon()->Layer(), eng::Layers::NameToLayer("ui_controller"));
  EXPECT_EQ(decor->CurrentWeapon()->Parent(), decor->handGunHold.Get());
}

// Values in force: the upgrade table (fire rate through FireRateCoef) outside free training
// while EnableGunUpgrade is on; the template values in free training or with the switch off.
TEST_F(InventoryTest, ValuesInForceByLevelAndSwitch) {
  struct Case {
    const char* name;
    bool train;
    bool upgrades;
    int clip, damage;
    float reload, fireSpeed;
  };
  world.SetService<ILevelLoader>(level);
  for (const Case c : {Case{"level", false, true, 20, 34, 2.4f, 60.0f / 420.0f},
                       Case{"free training", true, true, 40, 10, 1.4f, 0.08f},
                       Case{"upgrades off", false, false, 40, 10, 1.4f, 0.08f}}) {
    SCOPED_TRACE(c.name);
    level->train = c.train;
    DebugConfig::Instance().EnableGunUpgrade = c.upgrades;
    model->defaultLevel = 1;
    GunParm& parm = world.CreateObject("Gun").AddComponent<GunParm>();
    parm.stringID = "Weapon_4";
    EXPECT_EQ(parm.ClipSize(), c.clip);
    EXPECT_EQ(parm.Damage(), c.damage);
    EXPECT_FLOAT_EQ(parm.ReloadTime(), c.reload);
    EXPECT_FLOAT_EQ(parm.FireSpeed(), c.fireSpeed);
    EXPECT_EQ(parm.currentAmmo, 40);  // filled from the template at creation
  }
}

// A weapon the upgrade table has no rows for still fires: its template's values, one log line.
TEST_F(InventoryTest, AWeaponWithoutUpgradeRowsKeepsItsTemplateValues) {
  world.SetService<ILevelLoader>(level);
  DebugConfig::Instance().EnableGunUpgrade = true;
  GunParm& parm = world.CreateObject("Gun").AddComponent<GunParm>();
  parm.stringID = "Weapon_new";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(parm.ClipSize(), 40);
    EXPECT_EQ(parm.Damage(), 10);
    EXPECT_FLOAT_EQ(parm.ReloadTime(), 1.4f);
    EXPECT_FLOAT_EQ(parm.FireSpeed(), 0.08f);
  }
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(LoggedError("weapon 'Weapon_new': Excel/#Upgrade has no row"));
}

// Outside a level (no level loader) the clip stays the template's even with upgrades.
TEST_F(InventoryTest, ClipSizeIsUpgradedOnlyInsideALevel) {
  GunParm& parm = world.CreateObject("Gun").AddComponent<GunParm>();
  parm.stringID = "Weapon_4";
  EXPECT_EQ(parm.ClipSize(), 40);
  world.SetService<ILevelLoader>(level);
  EXPECT_EQ(parm.ClipSize(), 20);
}

// Damage is the upgraded damage times GunDamageCoef, truncated: 15 x 1.5 = 22.
TEST_F(InventoryTest, DamageIsTruncatedAfterTheCoefficient) {
  namespace fs = std::filesystem;
  const fs::path content = GAME_CONTENT_DIR;
  const fs::path tables = fs::temp_directory_path() / ("weapon_tables_" + std::to_string(::getpid()));
  fs::create_directories(tables / "Excel");
  auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  for (const auto& entry : fs::directory_iterator(content / "Excel")) {
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    if (entry.path().filename() == "#ExGlobal.json")
      body = replaced(body, R"("GunDamageCoef", "Value": 1.0)", R"("GunDamageCoef", "Value": 1.5)");
    if (entry.path().filename() == "#Upgrade.json")
      body = replaced(body, R"("UpgradeLevel": 1, "Power": 40.0, "Damage": 30.0)",
                      R"("UpgradeLevel": 1, "Power": 40.0, "Damage": 15.0)");
    std::ofstream(tables / "Excel" / entry.path().filename()) << body;
  }
  world.GetResources().SetContentRoot(tables);
  Database::PMConfig::PMConfigReader::Instance();  // loads the changed tables
  world.GetResources().SetContentRoot(content);
  fs::remove_all(tables);

  GunParm& parm = world.CreateObject("Gun").AddComponent<GunParm>();
  parm.stringID = "Weapon_1";
  EXPECT_EQ(parm.Damage(), 22);
}

// A take the hands refuse (the player dead, a grenade pulled) is a refused switch: the switch
// flag drops at once, nothing new is mounted, and the fire button keeps working.
struct RefusalCase {
  const char* name;
  bool dead;
  bool grenadePulled;
};

class RefusedSwitchTest : public WeaponRig, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedSwitchTest, RefusedTakeIsARefusedSwitch) {
  const RefusalCase c = GetParam();
  Build();
  if (c.grenadePulled) {
    decor->SwitchGrenade();
    ASSERT_TRUE(FinishSwitch());
    Press();
    Step(1);
    ASSERT_TRUE(handler->IsGrenadePull());
  }
  if (c.dead) controller->Die();
  const eng::SceneObject* before = decor->CurrentWeapon();
  const PlayerDecor::EquipGunType kind = decor->GunType();

  decor->SwitchGun();
  EXPECT_FALSE(decor->IsSwitching());
  decor->SwitchGrenade();
  EXPECT_FALSE(decor->IsSwitching());
  Step(10);
  EXPECT_EQ(decor->CurrentWeapon(), before);
  EXPECT_EQ(decor->GunType(), kind);
  if (!c.dead) return;
  const int ammo = Parm().currentAmmo;
  Press();
  Step(1);
  EXPECT_EQ(Parm().currentAmmo, ammo - 1);
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedSwitchTest,
                         ::testing::Values(RefusalCase{"dead", true, false}, RefusalCase{"grenadePulled", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qJ::test
