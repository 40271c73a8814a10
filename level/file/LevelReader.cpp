/*
 * Loads levels by number, checks them and keeps the outcome. getLevel looks in cache_ first;
 * otherwise it loads the text and passes it to Read, which parses it and hands the record to
 * Checker. Checker walks entities, steps and nested steps, extending a field path as it goes, and
 * collects faults instead of stopping at the first.
 */
#include "level/file/LevelReader.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Schema.h"
#include "engine/core/World.h"
#include "framework/debug/MLogger.h"
#include "level/file/ReadRecordText.h"

namespace qJ {
namespace {

// Names what the records do not rule out themselves: numbers outside the enumerations and
// nesting the actors cannot run.
class Checker {
 public:
  // Keeps a view and a reference, so the file name and error list must outlive the checker.
  Checker(std::string_view fileName, std::vector<std::string>& errors)
      : file_(fileName), errors_(errors) {}

  void Level(const JsonLevelManager& level) {
    if (!IsScriptedLevelType(level.type))
      Fault("type", "level files hold the scripted types 0 to 7, not " + Number(level.type));
    Entities("entities", level.entities);
    // The boss section is checked too, so a fault there rejects the whole level although the game
    // does not play it.
    if (level.bossLevel) Entities("bossLevel.entities", level.bossLevel->entities);
  }

 private:
  void Entities(const std::string& field, const std::vector<JsonLevelEntity>& entities) {
    for (std::size_t i = 0; i < entities.size(); ++i) {
      const JsonLevelEntity& e = entities[i];
      const std::string at = field + "[" + std::to_string(i) + "]";
      if (!IsKnownEntityType(e.type)) Fault(at + ".type", "unknown entity type " + Number(e.type));
      if (!IsKnownEntityType(e.attackTarget))
        Fault(at + ".attackTarget", "unknown entity type " + Number(e.attackTarget));
      if (!IsKnownTargetMission(e.targetMission))
        Fault(at + ".targetMission", "unknown role " + Number(e.targetMission));
      Events(at + ".events", e.events, false);
    }
  }

  // `nested` is true inside a SubEvent's script. A fault there gets a path such as
  // "entities[0].events[2].subEvent.events[1].eventType".
  void Events(const std::string& field, const std::vector<JsonEvent>& events, bool nested) {
    for (std::size_t i = 0; i < events.size(); ++i) {
      const JsonEvent& e = events[i];
      const std::string at = field + "[" + std::to_string(i) + "]";
      if (!IsKnownEventType(e.eventType))
        Fault(at + ".eventType", "unknown step " + Number(e.eventType));
      if (e.eventType != GxEventType::SubEvent) continue;
      // Reporting here without descending limits the recursion to one nested level. A SubEvent
      // step with no script passes, as ToGxEvent gives it an empty one.
      if (nested)
        Fault(at + ".eventType", "a nested script cannot hold a SubEvent step");
      else if (e.subEvent)
        Events(at + ".subEvent.events", e.subEvent->events, true);
    }
  }

  template <class E>
  static std::string Number(E value) {
    // Faults show the raw number, since an unknown value has no enumerator to name.
    return std::to_string(static_cast<int>(value));
  }
  void Fault(const std::string& field, const std::string& message) {
    errors_.push_back(std::string(file_) + ": " + field + ": " + message);
  }

  std::string_view file_;
  std::vector<std::string>& errors_;
};

}  // namespace

std::string LevelReader::PathOf(int no) { return kFolder + std::to_string(no); }

std::optional<JsonLevelManager> LevelReader::Read(std::string_view fileName, std::string_view text,
                                                  std::vector<std::string>& errors) {
  // Earlier entries in the caller's list must not make this file fail, so only growth from here on
  // counts.
  const std::size_t before = errors.size();
  std::optional<JsonLevelManager> level = ReadRecordText<JsonLevelManager>(fileName, text, errors);
  if (!level) return std::nullopt;
  Checker(fileName, errors).Level(*level);
  if (errors.size() != before) return std::nullopt;
  return level;
}

const JsonLevelManager* LevelReader::getLevel(int no) {
  // An empty entry records a failed load, so asking again returns null without reading the file or
  // logging its errors twice.
  if (auto hit = cache_.find(no); hit != cache_.end()) return hit->second ? &*hit->second : nullptr;
  const std::string path = PathOf(no);
  std::optional<JsonLevelManager> level;
  eng::World* world = eng::World::Current();
  // With no current world there are no resources to load from, and the level is treated as
  // missing.
  const std::optional<std::string> text =
      world ? world->GetResources().LoadText(path) : std::nullopt;
  if (!text) {
    eng::Log::Error("level file ", path, " is missing");
  } else {
    std::vector<std::string> errors;
    level = Read(path, *text, errors);
    for (const std::string& e : errors) eng::Log::Error("level file ", e);
  }
  if (!level) Devs::MLogger::D([no] { return "level no. " + std::to_string(no) + " is null"; });
  // Stored even when empty, so failures are remembered as well. The result points into the cache
  // entry, not at the local, which has been moved from.
  const auto& stored = cache_.emplace(no, std::move(level)).first->second;
  return stored ? &*stored : nullptr;
}

}  // namespace qJ
