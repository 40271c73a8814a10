/*
 * Splits the zone list at its commas, trims spaces and keeps the pieces that are whole ints: "1,
 * 2x,,3" gives 1 and 3.
 */
#include "level/file/JsonLevelManager.h"

#include <charconv>
#include <string_view>

namespace qJ {

std::vector<int> JsonLevelManager::GetStageZones() const {
  std::vector<int> zones;
  std::string_view rest = stageZones;
  while (true) {
    const std::size_t comma = rest.find(',');
    std::string_view piece = rest.substr(0, comma);
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    int value = 0;
    const char* end = piece.data() + piece.size();
    if (!piece.empty()) {
      const auto [ptr, ec] = std::from_chars(piece.data(), end, value);
      // The end test rejects "2x", where from_chars succeeds but stops at the x.
      if (ec == std::errc() && ptr == end) zones.push_back(value);
    }
    // The last piece has no comma after it, so the loop ends only once that piece is handled.
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return zones;
}

}  // namespace qJ
