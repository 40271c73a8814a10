#pragma once
#include <array>
#include <cstdint>

namespace qJ {

// The game's scene layers, named in one place. The engine names "Default", "Ignore Raycast"
// and "UI"; the game adds the weapons' and hands' layer and the HUD's own. Content and code ask
// for layers by these names.
class GameLayers {
 public:
  static constexpr const char* kDefault = "Default";
  static constexpr const char* kIgnoreRaycast =
      "Ignore Raycast";                                          // the player's body: shots pass it
  static constexpr const char* kUI = "UI";                       // the page system's widgets
  static constexpr const char* kUiController = "ui_controller";  // the weapons and the hands
  static constexpr const char* kUi = "ui";                       // the HUD's 3-D parts
  static constexpr const char* kUiInfo = "ui_info";              // floating bars and markers

  struct Named {
    const char* name;
    int preferred;  // the layer given the name when no layer has it yet
  };
  static constexpr std::array<Named, 3> kGameLayers{{{kUiController, 8}, {kUi, 9}, {kUiInfo, 10}}};

  // Names the game's layers where no layer has their names yet (at start-up; again is harmless).
  static void NameAll();
  // The layer's number, naming the game's layers first when needed; -1 for an unknown name.
  static int Index(const char* name);
  // Every layer of the UI ("UI", "ui", "ui_controller", "ui_info").
  static std::uint32_t UiMask();
};

}  // namespace qJ
