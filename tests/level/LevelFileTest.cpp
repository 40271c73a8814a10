/*
 * Checks the road a level takes from JSON text to the steps a script runs. LevelReader turns text
 * into records or refuses it with a message, the records answer questions about roles and
 * positions, and ToGxEvent converts file steps into run-time ones. Positions and angles travel
 * along it as whole thousandths and become floats at the end. The last tests put real files in a
 * temporary folder to show that the reader keeps its answers, refusals included.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "level/file/GxEvent.h"
#include "level/file/JsonLevelManager.h"
#include "level/file/LevelReader.h"
#include "level/file/LevelSubEvent.h"
#include "tests/support/EngineTest.h"

namespace qJ {
namespace {

namespace fs = std::filesystem;

// Vectors are stored in thousandths, truncated toward zero, and read back divided by 1000.
struct VectorCase {
  eng::Vector3 written;
  // The middle stage is compared exactly, in whole numbers, so a rounding mistake cannot hide
  // behind the float tolerance of the way back.
  MvVector3 stored;
  eng::Vector3 read;
};

TEST(MvVector3Test, StoresThousandthsTruncatedTowardZero) {
  // A thousand times 1e12 is far outside the range of int, and casting such a float is undefined
  // in C++. The conversion therefore has to clamp to the int limits, and NaN, which has no place
  // in the range, becomes 0.
  constexpr float kBig = 1e12f;
  // 1.2345 becomes 1234.5 and is cut to 1234, which reads back as 1.234. Cutting goes toward zero
  // on both sides: -0.0005 gives 0 and -1.9999 gives -1999, where rounding down would give -1 and
  // -2000.
  const VectorCase cases[] = {
      {{1.2345f, -0.0005f, 2.0f}, {1234, 0, 2000}, {1.234f, 0.0f, 2.0f}},
      {{-1.9999f, 0.0f, 0.001f}, {-1999, 0, 1}, {-1.999f, 0.0f, 0.001f}},
      {{kBig, -kBig, std::numeric_limits<float>::quiet_NaN()},
       {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0},
       {2147483.647f, -2147483.648f, 0.0f}},
  };
  for (const VectorCase& c : cases) {
    const MvVector3 v(c.written);
    EXPECT_EQ(v, c.stored) << v.ToString();
    // Compared with a float tolerance because most thousandths have no exact binary form.
    EXPECT_FLOAT_EQ(v.ToVector3().x, c.read.x);
    EXPECT_FLOAT_EQ(v.ToVector3().y, c.read.y);
    EXPECT_FLOAT_EQ(v.ToVector3().z, c.read.z);
  }
  EXPECT_EQ(MvVector3(1234, 0, 2000).ToString(), "[1234, 0, 2000]");
  // The extra parentheses keep the macro from taking the commas inside the braces as separators of
  // its arguments.
  EXPECT_EQ((MVTransform{{1, 2, 3}, {0, 90000, 0}}.ToString()),
            "[position: [1, 2, 3], rotation: [0, 90000, 0]]");
}

// The name given here is what the messages start with, so the refusal cases can expect the prefix
// Level/5.
std::optional<JsonLevelManager> ReadText(const std::string& text,
                                         std::vector<std::string>& errors) {
  return LevelReader::Read("Level/5", text, errors);
}

TEST(LevelReaderTest, ReadsEveryRecordAndKeepsDefaultsForAbsentKeys) {
  // One text covers present keys, absent keys, a key the records do not know, a nested script and
  // a boss level. The unknown editorNote must be passed over without refusing the file.
  const std::string text = R"({
    "no": 5, "type": 6, "levelTime": 90.5, "targetScore": 3, "stageZones": "1, 2,x,,3",
    "editorNote": "skipped",
    "entities": [
      {"type": 4, "spawnPosition": {"x": 1000, "y": 0, "z": -2500}},
      {"type": 0, "targetMission": 3, "attackTarget": 4, "hp": 80, "attackDamage": 12, "hitRate": 0.5,
       "eventLoop": true, "score": 20, "log": true, "speedFactor": 2,
       "events": [
         {"eventType": 0, "moveTarget": {"position": {"x": 5000, "y": 0, "z": 1000}}},
         {"eventType": 3, "delaySeconds": 2.5, "speedFactor": 1.5},
         {"eventType": 11, "subEvent": {"terminalSignal": "PlayerShoot",
            "events": [{"eventType": 4, "waitSignal": "Go"}]}},
         {"eventType": 7}
       ]}
    ],
    "bossLevel": {"type": 1, "levelTime": 30, "entities": [{"type": 9}]}
  })";
  std::vector<std::string> errors;
  const auto level = ReadText(text, errors);
  // The assertion also guards the dereferences that follow; on failure it prints the reader's
  // first message, if there is one.
  ASSERT_TRUE(level) << (errors.empty() ? "" : errors.front());
  EXPECT_EQ(level->no, 5);
  EXPECT_EQ(level->type, LevelType::StopEnemy);
  EXPECT_DOUBLE_EQ(level->levelTime, 90.5);
  // The list "1, 2,x,,3" gives 1, 2 and 3: the space is ignored, and the x and the empty piece are
  // dropped without an error.
  EXPECT_EQ(level->GetStageZones(), (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(level->entities.size(), 2u);

  const JsonLevelEntity& player = level->entities[0];
  EXPECT_EQ(player.type, EntityType::Player);
  EXPECT_EQ(player.targetMission, TargetMission::Kill);
  EXPECT_EQ(player.hp, 0);  // the template's own hit points
  // The stored -2500 thousandths read as -2.5.
  EXPECT_EQ(player.GetRealPosition(), (eng::Vector3{1.0f, 0.0f, -2.5f}));
  EXPECT_EQ(player.GetRealRotation(), eng::Vector3::Zero());  // an absent vector is zero
  EXPECT_TRUE(player.events.empty());

  const JsonLevelEntity& soldier = level->entities[1];
  EXPECT_EQ(soldier.targetMission, TargetMission::Uncare);
  EXPECT_EQ(soldier.attackTarget, EntityType::Player);
  EXPECT_EQ(soldier.hp, 80);
  EXPECT_EQ(soldier.attackDamage, 12);
  EXPECT_DOUBLE_EQ(soldier.hitRate, 0.5);
  EXPECT_DOUBLE_EQ(soldier.speedFactor, 2.0);  // a whole number reads into a double field
  EXPECT_TRUE(soldier.eventLoop && soldier.log);
  ASSERT_EQ(soldier.events.size(), 4u);
  const JsonEvent& walk = soldier.events[0];
  ASSERT_TRUE(walk.moveTarget);
  EXPECT_EQ(walk.moveTarget->rotation, MvVector3());  // a transform without rotation
  // The step gave no factor, so it holds 0; the entity's own factor of 2 is not copied down into
  // its steps.
  EXPECT_DOUBLE_EQ(walk.speedFactor, 0.0);
  EXPECT_DOUBLE_EQ(soldier.events[1].delaySeconds, 2.5);
  const JsonEvent& sub = soldier.events[2];
  ASSERT_TRUE(sub.subEvent);
  EXPECT_EQ(sub.subEvent->loopTime, 1);  // runs once unless told
  EXPECT_EQ(sub.subEvent->terminalSignal, "PlayerShoot");
  ASSERT_EQ(sub.subEvent->events.size(), 1u);
  EXPECT_EQ(sub.subEvent->events[0].waitSignal, "Go");
  EXPECT_EQ(soldier.events[3].eventType, GxEventType::MissionFail);

  // The boss level is a level record inside the level and has entities of its own.
  ASSERT_TRUE(level->bossLevel);
  EXPECT_EQ(level->bossLevel->entities.size(), 1u);
}

// A broken file is refused whole, and the message names the file and the field.
struct RefusalCase {
  const char* what;
  const char* text;
  // Any part of the message will do, since the test searches for it; some rows leave out the file
  // name.
  const char* message;
};

TEST(LevelReaderTest, RefusesBrokenFilesNamingTheField) {
  // Several rows sit just outside a range, such as step 16, role 4 and level type 8. Others put
  // the fault inside a list, so that the message must carry the right index, as in
  // entities[1].type.
  const RefusalCase cases[] = {
      {"not JSON", R"({"type": 0, "entities": [)", "Level/5: not valid JSON"},
      {"not an object", R"([1, 2])", "Level/5: (root): expected an object"},
      {"text for a number", R"({"entities": [{"type": 0, "hp": "ten"}]})",
       "Level/5: entities[0].hp: expected a whole number"},
      {"fraction for an int", R"({"entities": [{"score": 2.5}]})",
       "Level/5: entities[0].score: expected a whole number"},
      {"vector of floats", R"({"entities": [{"spawnPosition": {"x": 0.5}}]})",
       "entities[0].spawnPosition.x"},
      {"unknown entity", R"({"entities": [{"type": 0}, {"type": 42}]})",
       "Level/5: entities[1].type: unknown entity type 42"},
      {"unknown target", R"({"entities": [{"attackTarget": -1}]})",
       "Level/5: entities[0].attackTarget: unknown entity type -1"},
      {"unknown role", R"({"entities": [{"targetMission": 4}]})",
       "Level/5: entities[0].targetMission: unknown role 4"},
      {"unknown step", R"({"entities": [{"events": [{"eventType": 16}]}]})",
       "Level/5: entities[0].events[0].eventType: unknown step 16"},
      {"nested sub-event",
       R"({"entities": [{"events": [{"eventType": 11, "subEvent": {"events": [{"eventType": 11}]}}]}]})",
       "Level/5: entities[0].events[0].subEvent.events[0].eventType: a nested script cannot hold a "
       "SubEvent step"},
      {"wave type from a file", R"({"type": 8})",
       "Level/5: type: level files hold the scripted types 0 to 7, not 8"},
      {"boss entity", R"({"bossLevel": {"entities": [{"type": 17}]}})",
       "bossLevel.entities[0].type: unknown entity type 17"},
  };
  for (const RefusalCase& c : cases) {
    std::vector<std::string> errors;
    EXPECT_FALSE(ReadText(c.text, errors)) << c.what;
    // Must hold before front() is called, which is undefined on an empty vector.
    ASSERT_FALSE(errors.empty()) << c.what;
    EXPECT_NE(errors.front().find(c.message), std::string::npos)
        << c.what << ": " << errors.front();
  }
}

// Tries each entity type with each of the four roles, so the types and roles that must answer
// false are checked as well as those that answer true.
TEST(JsonLevelEntityTest, MustKillIsARoleOfTheEnemiesAndCrates) {
  // A new type is expected to answer false until it is added to this list.
  const EntityType mustKillTypes[] = {EntityType::EnemySoldier, EntityType::EnemyHelicopter,
                                      EntityType::EnemyCar,     EntityType::EnemyRPG,
                                      EntityType::CrateL,       EntityType::CrateS,
                                      EntityType::EnemySoldier2};
  for (int t = 0; t < kEntityTypeCount; ++t) {
    const auto type = static_cast<EntityType>(t);
    const bool enemy = std::find(std::begin(mustKillTypes), std::end(mustKillTypes), type) !=
                       std::end(mustKillTypes);
    for (int role = 0; role <= 3; ++role) {
      JsonLevelEntity e;
      e.type = type;
      e.targetMission = static_cast<TargetMission>(role);
      // Both conditions are needed: a soldier in role 0 must be killed, but not in role 1, and a
      // player in role 0 need not be.
      EXPECT_EQ(e.MustKill(), enemy && role == 0) << "type " << t << " role " << role;
    }
  }
}

class LevelEventTest : public eng::test::EngineTest {};

TEST_F(LevelEventTest, FileStepsBecomeRunTimeSteps) {
  JsonEvent file;
  file.eventType = GxEventType::Run;
  // In thousandths again: 1500 becomes 1.5, -2000 becomes -2, and a turn of 90000 becomes 90
  // degrees about y.
  file.moveTarget = MVTransform{{1500, 0, -2000}, {0, 90000, 0}};
  file.waitSignal = "x";
  file.delaySeconds = 1.25;
  const GxEvent run = file.ToGxEvent();
  EXPECT_EQ(run.eventType, GxEventType::Run);
  ASSERT_TRUE(run.moveTarget);
  EXPECT_NEAR(run.moveTarget->Position().x, 1.5f, 1e-5f);
  EXPECT_NEAR(run.moveTarget->Position().z, -2.0f, 1e-5f);
  EXPECT_NEAR(run.moveTarget->EulerAngles().y, 90.0f, 1e-3f);
  EXPECT_DOUBLE_EQ(run.speedFactor, 0.0);  // the file's absent factor replaces the default 1
  EXPECT_DOUBLE_EQ(run.delaySeconds, 1.25);
  EXPECT_EQ(run.waitSignal, "x");
  // A step of another type carries no script, just as the SubEvent step further down carries no
  // move target.
  EXPECT_FALSE(run.subEvent);

  JsonEvent loop;
  loop.eventType = GxEventType::SubEvent;
  JsonSubEvent nested;
  nested.loopTime = 2;
  nested.terminalSignal = "PlayerShoot";
  JsonEvent wait;
  wait.eventType = GxEventType::Delay;
  wait.delaySeconds = 3;
  wait.speedFactor = 1;
  // Two copies of the same step, so that the checks on index 1 show the whole list was converted
  // and not just its first entry.
  nested.events = {wait, wait};
  loop.subEvent = nested;
  const GxEvent sub = loop.ToGxEvent();
  ASSERT_TRUE(sub.subEvent);
  EXPECT_EQ(sub.subEvent->loopTime, 2);
  EXPECT_EQ(sub.subEvent->terminalSignal, "PlayerShoot");
  ASSERT_EQ(sub.subEvent->events.size(), 2u);
  EXPECT_EQ(sub.subEvent->events[1].eventType, GxEventType::Delay);
  EXPECT_DOUBLE_EQ(sub.subEvent->events[1].delaySeconds, 3.0);
  EXPECT_FALSE(sub.moveTarget);

  // A SubEvent step the file left without its script still carries an empty one.
  loop.subEvent.reset();
  const GxEvent bare = loop.ToGxEvent();
  // Code that runs a SubEvent step may therefore count on a script being there, with loopTime 1
  // and no steps when the file gave none.
  ASSERT_TRUE(bare.subEvent);
  EXPECT_EQ(bare.subEvent->loopTime, 1);
  EXPECT_TRUE(bare.subEvent->events.empty());

  const GxEvent boss = GxEvent::DefaultSignalBoss();
  EXPECT_EQ(boss.eventType, GxEventType::WaitSignal);
  EXPECT_EQ(boss.waitSignal, "BossLevel");
  // A step built in code keeps the factor 1, unlike one read from a file without a factor, which
  // gets 0.
  EXPECT_DOUBLE_EQ(boss.speedFactor, 1.0);
  EXPECT_EQ(GxEvent::DefaultDelay().eventType, GxEventType::Delay);
  EXPECT_TRUE(errors.empty());
}

// Level files from a folder of the test's own.
class LevelFilesTest : public eng::test::EngineTest {
 protected:
  LevelFilesTest() {
    // The folder path is ready here although it is declared last, since member initialisers run
    // before the constructor's body.
    fs::create_directories(root_ / "Level");
    world.GetResources().SetContentRoot(root_);
  }
  // Runs after a failed assertion too, so no files are left behind for the next test, which uses
  // the same path.
  ~LevelFilesTest() override { fs::remove_all(root_); }
  void Write(const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before a reader opens it. Writing a name again replaces the old content.
    std::ofstream(root_ / "Level" / name) << text;
  }

 private:
  // The process id keeps test programs that run at the same time out of each other's folders.
  fs::path root_ = fs::temp_directory_path() / ("level-files-" + std::to_string(::getpid()));
};

TEST_F(LevelFilesTest, ReadsEachLevelOnceByItsPlainNumber) {
  Write("7.json", R"({"type": 3, "entities": [{"type": 1}]})");
  // A decoy: a reader that padded the number to two digits would open this one and answer with
  // type 5.
  Write("07.json", R"({"type": 5})");
  LevelReader reader;
  const JsonLevelManager* first = reader.getLevel(7);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->type, LevelType::EliminateAttackVehicle);
  // The second ask is answered from the reader's copy, even once the file has changed.
  Write("7.json", R"({"type": 0})");
  // The same pointer means that the reader hands out its stored record, so the address from the
  // first ask is still good after the second.
  EXPECT_EQ(reader.getLevel(7), first);
  // The rewritten file says type 0, so the old type shows that it was not read again.
  EXPECT_EQ(reader.getLevel(7)->type, LevelType::EliminateAttackVehicle);
  EXPECT_TRUE(errors.empty());
}

TEST_F(LevelFilesTest, MissingOrBrokenFilesAnswerNoneWithOneClearLine) {
  // Level 3 exists but is broken and level 99 has no file, so both ways to fail go through the
  // same reader.
  Write("3.json", R"({"entities": [{"type": 99}]})");
  LevelReader reader;
  EXPECT_FALSE(reader.getLevel(99));
  EXPECT_TRUE(LoggedError("level file Level/99 is missing"));
  EXPECT_FALSE(reader.getLevel(3));
  EXPECT_TRUE(LoggedError("level file Level/3: entities[0].type: unknown entity type 99"));
  // Asked again, the reader remembers the refusal instead of logging it twice.
  const std::size_t logged = errors.size();
  EXPECT_FALSE(reader.getLevel(3));
  EXPECT_FALSE(reader.getLevel(99));
  // The count is taken after both failures were logged once; an equal count means that the second
  // asks added no line.
  EXPECT_EQ(errors.size(), logged);
}

}  // namespace
}  // namespace qJ
