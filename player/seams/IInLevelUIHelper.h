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

// The play scene's UI helper as the player's and the enemies' parts use it: floating hit texts,
// the UI's touch switch, the HUD's low-health warning and hit arrows, the crosshair and the
// dialogs. The screens install it as a world service at start-up; a world without the
// screens has none, and its callers then float, switch and open nothing.
class IInLevelUIHelper {
 public:
  virtual ~IInLevelUIHelper() = default;
  // The hit text of a body part at the object: the head-shot text, "BODY SHOT" or "LEG SHOT".
  virtual void PopEnemyDamage(const eng::SceneObject& target,
                              Database::GlobalConfig::BodyOrgan organ) = 0;
  // A text in that colour floating up from the object.
  virtual void PopText(const eng::SceneObject& target, std::string_view text,
                       const eng::Color& color) = 0;
  // "+" and the score in that colour floating from near the object.
  virtual void PopScore(const eng::SceneObject& target, int score, const eng::Color& color) = 0;
  // Touch, mouse, keyboard and controller input of the UI camera on or off
  // (UIManager::SetTouchable).
  virtual void SetTouchable(bool on) = 0;
  // The HUD's remaining-time label: the seconds left, shown or hidden
  // (UIManager::UpdateRemainTime).
  virtual void UpdateRemainTime(float seconds, bool show) = 0;
  // The red low-health overlay, the low-HP sound and the med-kit blink on or off
  // (UIDangerWarn::SetBlood).
  virtual void SetDangerWarn(bool on) = 0;
  // The HUD's wave tip when a later wave of a wave level arrives, numbered from 1
  // (UIPlayingState::NextWave).
  virtual void NextWave(int wave) = 0;

  // --- the crosshair (the fire button and the hands drive it)
  // IsAimCrossFollowCamera: the crosshair follows the camera's recoil while firing.
  virtual void SetAimCrossFollowCamera(bool follow) = 0;
  // Hides the crosshair and the scope's aim circle (a reload, the scope aim starting).
  virtual void HideAimCrossAndCircle() = 0;
  // Shows the normal crosshair again (a reload's end).
  virtual void ShowNormalAimCross() = 0;
  // Shows the scope's aim circle (the scope aim in place).
  virtual void ShowAimCircle() = 0;

  // --- enemy fire
  // Lights the hit-direction indicator toward the soldier whose shot hit the player
  // (HitWarnManager::ShowDir).
  virtual void ShowDir(const eng::SceneObject& shooter) = 0;
  // A soldier died: the enemy-scan warning stops (UIManager::StopLabelScan).
  virtual void StopLabelScan() = 0;
  // The crosshair has rested `seconds` on the soldier (UIManager::UpdateLableScan); `isKill`:
  // the soldier must be killed.
  virtual void UpdateLableScan(const eng::SceneObject& soldier, float seconds, bool isKill) = 0;

  // --- dialogs
  // AbsUIManager::Next: opens the UI state of that key ("buyboosterpanel") offering the item.
  virtual void Next(std::string_view key, const Database::PMConfig::PropBean& item) = 0;
  // The play screen's crosshair object (its sprite widens with shots); none without a play screen.
  virtual eng::SceneObject* AimPointCross() const = 0;
};

}  // namespace qJ
