/*
 * Checks which trigger messages reach components, on which object, and in what order. A journal
 * component on each listening object writes its messages as lines into one vector shared by the
 * fixture. Tests move, disable or destroy objects, step until something is heard, and compare the
 * lines. Comparing whole lists also catches messages that should not have come.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerListener.h"
#include "tests/physics/PhysicsSceneFixture.h"

namespace eng::test {
namespace {

// Writes "<listener's object> enter|exit <other collider's object>" into a shared journal.
class TriggerJournal : public Component, public TriggerListener {
 public:
  // Not owned, and set after the component is added; while it is null, messages are dropped.
  std::vector<std::string>* journal = nullptr;

 protected:
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }

 private:
  void Note(const char* what, Collider& other) {
    if (journal) journal->push_back(Owner().Name() + " " + what + " " + other.Owner().Name());
  }
};

// The zone is a cube of 4 centred on (0, 0, 10), so it spans z = 8 to 12 and 2 units to each side
// in x and y.
class Triggers : public PhysicsSceneFixture {
 protected:
  Triggers() {
    zone.SetPosition({0, 0, 10});
    zone.AddComponent<BoxCollider>().SetSize({4, 4, 4});
    zone.GetComponent<BoxCollider>()->SetTrigger(true);
    Listen(zone);
  }
  void Listen(SceneObject& o) { o.AddComponent<TriggerJournal>().journal = &journal; }
  // Steps until the journal has grown, or a second has passed.
  std::vector<std::string> Heard() {
    // Stops at the first step that adds a line, so a test expecting two lines also requires both
    // in the same step. If nothing comes within 60 steps the list is empty and the comparison
    // fails, rather than the test hanging.
    StepUntil([&] { return !journal.empty(); }, 60);
    std::vector<std::string> out;
    // Swapping empties the journal, so the next call reports just what came after this one.
    out.swap(journal);
    return out;
  }

  std::vector<std::string> journal;
  // Created after the base class has set up the world and before the constructor body, which
  // configures it through this reference.
  SceneObject& zone = world.CreateObject("Zone");
};

using Lines = std::vector<std::string>;

TEST_F(Triggers, RaysAndOverlapsPassThroughTriggers) {
  SceneObject& wall = world.CreateObject("Wall");
  wall.SetPosition({0, 0, 14});
  wall.AddComponent<BoxCollider>();
  // The ray crosses the zone at z = 8 to 12 before it meets the wall at 13.5. With every layer in
  // the mask, it is the trigger flag that lets it through.
  EXPECT_EQ(HitObject({0, 0, 0}, {0, 0, 1}, Layers::kAll), &wall);
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 10}, 1.0f).empty());
}

TEST_F(Triggers, AKinematicBodyEnteringAndLeavingIsHeardOnBothSides) {
  SceneObject& probe = world.CreateObject("Probe");
  probe.AddComponent<SphereCollider>();
  // Kinematic, so the probe moves just when the test sets its position.
  probe.AddComponent<Rigidbody>().SetKinematic(true);
  Listen(probe);
  Step();
  EXPECT_TRUE(journal.empty());

  probe.SetPosition({0, 0, 10});
  // The zone's line comes first, then the probe's; the exit below keeps the same order.
  EXPECT_EQ(Heard(), (Lines{"Zone enter Probe", "Probe enter Zone"}));
  Step(5);
  EXPECT_TRUE(journal.empty()) << "staying inside is not news";
  probe.SetPosition({0, 0, 0});
  EXPECT_EQ(Heard(), (Lines{"Zone exit Probe", "Probe exit Zone"}));
}

TEST_F(Triggers, PartsOfABodyAreHeardByTheBodysObjectAndTheZone) {
  // A character with a hand collider: the hand is a part of the character's body.
  SceneObject& player = world.CreateObject("Player");
  player.AddComponent<CharacterController>();
  SceneObject& hand = world.CreateObject("Hand", &player);
  hand.SetLocalPosition({0, 0, 3});
  hand.AddComponent<SphereCollider>().SetRadius(0.2f);
  Listen(player);
  // The hand starts at z = 3, well short of the zone, so this step leaves the journal empty.
  Step();

  // Only the hand reaches the zone (its near face is at z = 8).
  player.SetPosition({0, 0, 5.5f});
  // The hand is now centred on 8.5. The zone names the collider that entered, the hand, while the
  // message for that collider goes to the listener on the body's object.
  EXPECT_EQ(Heard(), (Lines{"Zone enter Hand", "Player enter Zone"}));
  // The capsule follows into the zone too.
  player.GetComponent<CharacterController>()->Move({0, 0, 3});
  // The move brings the player to 8.5 and the hand to 11.5, still inside, so no exit is mixed in.
  // Player hears the zone again because entering counts per collider, not per body.
  EXPECT_EQ(Heard(), (Lines{"Zone enter Player", "Player enter Zone"}));
}

TEST_F(Triggers, DisablingInsideIsALeaveDestroyingIsSilent) {
  SceneObject& a = world.CreateObject("A");
  a.SetPosition({1, 0, 10});
  a.AddComponent<SphereCollider>().SetRadius(0.4f);
  a.AddComponent<Rigidbody>().SetKinematic(true);
  SceneObject& b = world.CreateObject("B");
  b.SetPosition({-1, 0, 10});
  b.AddComponent<SphereCollider>().SetRadius(0.4f);
  b.AddComponent<Rigidbody>().SetKinematic(true);
  // A and B have no journal, so the zone's side is all that is written.
  EXPECT_EQ(Heard(), (Lines{"Zone enter A", "Zone enter B"}));

  a.SetActive(false);
  EXPECT_EQ(Heard(), (Lines{"Zone exit A"}));
  world.Destroy(&b);
  // Ten steps give a late exit message time to appear before silence is accepted.
  Step(10);
  EXPECT_TRUE(journal.empty());

  // Two triggers hear of each other once each.
  SceneObject& other = world.CreateObject("OtherZone");
  other.SetPosition({0, 0, 11});
  other.AddComponent<SphereCollider>().SetTrigger(true);
  other.AddComponent<Rigidbody>().SetKinematic(true);
  Listen(other);
  const Lines heard = Heard();
  EXPECT_EQ(heard.size(), 2u);
  // The order between two triggers is left open here, so each line is looked up by itself.
  EXPECT_NE(std::find(heard.begin(), heard.end(), "Zone enter OtherZone"), heard.end());
  EXPECT_NE(std::find(heard.begin(), heard.end(), "OtherZone enter Zone"), heard.end());
}

}  // namespace
}  // namespace eng::test
