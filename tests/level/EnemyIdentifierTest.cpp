// The enemy identifier on the game's own rifleman: with the level's switch on, a second of the
// crosshair on a soldier shows his role marker, and looking away loses the time gathered; with
// the switch off (as on every level) nothing is ever scanned.
#include <gtest/gtest.h>

#include "level/LevelLoader.h"
#include "level/actor/EnemyIdentifier.h"
#include "player/health/Health.h"
#include "tests/level/SoldierRig.h"

namespace qJ::test {
namespace {

constexpr eng::Vector3 kAimed{0.0f, 0.0f, 15.0f};  // straight ahead of the player's eye
constexpr eng::Vector3 kAside{6.0f, 0.0f, 15.0f};  // well off the crosshair

class EnemyIdentifierTest : public SoldierRig {
 protected:
  EnemyIdentifierTest() {
    // The scene camera is the one the identifier projects through.
    GlobalReference::Instance()->camScene->SetTag("MainCamera");
  }
  EnemyIdentifier& Identifier(SoldierAI& soldier) {
    EnemyIdentifier* identifier = soldier.Owner().GetComponent<EnemyIdentifier>();
    EXPECT_NE(identifier, nullptr) << "the rifleman's template carries one";
    if (!identifier) throw std::runtime_error("no identifier");
    return *identifier;
  }
};

TEST_F(EnemyIdentifierTest, ASecondOnTheCrosshairShowsTheRoleAndLookingAwayStartsAgain) {
  struct Case {
    const char* what;
    bool switchOn;
    int framesAimed;  // of 0.125 s, then a look away, then as many again
    bool identified;
    int scans;
  };
  const Case cases[] = {
      {"switch off: never scanned", false, 16, false, 0},
      {"a full second at once", true, 8, true, 8},
      {"0.875 s twice is never a second", true, 7, false, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelLoader::Instance().identifyEnemy = c.switchOn;
    hud->scans.clear();
    SoldierAI& soldier = Soldier(kAside, "", "\"targetMission\": 0");
    EnemyIdentifier& identifier = Identifier(soldier);
    Frames(1);  // the first frame finds the soldier
    soldier.Owner().SetPosition(kAimed);
    Frames(c.framesAimed);
    if (!identifier.isIdentified) {
      soldier.Owner().SetPosition(kAside);
      Frames(1);
      EXPECT_EQ(identifier.affirmTime, 0.0f) << "off the crosshair: the time is lost";
      soldier.Owner().SetPosition(kAimed);
      Frames(c.framesAimed);
    }
    EXPECT_EQ(identifier.isIdentified, c.identified);
    EXPECT_EQ(static_cast<bool>(soldier.roleWarn), c.identified) << "the kill marker";
    EXPECT_EQ(static_cast<int>(hud->scans.size()), c.scans);
    if (!hud->scans.empty()) {
      EXPECT_EQ(hud->scans.front(), kFrame) << "each scan starts at 0";
    }
    world.Destroy(&soldier.Owner());
    Frames(1);
  }
  EXPECT_EQ(EnemyIdentifier::scanningId, -1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A soldier killed under the crosshair gives the scan up: the next soldier can still be scanned.
TEST_F(EnemyIdentifierTest, ASoldierKilledWhileScannedLetsTheNextBeScanned) {
  LevelLoader::Instance().identifyEnemy = true;
  SoldierAI& first = Soldier(kAside, "", "\"targetMission\": 0");
  Frames(1);
  first.Owner().SetPosition(kAimed);
  Frames(4);
  ASSERT_EQ(EnemyIdentifier::scanningId, Identifier(first).Id());
  first.Owner().GetComponent<Health>()->Damage(100000, nullptr);
  Frames(1);
  EXPECT_EQ(EnemyIdentifier::scanningId, -1);

  first.Owner().SetPosition(kAside);
  SoldierAI& second = Soldier(kAside, "", "\"targetMission\": 0");
  Frames(1);
  second.Owner().SetPosition(kAimed);
  Frames(8);
  EXPECT_TRUE(Identifier(second).isIdentified);
  EXPECT_FALSE(Identifier(first).isIdentified);
}

}  // namespace
}  // namespace qJ::test
