// The prop map is content the level editor writes: any bytes must read into records or be
// refused with messages naming the file and field, never crash; whatever reads must write back
// into text that reads into the same records, and every zone must answer its layer questions.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "level/file/JsonSceneMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> errors;
  const auto map = qJ::JsonSceneMap::Read(qJ::JsonSceneMap::kResource, text, errors);
  if (!map) {
    if (errors.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  if (!errors.empty()) __builtin_trap();
  for (const qJ::JsonSceneZone& zone : map->zones) {
    if (map->GetZone(zone.zoneNo) == nullptr) __builtin_trap();
    for (qJ::QualityScene q :
         {qJ::QualityScene::Low, qJ::QualityScene::Medium, qJ::QualityScene::High})
      if (zone.GetLoadLayer(q).size() != static_cast<std::size_t>(q) + 1) __builtin_trap();
  }
  std::vector<std::string> again;
  const auto back = qJ::JsonSceneMap::Read("scene.txt", map->ToText(), again);
  if (!back || !(*back == *map)) __builtin_trap();
  return 0;
}
