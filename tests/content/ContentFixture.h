#pragma once
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"
#include "tests/support/EngineTest.h"

namespace qJ::test {

// A headless world with every component the game registers, so content is read as the game
// reads it: an unknown component or field in a template is a logged error here too.
class ContentTest : public eng::test::EngineTest {
 protected:
  ContentTest();

  // The template at a resource path, instantiated at the origin and given its first frame;
  // nullptr (and a test failure) when it does not load.
  eng::SceneObject* Make(const std::string& path, const eng::Vector3& at = {});
  // The same, and a test failure for every error its loading logged.
  eng::SceneObject* MakeCleanly(const std::string& path);
  // A text resource parsed as JSON; a test failure when it is missing or does not parse.
  std::optional<eng::JsonValue> ReadJson(const std::string& path);
  // The errors logged so far, one a line.
  std::string Errors() const;
  // Forgets the errors about the floating bar's template, which the HUD brings: the hostage and
  // the friend make their bar at their first frame.
  void DropBarTemplateErrors();

  // The height of the first collider below a point, looking down from `from`; nothing when the
  // ray meets none.
  static std::optional<float> SurfaceBelow(const eng::Vector3& from);
  // The lowest and highest world height of an object's unit box (a primitive's extent), turns
  // and scales of its parents included.
  struct Span {
    float low;
    float high;
  };
  static Span HeightSpan(const eng::SceneObject& object);

 private:
  std::vector<std::shared_ptr<eng::TemplateAsset>> templates_;
};

// What the content tests read of a level-table row.
struct LevelRow {
  int id = 0;
  std::string map;
  std::string missionType;
  int playerPos = 0;
  std::vector<int> enemyPos;    // every spawn number of every wave (or of the range)
  std::vector<int> waveCounts;  // enemies per wave ("3,4")
  int mustKill = 0;             // the first star's target: the must-kill count of the level
  bool Scripted() const { return missionType.rfind("Bot", 0) != 0; }
  friend void PrintTo(const LevelRow& row, std::ostream* os) { *os << "level " << row.id; }
};
// The rows of Excel/#Level, in file order.
std::vector<LevelRow> LevelRows(eng::World& world);

// The maps of the level table, by its names.
inline const std::vector<std::string> kTableMaps = {"0_City", "1_Dust", "2_Battlefield"};

// The last part of a resource path, to name test cases by.
std::string ResourceName(const std::string& path);

// The level table's map name ("0_City" ...) → its map object and its spawn-point set.
struct MapNames {
  std::string mapObject;
  std::string spawnSet;
  static MapNames Of(const std::string& tableMap);
};

}  // namespace qJ::test
