// Hit receivers scale a hit by their body part's or vital spot's factor, truncated toward zero,
// and show the floating hit texts.
#include "player/health/EnemyCarHealth.h"
#include "player/health/EnemyHealth.h"
#include "player/health/TargetHealth.h"
#include "player/receivers/CommonColliderReceiver.h"
#include "player/receivers/EnemyColliderReceiver.h"
#include "player/receivers/TargetColliderReceiver.h"
#include "player/receivers/VitalDamageReceiver.h"
#include "tests/player/HealthFixture.h"

namespace qJ::test {
namespace {

using Organ = Database::GlobalConfig::BodyOrgan;

// The helpers return kTotal minus the health left, which is the true damage only while the health
// stays above 0.
constexpr int kTotal = 10000;  // enough that no case kills

// Names the thing to hit and, through Dealt, the tuning value to overwrite. TargetLimb has no
// collider of its own: it is the target's body collider with its organ switched to Limb.
enum class Part { SoldierHead, SoldierBody, SoldierLimb, TargetHead, TargetBody, TargetLimb, CarHull, CarVital };

struct FactorCase {
  const char* name;
  Part part;
  float configFactor;  // the tuning value the part reads (head, body, limb or vital factor)
  float ownFactor;     // a vehicle part's own factor
  int damage;
  int expectDealt;
};

// Dealt writes the case's factor into the shared config, then a helper makes a fresh soldier,
// target or car, hits one part and returns the points lost. The config change outlives the call,
// so the test has to put the old values back.
class DamageFactorTest : public HealthFixture {
 protected:
  // Points taken from the thing the part belongs to by one hit.
  int Dealt(const FactorCase& c) {
    auto& f = config->damageFactor;
    switch (c.part) {
      case Part::SoldierHead: f.head = c.configFactor; return SoldierHit(Organ::Head, c.damage);
      case Part::SoldierBody: f.body = c.configFactor; return SoldierHit(Organ::Body, c.damage);
      case Part::SoldierLimb: f.limb = c.configFactor; return SoldierHit(Organ::Limb, c.damage);
      case Part::TargetHead: f.head = c.configFactor; return TargetHit("headcollider", c.damage);
      case Part::TargetBody: f.body = c.configFactor; return TargetHit("bodycollider", c.damage);
      case Part::TargetLimb: f.limb = c.configFactor; return TargetHit("bodycollider", c.damage, Organ::Limb);
      // A hull case leaves the config alone, so its configFactor has no effect; only ownFactor
      // counts.
      case Part::CarHull: return CarHit("Hull", c.ownFactor, c.damage);
      case Part::CarVital: config->vehicleVitalDamageFactor = c.configFactor; return CarHit("FuelTank", c.ownFactor, c.damage);
    }
    // Reached only for a value outside the enum; no case expects -1, so it would fail the check.
    return -1;
  }

  int SoldierHit(Organ organ, int damage) {
    eng::SceneObject& soldier = Make("Prefabs/Character/EnemySoldier");
    auto* health = soldier.GetComponent<EnemyHealth>();
    health->SetTotalHealth(kTotal);
    Settle();
    // Several of a soldier's parts can share an organ, so the loop stops after the first match;
    // hitting two limbs would double the result. With no match the function returns 0, which looks
    // the same as a part that takes no damage.
    for (auto* part : soldier.GetComponentsInChildren<EnemyColliderReceiver>())
      if (part->organ == organ) {
        part->Damage(damage, nullptr);
        break;
      }
    return kTotal - health->CurrentHealth();
  }
  int TargetHit(const char* child, int damage, std::optional<Organ> organ = std::nullopt) {
    eng::SceneObject& target = Make("Prefabs/Character/EnemyStaticTarget");
    auto* part = target.FindChild(std::string("EnemyStaticTarget/") + child)->GetComponent<TargetColliderReceiver>();
    // Changed before Settle and the hit, so the receiver already carries the new organ when it is
    // struck.
    if (organ) part->organ = *organ;
    auto* health = target.GetComponent<TargetHealth>();
    health->SetTotalHealth(kTotal);
    Settle();
    part->Damage(damage, nullptr);
    return kTotal - health->CurrentHealth();
  }
  int CarHit(const char* child, float ownFactor, int damage) {
    eng::SceneObject& car = Make("Prefabs/Vehicle/TroopCarrier_1");
    auto* part = car.FindChild(child)->GetComponent<CommonColliderReceiver>();
    // Set for the fuel tank too, where the result must not depend on it: 10 x 1.5 stays 15 even
    // with an own factor of 3.
    part->damageFactor = ownFactor;
    auto* health = car.GetComponent<EnemyCarHealth>();
    health->SetTotalHealth(kTotal);
    Settle();
    part->Damage(damage, nullptr);
    return kTotal - health->CurrentHealth();
  }
};

TEST_F(DamageFactorTest, EachPartScalesByItsFactorAndTruncates) {
  // Truncation and rounding differ in the rows that end in a half: 7 x 1.5 = 10.5 gives 10, not
  // 11, and 3 x 0.5 = 1.5 gives 1, not 2. The 0.7 row pins the arithmetic to float: 0.7f is
  // slightly below 0.7, the float product rounds to exactly 7, but the same product in double is
  // about 6.9999999 and would truncate to 6.
  const FactorCase cases[] = {
      {"head, default factor 2", Part::SoldierHead, 2.0f, 1.0f, 10, 20},
      {"body, default factor 1", Part::SoldierBody, 1.0f, 1.0f, 10, 10},
      {"limb, default factor 1", Part::SoldierLimb, 1.0f, 1.0f, 10, 10},
      {"head 7 x 1.5 = 10.5 truncates", Part::SoldierHead, 1.5f, 1.0f, 7, 10},
      {"limb 0.5 of 3 truncates to 1", Part::SoldierLimb, 0.5f, 1.0f, 3, 1},
      {"0.7 x 10 is 7 in single precision", Part::SoldierBody, 0.7f, 1.0f, 10, 7},
      {"a factor 0 part takes nothing", Part::SoldierBody, 0.0f, 1.0f, 50, 0},
      {"target head", Part::TargetHead, 2.0f, 1.0f, 10, 20},
      {"target body", Part::TargetBody, 1.0f, 1.0f, 10, 10},
      {"a target ignores the limb factor", Part::TargetLimb, 5.0f, 1.0f, 10, 10},
      {"vehicle part, own factor 1", Part::CarHull, 1.0f, 1.0f, 10, 10},
      {"vehicle part, own factor 3", Part::CarHull, 1.0f, 3.0f, 10, 30},
      {"vital spot 10 x 1.5", Part::CarVital, 1.5f, 1.0f, 10, 15},
      {"vital spot 7 x 1.5 truncates", Part::CarVital, 1.5f, 1.0f, 7, 10},
      {"a vital spot ignores its own factor 3", Part::CarVital, 1.5f, 3.0f, 10, 15},
  };
  const auto defaultFactors = config->damageFactor;
  const float defaultVital = config->vehicleVitalDamageFactor;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Dealt(c), c.expectDealt);
    // Restored after each case so that a row depends only on the factor it sets. The target limb
    // row sets just the limb factor to 5 and expects 10 from 10, which needs the other factors at
    // their defaults.
    config->damageFactor = defaultFactors;
    config->vehicleVitalDamageFactor = defaultVital;
  }
}

