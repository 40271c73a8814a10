/*
 * Looks up zones and converts the prop map to and from text through its schema. Read accepts a map
 * only when the text parses and each layer present has a known quality.
 */
#include "level/file/JsonSceneMap.h"

#include "engine/core/Json.h"
#include "engine/core/Schema.h"
#include "level/file/ReadRecordText.h"

namespace qJ {

// The pointer refers into `zones`, so changing that list can invalidate it.
const JsonSceneZone* JsonSceneMap::GetZone(int zoneNo) const {
  for (const JsonSceneZone& zone : zones)
    if (zone.zoneNo == zoneNo) return &zone;
  return nullptr;
}

std::string JsonSceneMap::ToText() const {
  return eng::SchemaOf<JsonSceneMap>().Write(*this).Dump();
}

std::optional<JsonSceneMap> JsonSceneMap::Read(std::string_view fileName, std::string_view text,
                                               std::vector<std::string>& errors) {
  std::optional<JsonSceneMap> read = ReadRecordText<JsonSceneMap>(fileName, text, errors);
  if (!read) return std::nullopt;
  const JsonSceneMap& map = *read;
  // A layer's quality must be one the game knows: it decides which players load it.
  const std::size_t before = errors.size();
  for (std::size_t i = 0; i < map.zones.size(); ++i) {
    const JsonSceneZone& zone = map.zones[i];
    // Pairs each layer with its key for the error text; pointers avoid copying whole layers.
    const std::pair<const char*, const std::optional<JsonSceneLayer>*> layers[] = {
        {"low", &zone.low}, {"medium", &zone.medium}, {"high", &zone.high}};
    for (const auto& [name, layer] : layers)
      if (*layer && !IsKnownQualityScene((*layer)->quality))
        errors.push_back(std::string(fileName) + ": zones[" + std::to_string(i) + "]." + name +
                         ".quality: unknown quality " +
                         std::to_string(static_cast<int>((*layer)->quality)));
  }
  // Compares counts because the caller's list may already hold errors from other files; the loop
  // runs to the end, so one read reports each bad layer.
  if (errors.size() != before) return std::nullopt;
  return read;
}

}  // namespace qJ
