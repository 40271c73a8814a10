#pragma once
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

namespace mv::ui {

// What the weapon screens share: finding their widgets by path, the bars, the power and
// seconds texts, and the menu's sky camera that they switch on while they are open.
class WeaponPageKit {
 public:
  WeaponPageKit() = delete;

  // The label at the path below `root`; none when it is missing.
  static eng::UILabel* LabelAt(const eng::SceneObject& root, std::string_view path);
  // A bar on the widget at `path` filling its `front` sprite, made when missing and set to
  // `value`; none when the widgets are missing.
  static eng::UIProgressBar* BarAt(const eng::SceneObject& root, std::string_view path,
                                   std::string_view front, float value);
  // A reload time as a bar share: shorter is fuller, the table's slowest time plus a margin
  // empty and its fastest full.
  static float ReloadBar(float seconds);
  // "1.25s".
  static std::string Seconds(float seconds);
  static std::string Upper(std::string text);
  // The colour tag of a power against the highest unlocked level's thresholds.
  static std::string PowerTag(int power);
  // Switches the menu's sky camera on or off when the scene has one.
  static void SkyCamera(bool on);
  // Whether a payment tap now is a fresh tap: the app's shared click window keeps a double tap
  // from paying twice.
  static bool FreshTap();
  // A colour of 0-255 components.
  static constexpr eng::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, 1.0f};
  }
};

}  // namespace mv::ui