// The total decides between survival and death: with the default body and limb factor of 1, a hit
// of 10 leaves 90 of 100 but empties 10 of 10.
struct TextCase {
  const char* name;
  Organ organ;
  int total;
  int damage;
  bool expectText;
};

TEST_F(DamageFactorTest, HeadHitsAndKillingHitsShowTheirText) {
  const TextCase cases[] = {
      {"a head hit that does not kill", Organ::Head, 100, 10, true},
      {"a body hit that does not kill", Organ::Body, 100, 10, false},
      {"a limb hit that does not kill", Organ::Limb, 100, 10, false},
      {"a body hit that kills", Organ::Body, 10, 10, true},
      {"a limb hit that kills", Organ::Limb, 10, 10, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared before the soldier is made, so a ui line logged during set-up would fail the
    // comparison as well.
    log.clear();
    eng::SceneObject& soldier = Make("Prefabs/Character/EnemySoldier");
    soldier.GetComponent<EnemyHealth>()->SetTotalHealth(c.total);
    Settle();
    for (auto* part : soldier.GetComponentsInChildren<EnemyColliderReceiver>())
      if (part->organ == c.organ) {
        part->Damage(c.damage, nullptr);
        const std::string text =
            "ui.PopEnemyDamage " + Where(part->Owner()) + " " + std::to_string(static_cast<int>(c.organ));
        // Compares the whole list, so a second text for the same hit fails too.
        EXPECT_EQ(Only({"ui."}), c.expectText ? std::vector<std::string>{text} : std::vector<std::string>{});
        break;
      }
  }
}

TEST_F(DamageFactorTest, APartWithoutSoldierHitPointsIgnoresHits) {
  eng::SceneObject& soldier = Make("Prefabs/Character/EnemySoldier");
  // Removes the hit points but keeps the colliders; Settle then runs before the first hit.
  world.Destroy(soldier.GetComponent<EnemyHealth>());
  Settle();
  auto* head = soldier.GetComponentInChildren<EnemyColliderReceiver>();
  head->Damage(100, nullptr);
  head->ExploreDamage();
  // Without an EnemyHealth to ask, the part reports itself dead.
  EXPECT_TRUE(head->IsDead());
  EXPECT_TRUE(log.empty());
}

TEST_F(DamageFactorTest, ABlastHitsEveryLivingPartOnceAndUnscaled) {
  // Three parts in a blast: 2500 points fall to 0 at the third; 800 points fall at the first.
  struct BlastCase {
    int total;
    int expectTexts;
    int expectLeft;
  } cases[] = {{2500, 3, 0}, {800, 1, 0}, {3500, 3, 500}};
  // A scaled head hit would take 9000 points and leave none of the 3500, where 500 must remain.
  config->damageFactor.head = 9.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    log.clear();
    eng::SceneObject& soldier = Make("Prefabs/Character/EnemySoldier");
    auto* health = soldier.GetComponent<EnemyHealth>();
    health->SetTotalHealth(c.total);
    Settle();
    auto parts = soldier.GetComponentsInChildren<EnemyColliderReceiver>();
    // Stops the test before the loop below indexes the first three parts; a shorter list would be
    // read past its end.
    ASSERT_EQ(parts.size(), 6u);
    // The calls go on after the soldier is dead: at 800 points the first takes everything, and the
    // other two must add no text.
    for (int i = 0; i < 3; ++i) parts[i]->ExploreDamage();
    EXPECT_EQ(static_cast<int>(Only({"ui.PopText"}).size()), c.expectTexts);
    EXPECT_EQ(health->CurrentHealth(), c.expectLeft);
  }
}

}  // namespace
}  // namespace qJ::test
