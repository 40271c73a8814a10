// The level files of the scripted missions, read as JSON and held against the level table and
// the maps: every scripted row has its file; the file uses only the format's keys and values;
// its type, must-kill count and map agree with its row; every entity and every move stands on
// the map's ground, and the soldiers' walks do not run through buildings.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "tests/content/ContentFixture.h"

namespace qJ::test {
namespace {

// --- the format -----------------------------------------------------------------------------
enum class Kind { Int, Number, Bool, Text, Vector, Transform, Entities, Events, SubEvent, Boss };
using Keys = std::map<std::string, Kind>;
// These tables say which keys may appear and what kind each has. They do not make a key required:
// an absent one passes CheckKeys, and the tests ask for the needed ones themselves.
const Keys kRootKeys = {{"no", Kind::Int},          {"type", Kind::Int},        {"levelTime", Kind::Number},
                        {"targetScore", Kind::Int}, {"entities", Kind::Entities}, {"stageZones", Kind::Text},
                        {"bossLevel", Kind::Boss}};
const Keys kEntityKeys = {
    {"type", Kind::Int},           {"targetMission", Kind::Int},    {"attackTarget", Kind::Int},
    {"events", Kind::Events},      {"eventLoop", Kind::Bool},       {"spawnPosition", Kind::Vector},
    {"spawnRotation", Kind::Vector}, {"spawnScale", Kind::Vector},  {"score", Kind::Int},
    {"hp", Kind::Int},             {"attackDamage", Kind::Int},     {"speedFactor", Kind::Number},
    {"hitRate", Kind::Number},     {"log", Kind::Bool}};
const Keys kEventKeys = {{"eventType", Kind::Int},        {"subEvent", Kind::SubEvent}, {"moveTarget", Kind::Transform},
                         {"delaySeconds", Kind::Number}, {"waitSignal", Kind::Text},   {"speedFactor", Kind::Number}};
const Keys kSubEventKeys = {{"loopTime", Kind::Int}, {"terminalSignal", Kind::Text}, {"events", Kind::Events}};
const Keys kTransformKeys = {{"position", Kind::Vector}, {"rotation", Kind::Vector}};
// Coordinates are whole thousandths of a world unit, which is why the kind is Int and not Number;
// Real turns them into floats.
const Keys kVectorKeys = {{"x", Kind::Int}, {"y", Kind::Int}, {"z", Kind::Int}};
const Keys kBossKeys = {{"type", Kind::Int}, {"levelTime", Kind::Number}, {"entities", Kind::Entities}};

// The position in the list is the number the files store under "type", from kEnemySoldier = 0 to
// kTarget = 16. A new kind goes just before kEntityKinds, which has to stay last because it serves
// as the count (17); inserting one earlier would renumber the rest.
enum Entity { kEnemySoldier, kEnemyHelicopter, kEnemyCar, kEnemyRPG, kPlayer, kPlayerCar, kPlayerHelicopter,
              kHostage, kFriend, kBarrel, kProtectZone, kCrateL, kCrateS, kTank, kPreviewCamera, kEnemySoldier2,
              kTarget, kEntityKinds };
// Numbered like Entity, here for "eventType": kWalk is 0, kSubEvent is 11, and kStepKinds is the
// count, 16.
enum Step { kWalk, kRun, kAttack, kDelay, kWaitSignal, kAim, kRunAndAttack, kMissionFail, kMissileAttack, kCrouch,
            kStand, kSubEvent, kTransformTo, kStopAttack, kCrouchHide, kWalkAndAttack, kStepKinds };
constexpr int kRoles = 4;
// The table's mission names against the number a level file keeps in its root "type". A scripted
// row whose name is not listed here fails TheFileIsTrueToItsRow.
const std::map<std::string, int> kLevelType = {
    {"KillAllEnemy", 0}, {"KillSpecificEnemy", 1}, {"EliminateEscapeVehicle", 2}, {"EliminateAttackVehicle", 3},
    {"ProtectAndKillAllEnemy", 4}, {"ProtectVehicle", 5}, {"StopEnemy", 6}, {"DestroyCrates", 7}};

constexpr float kEye = 1.6f;        // the file keeps the player's eye; the builder lowers him to his feet
constexpr float kFlat = 0.05f;
// Ground rays start this far above the point, so that a roof or a crate over it is hit first and
// the heights disagree.
constexpr float kSky = 80.0f;
constexpr float kFlyingClearance = 5.0f;
constexpr float kHeadHeight = 1.9f;  // a walk must pass over cover but not through houses
constexpr float kWheelHeight = 0.5f;  // a drive must pass round cover as well

// The steps that must carry a moveTarget. kTransformTo is among them, although the ground test
// draws no walking line for it.
bool IsMove(int step) {
  return step == kWalk || step == kRun || step == kRunAndAttack || step == kWalkAndAttack || step == kTransformTo;
}
bool Flies(int entity) { return entity == kEnemyHelicopter || entity == kPlayerHelicopter; }
bool Drives(int entity) { return entity == kEnemyCar || entity == kPlayerCar; }
bool MustKill(int entity, int role) {
  // Only these kinds count towards the first star, and only in role 0. A tank or a barrel in role
  // 0 adds nothing.
  static const std::set<int> kinds = {kEnemySoldier, kEnemyHelicopter, kEnemyCar, kEnemyRPG, kCrateL, kCrateS,
                                      kEnemySoldier2};
  return role == 0 && kinds.count(entity);
}

// A stored y of 1600 becomes 1.6.
eng::Vector3 Real(const eng::JsonValue& v) {
  return {static_cast<float>(v["x"].AsInt()) / 1000.0f, static_cast<float>(v["y"].AsInt()) / 1000.0f,
          static_cast<float>(v["z"].AsInt()) / 1000.0f};
}

// Every key of `object` is one of `keys`, of its kind; nested records are checked in turn.
void CheckKeys(const eng::JsonValue& object, const Keys& keys, const std::string& where) {
  // A fatal assertion leaves only this call, so when a nested record is not an object its siblings
  // are still checked.
  ASSERT_TRUE(object.IsObject()) << where << ": not an object";
  object.ForEachMember([&](const std::string& key, const eng::JsonValue& value) {
    // The path grows with the nesting, so a failure reads like
    // "Level/12.entities[3].events[0].eventType".
    const std::string at = where + "." + key;
    auto k = keys.find(key);
    if (k == keys.end()) {
      ADD_FAILURE() << at << ": no such field";
      return;
    }
    auto each = [&](const Keys& inner) {
      EXPECT_TRUE(value.IsArray()) << at;
      for (std::size_t i = 0; i < value.Size(); ++i) CheckKeys(value[i], inner, at + "[" + std::to_string(i) + "]");
    };
    switch (k->second) {
      // The printed text is searched for a dot as well, so a whole value that prints as 3.0 is
      // refused where the format wants an integer.
      case Kind::Int: EXPECT_TRUE(value.IsIntegral() && value.Dump().find('.') == std::string::npos) << at; break;
      case Kind::Number: EXPECT_TRUE(value.IsNumber()) << at; break;
      case Kind::Bool: EXPECT_TRUE(value.IsBool()) << at; break;
      case Kind::Text: EXPECT_TRUE(value.IsString()) << at; break;
      case Kind::Vector: CheckKeys(value, kVectorKeys, at); break;
      case Kind::Transform: CheckKeys(value, kTransformKeys, at); break;
      case Kind::SubEvent: CheckKeys(value, kSubEventKeys, at); break;
      case Kind::Boss: CheckKeys(value, kBossKeys, at); break;
      case Kind::Entities: each(kEntityKeys); break;
      case Kind::Events: each(kEventKeys); break;
    }
  });
}

// Every step of a script in the order it runs, the steps of a repeated part once.
void ForEachStep(const eng::JsonValue& events, const std::function<void(const eng::JsonValue&, bool nested)>& visit,
                 bool nested = false) {
  for (std::size_t i = 0; i < events.Size(); ++i) {
    // The kSubEvent step itself is visited first, with the flag of its own level, and then its
    // inner steps with nested = true. That lets a visitor tell a repeated part inside another one.
    // loopTime plays no role here.
    visit(events[i], nested);
    if (events[i]["eventType"].AsInt() == kSubEvent) ForEachStep(events[i]["subEvent"]["events"], visit, true);
  }
}

// Two things spawned into each other push apart or fall through: each keeps its own room (the
// player rides in his vehicle, so he is left out when there is one; a zone is only painted on
// the ground).
float Room(std::int64_t kind) {
  // The values are radii on the ground: two large crates need 0.9 + 0.9 = 1.8 between their
  // centres. Zero means the kind takes no room, and both placement tests skip it.
  switch (kind) {
    case kEnemyCar: case kPlayerCar: return 2.4f;
    case kEnemyHelicopter: case kPlayerHelicopter: return 5.0f;
    case kTank: return 3.7f;
    case kCrateL: return 0.9f;
    case kCrateS: return 0.5f;
    case kProtectZone: case kPreviewCamera: return 0.0f;
    default: return 0.4f;  // people, barrels, targets
  }
}

class LevelFilesTest : public ContentTest, public ::testing::WithParamInterface<LevelRow> {
 protected:
  std::optional<eng::JsonValue> File() { return ReadJson("Level/" + std::to_string(GetParam().id)); }
};

TEST_P(LevelFilesTest, TheFileHoldsOnlyTheFormatsFieldsAndValues) {
  auto file = File();
  ASSERT_TRUE(file);
  CheckKeys(*file, kRootKeys, "Level/" + std::to_string(GetParam().id));
  const eng::JsonValue entities = (*file)["entities"];
  ASSERT_GT(entities.Size(), 0u);
  for (std::size_t i = 0; i < entities.Size(); ++i) {
    const eng::JsonValue e = entities[i];
    SCOPED_TRACE("entity " + std::to_string(i));
    EXPECT_TRUE(e.Has("type") && e.Has("spawnPosition") && e.Has("spawnRotation"));
    // The cast folds both bounds into one comparison: a negative number such as -1 becomes a huge
    // unsigned one and fails the "less than" too.
    EXPECT_LT(static_cast<unsigned>(e["type"].AsInt()), static_cast<unsigned>(kEntityKinds));
    EXPECT_LT(static_cast<unsigned>(e["targetMission"].AsInt()), static_cast<unsigned>(kRoles));
    EXPECT_LT(static_cast<unsigned>(e["attackTarget"].AsInt()), static_cast<unsigned>(kEntityKinds));
    EXPECT_GE(e["hitRate"].AsDouble(), 0.0);
    EXPECT_LE(e["hitRate"].AsDouble(), 1.0);
    ForEachStep(e["events"], [&](const eng::JsonValue& step, bool nested) {
      const int kind = static_cast<int>(step["eventType"].AsInt());
      EXPECT_LT(static_cast<unsigned>(kind), static_cast<unsigned>(kStepKinds));
      EXPECT_FALSE(nested && kind == kSubEvent) << "a repeated part holds no repeated part";
      if (IsMove(kind)) { EXPECT_TRUE(step.Has("moveTarget")) << "a move without a target"; }
      // The game sends only these; a wait for anything else never ends.
      if (kind == kWaitSignal) {
        const std::string signal = step["waitSignal"].AsString();
        EXPECT_TRUE(signal == "PlayerShoot" || signal == "BossLevel") << signal;
      }
      if (kind == kSubEvent) {
        // A repeated part without a loopTime counts as running once, so only a written value below
        // 1 fails.
        EXPECT_GE(step["subEvent"]["loopTime"].AsInt(1), 1);
        EXPECT_GT(step["subEvent"]["events"].Size(), 0u);
      }
    });
  }
}

TEST_P(LevelFilesTest, TheFileIsTrueToItsRow) {
  const LevelRow& row = GetParam();
  auto file = File();
  ASSERT_TRUE(file);
  EXPECT_EQ((*file)["no"].AsInt(-1), row.id);
  // Has to be fatal, because kLevelType.at below throws for a name that is not in the map.
  ASSERT_TRUE(kLevelType.count(row.missionType)) << row.missionType;
  // The fallback of -1 keeps a missing "type" from passing as 0, which is a real mission type
  // (KillAllEnemy).
  EXPECT_EQ((*file)["type"].AsInt(-1), kLevelType.at(row.missionType)) << row.missionType;
  int players = 0;
  int mustKill = 0;
  std::set<int> kinds;
  const eng::JsonValue entities = (*file)["entities"];
  for (std::size_t i = 0; i < entities.Size(); ++i) {
    const int kind = static_cast<int>(entities[i]["type"].AsInt());
    kinds.insert(kind);
    players += kind == kPlayer;
    mustKill += MustKill(kind, static_cast<int>(entities[i]["targetMission"].AsInt()));
    if (kind == kHostage || kind == kFriend) { EXPECT_EQ(entities[i]["targetMission"].AsInt(), 2) << "protected"; }
  }
  EXPECT_EQ(players, 1);
  EXPECT_EQ(mustKill, row.mustKill) << "the first star's target is the must-kill count";
  // What the mission type is about.
  auto has = [&](std::initializer_list<int> any) {
    // One of the listed kinds is enough: ProtectVehicle is met by a player car or a player
    // helicopter.
    for (int k : any)
      if (kinds.count(k)) return true;
    return false;
  };
  if (row.missionType == "EliminateEscapeVehicle") { EXPECT_TRUE(has({kEnemyCar})); }
  if (row.missionType == "EliminateAttackVehicle") { EXPECT_TRUE(has({kEnemyHelicopter})); }
  if (row.missionType == "ProtectAndKillAllEnemy") { EXPECT_TRUE(has({kHostage})); }
  if (row.missionType == "ProtectVehicle") { EXPECT_TRUE(has({kPlayerCar, kPlayerHelicopter})); }
  if (row.missionType == "DestroyCrates") { EXPECT_TRUE(has({kCrateL, kCrateS})); }
  if (row.missionType == "StopEnemy") {
    // The step that fails the mission may sit in any entity's script, also inside a repeated part,
    // so all scripts are walked.
    bool fails = false;
    for (std::size_t i = 0; i < entities.Size(); ++i)
      ForEachStep(entities[i]["events"], [&](const eng::JsonValue& s, bool) { fails |= s["eventType"].AsInt() == kMissionFail; });
    EXPECT_TRUE(fails) << "someone makes for the bomb site";
  }
}

TEST_P(LevelFilesTest, EveryEntityAndMoveStandsOnItsMapsGround) {
  const LevelRow& row = GetParam();
  auto file = File();
  ASSERT_TRUE(file);
  // The map has to stand before any ray is cast. The level's entities are only read from the file
  // and never instantiated, so the rays cannot hit them.
  ASSERT_TRUE(Make(MapNames::Of(row.map).mapObject));
  EXPECT_TRUE(errors.empty()) << Errors();
  // The assertion inside ends only this lambda: a point off the map is reported once and the
  // remaining points are still checked.
  auto check = [&](int kind, const eng::Vector3& p, const std::string& what) {
    const auto ground = SurfaceBelow({p.x, p.y + kSky, p.z});
    ASSERT_TRUE(ground) << what << " is off the map";
    // Each kind has its own idea of standing right. Over ground at 2.0 the player's y must lie
    // within 0.05 of 3.6, a helicopter's must be 7.0 or more, the preview camera's just not below
    // 2.0, and a soldier's within 0.05 of 2.0.
    if (kind == kPlayer)
      EXPECT_NEAR(p.y - *ground, kEye, kFlat) << what << ": the player's eye";
    else if (Flies(kind))
      EXPECT_GE(p.y - *ground, kFlyingClearance) << what << " flies";
    else if (kind == kPreviewCamera)
      EXPECT_GE(p.y, *ground) << what;
    else
      EXPECT_NEAR(p.y, *ground, kFlat) << what << " is not on the top surface";
    // Its room is clear of the map too: the ground round it is as high as under it.
    const float room = Room(kind);
    if (room == 0.0f || Flies(kind) || kind == kPlayer) return;
    // Four probes at the edge of the room: for a car they land 2.4 away along x and z. A wall or a
    // step there shows as a height differing from p.y by 0.05 or more, and a drop off the map as
    // no hit.
    for (const eng::Vector3& side : {eng::Vector3{room, 0, 0}, eng::Vector3{-room, 0, 0}, eng::Vector3{0, 0, room},
                                     eng::Vector3{0, 0, -room}}) {
      const auto around = SurfaceBelow(p + side + eng::Vector3{0.0f, kSky, 0.0f});
      EXPECT_TRUE(around && std::abs(*around - p.y) < kFlat) << what << " stands against the map";
    }
  };
  const eng::JsonValue entities = (*file)["entities"];
  for (std::size_t i = 0; i < entities.Size(); ++i) {
    const int kind = static_cast<int>(entities[i]["type"].AsInt());
    const std::string name = "entity " + std::to_string(i);
    // Starts at the spawn point and then follows the script, so that each walk is tested from
    // where the previous move ended.
    eng::Vector3 from = Real(entities[i]["spawnPosition"]);
    check(kind, from, name);
    int n = 0;
    ForEachStep(entities[i]["events"], [&](const eng::JsonValue& step, bool) {
      if (!step.Has("moveTarget")) return;
      const eng::Vector3 to = Real(step["moveTarget"]["position"]);
      const std::string what = name + " move " + std::to_string(++n);
      check(kind, to, what);
      // Fliers have no ground path to test. A kTransformTo step is checked at its end point only,
      // yet that point still becomes the start of the next move.
      if (!Flies(kind) && step["eventType"].AsInt() != kTransformTo) {
        // The line runs parallel to the walk, raised by the lift. At 1.9 it clears cover, which
        // the map tests hold to 1.35, but meets a house wall; at 0.5 a vehicle's line meets the
        // cover as well.
        const eng::Vector3 lift{0.0f, Drives(kind) ? kWheelHeight : kHeadHeight, 0.0f};
        EXPECT_FALSE(eng::Physics::Linecast(from + lift, to + lift)) << what << " runs into the map";
      }
      from = to;
    });
  }
}

TEST_P(LevelFilesTest, NoTwoEntitiesStartInsideEachOther) {
  auto file = File();
  ASSERT_TRUE(file);
  const eng::JsonValue entities = (*file)["entities"];
  bool rides = false;
  for (std::size_t i = 0; i < entities.Size(); ++i) {
    // Needs a pass of its own before the pairs are compared, since the vehicle may be listed after
    // the player.
    const auto kind = entities[i]["type"].AsInt();
    rides |= kind == kPlayerCar || kind == kPlayerHelicopter;
  }
  for (std::size_t i = 0; i < entities.Size(); ++i)
    for (std::size_t j = i + 1; j < entities.Size(); ++j) {
      const auto a = entities[i]["type"].AsInt();
      const auto b = entities[j]["type"].AsInt();
      if (Room(a) == 0.0f || Room(b) == 0.0f || (rides && (a == kPlayer || b == kPlayer))) continue;
      eng::Vector3 pa = Real(entities[i]["spawnPosition"]);
      eng::Vector3 pb = Real(entities[j]["spawnPosition"]);
      // Compares feet with feet. With the eye height left in, a soldier 0.7 away along the ground
      // would measure about 1.75 and pass, although the two need 0.4 + 0.4 = 0.8.
      if (a == kPlayer) pa.y -= kEye;
      if (b == kPlayer) pb.y -= kEye;
      EXPECT_GE((pa - pb).Length(), Room(a) + Room(b)) << "entities " << i << " and " << j;
    }
}

std::vector<LevelRow> ScriptedRows() {
  // The rows are wanted while the parameterized tests are being registered, before any fixture
  // exists, so this makes a world of its own and points it at the content folder.
  eng::World world;
  world.GetResources().SetContentRoot(GAME_CONTENT_DIR);
  std::vector<LevelRow> out;
  for (const LevelRow& row : LevelRows(world))
    if (row.Scripted()) out.push_back(row);
  return out;
}

// The id becomes part of the test's name, as in "Level12". Test names must be unique, so two
// scripted rows may not share an id.
INSTANTIATE_TEST_SUITE_P(Scripted, LevelFilesTest, ::testing::ValuesIn(ScriptedRows()),
                         [](const auto& info) { return "Level" + std::to_string(info.param.id); });

// Across the files every kind of entity and every kind of script step is played somewhere.
TEST(LevelFilesTogether, EveryEntityKindAndStepKindIsUsed) {
  eng::World world;
  world.GetResources().SetContentRoot(GAME_CONTENT_DIR);
  std::set<int> entities;
  std::set<int> steps;
  int files = 0;
  for (const LevelRow& row : ScriptedRows()) {
    auto text = world.GetResources().LoadText("Level/" + std::to_string(row.id));
    auto json = text ? eng::JsonValue::Parse(*text) : std::nullopt;
    // A file that is missing or does not parse is passed over here and shows up as a short count
    // below.
    if (!json) continue;
    ++files;
    const eng::JsonValue list = (*json)["entities"];
    for (std::size_t i = 0; i < list.Size(); ++i) {
      entities.insert(static_cast<int>(list[i]["type"].AsInt()));
      ForEachStep(list[i]["events"], [&](const eng::JsonValue& s, bool) { steps.insert(static_cast<int>(s["eventType"].AsInt())); });
    }
  }
  // The number of scripted levels is fixed here, so adding or removing one means changing it too.
  EXPECT_EQ(files, 17);
  // Relies on both enums running from 0 without gaps up to their closing count. A kind added to
  // either fails here until some scripted level uses it.
  for (int k = 0; k < kEntityKinds; ++k) { EXPECT_TRUE(entities.count(k)) << "no level places entity kind " << k; }
  for (int k = 0; k < kStepKinds; ++k) { EXPECT_TRUE(steps.count(k)) << "no script uses step kind " << k; }
}

}  // namespace
}  // namespace qJ::test
