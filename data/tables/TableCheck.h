#pragma once
#include <string>
#include <vector>

namespace Database::PMConfig {

class PMConfigReader;

// The start-up checks of the design tables: every table loads, and every row the game looks up
// by name or number is there and usable (named numbers, items, wheel slots, the offer, the
// seven gift days, the tutorial steps, the level id scheme and wave lists, every weapon's full
// upgrade grid). Each fault names the file, the row and the field.
class TableCheck {
 public:
  static std::vector<std::string> Run(const PMConfigReader& reader);
};

}  // namespace Database::PMConfig
