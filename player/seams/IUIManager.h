#pragma once
#include <string_view>

#include "data/config/GlobalConfig.h"
#include "engine/math/Color.h"

namespace eng {
class SceneObject;
}

namespace qJ {

// The play scene's UI helper as the player's parts use it: floating hit texts, the UI's touch
// switch and the HUD's low-health warning. The play scene's UI helper installs it as a world
// service; without one, no text floats and nothing is switched.
class IUIManager {
 public:
  virtual ~IUIManager() = default;
  // The hit text of a body part at the object: the head-shot text, "BODY SHOT" or "LEG SHOT".
  virtual void PopEnemyDamage(const eng::SceneObject& target, Database::GlobalConfig::BodyOrgan organ) = 0;
  // A text in that colour floating up from the object.
  virtual void PopText(const eng::SceneObject& target, std::string_view text, const eng::Color& color) = 0;
  // "+" and the score in that colour floating from near the object.
  virtual void PopScore(const eng::SceneObject& target, int score, const eng::Color& color) = 0;
  // The play screen's crosshair object (its sprite widens with shots); none without a play screen.
  virtual eng::SceneObject* AimPointCross() const { return nullptr; }
  // Touch, mouse, keyboard and controller input of the UI camera on or off (UIManager::SetTouchable).
  virtual void SetTouchable(bool /*on*/) {}
  // The red low-health overlay, the low-HP sound and the med-kit blink on or off
  // (UIDangerWarn::SetBlood).
  virtual void SetDangerWarn(bool /*on*/) {}
};

}  // namespace qJ
