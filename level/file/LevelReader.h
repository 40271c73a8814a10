#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/file/JsonLevelManager.h"

namespace qJ {

// Reads scripted levels' files ("Level/" + the level id in plain decimal) from the world's text
// resources, each at most once per reader (the builder owns one for the play scene's life, and
// asks twice: for the type and for the entities). A file is refused whole, with one error line
// per fault naming the file and the field, when it does not parse, holds a value of the wrong
// kind, names an unknown type, role or step, nests a SubEvent step inside a nested script, or
// gives a wave or training type (those come from the level table).
class LevelReader {
 public:
  static constexpr const char* kFolder = "Level/";

  // "Level/7".
  static std::string PathOf(int no);
  // The parsed file of level `no`; none (logged once) when it is missing or refused.
  const JsonLevelManager* getLevel(int no);
  // Reads one file's text; none with every fault in `errors`.
  static std::optional<JsonLevelManager> Read(std::string_view fileName, std::string_view text,
                                              std::vector<std::string>& errors);

 private:
  std::map<int, std::optional<JsonLevelManager>>
      cache_;  // level id → file; none: missing or refused
};

}  // namespace qJ
