#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/file/JsonSceneZone.h"

namespace qJ {

// The prop map of a map: its props by zone and quality layer, written by the level editor's
// export ("scene.txt") and read from the text resource "Level/scene". Keys are the field names,
// enumerations numbers and vectors thousandths, as in the level files.
struct JsonSceneMap {
  static constexpr const char* kResource = "Level/scene";
  static constexpr const char* kFileName = "scene.txt";

  std::vector<JsonSceneZone> zones;

  // The first zone with that number; none when the map has none.
  const JsonSceneZone* GetZone(int zoneNo) const;
  // The map as the export writes it.
  std::string ToText() const;
  // Reads one prop map's text; none with every fault in `errors`, each naming the file and field.
  static std::optional<JsonSceneMap> Read(std::string_view fileName, std::string_view text,
                                          std::vector<std::string>& errors);

  bool operator==(const JsonSceneMap&) const = default;
  template <class S>
  static void Describe(S& s) {
    s.Field("zones", &JsonSceneMap::zones);
  }
};

}  // namespace qJ
