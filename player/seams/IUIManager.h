#pragma once
#include <string_view>

#include "data/config/GlobalConfig.h"
#include "engine/math/Color.h"

namespace Database::PMConfig {
struct PropBean;
}

namespace eng {
class SceneObject;
}

namespace qJ {

// The play scene's floating hit texts, its crosshair and its dialogs. The play scene's UI helper
// installs it as a world service; without one, no text floats and no dialog opens.
class IUIManager {
 public:
  virtual ~IUIManager() = default;
  // The hit text of a body part at the object: the head-shot text, "BODY SHOT" or "LEG SHOT".
  virtual void PopEnemyDamage(const eng::SceneObject& target, Database::GlobalConfig::BodyOrgan organ) = 0;
  // A text in that colour floating up from the object.
  virtual void PopText(const eng::SceneObject& target, std::string_view text, const eng::Color& color) = 0;
  // "+" and the score in that colour floating from near the object.
  virtual void PopScore(const eng::SceneObject& target, int score, const eng::Color& color) = 0;

  // --- the crosshair (the fire button and the hands drive it)
  // IsAimCrossFollowCamera: the crosshair follows the camera's recoil while firing.
  virtual void SetAimCrossFollowCamera(bool /*follow*/) {}
  // Hides the crosshair and the scope's aim circle (a reload, the scope aim starting).
  virtual void HideAimCrossAndCircle() {}
  // Shows the normal crosshair again (a reload's end).
  virtual void ShowNormalAimCross() {}
  // Shows the scope's aim circle (the scope aim in place).
  virtual void ShowAimCircle() {}

  // --- dialogs
  // AbsUIManager::Next: opens the UI state of that key ("buyboosterpanel") offering the item.
  virtual void Next(std::string_view /*key*/, const Database::PMConfig::PropBean& /*item*/) {}
};

}  // namespace qJ
