#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/config/GlobalConfig.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace eng {
class UICamera;
class UILabel;
}  // namespace eng

namespace mv::ui {

class MvUITag;

// The play scene's UI helper: the aim marks (the cross, or the scope's circle kept on the gun's
// aim point), the remaining-time label, the hit texts and scores that float over what the
// player hits, the UI input switch of either scene, and a save of the preference store whenever
// the app gains or loses focus. Placed on the HUD's page.
class UIManager : public qJ::SingletonBehaviour<UIManager> {
 public:
  static constexpr const char* kHeadShot = "UIText/HeadShot";
  static constexpr const char* kText = "UIText/Text";
  static constexpr const char* kTextScore = "UIText/TextScore";
  static constexpr float kTextSeconds = 2.0f;  // game seconds a floating text lives
  static constexpr eng::Color kHitYellow{1.0f, 0.9215686f, 0.0156863f, 1.0f};
  static constexpr float kCircleDrop = 0.02f;  // the circle sits this far below the aim point

  eng::Handle<eng::SceneObject> aimPointCircle;       // the scope's aim mark
  eng::Handle<eng::SceneObject> aimPointCross;        // the normal crosshair
  eng::Handle<eng::SceneObject> uiCamera;             // the HUD's UI camera (a UICamera)
  eng::Handle<eng::UILabel> lbRemainSec;              // the remaining time
  bool isNormal = true;                               // cross mode; false: circle mode
  std::vector<eng::Handle<MvUITag>> uiTags;           // the markers under this object
  static inline bool isAimCrossFollowCamera = false;  // set by the fire button

  template <class S>
  static void Describe(S& s) {
    s.Field("aimPointCircle", &UIManager::aimPointCircle)
        .Field("aimPointCross", &UIManager::aimPointCross);
    s.Field("uiCamera", &UIManager::uiCamera).Field("lbRemainSec", &UIManager::lbRemainSec);
  }

  // --- aim marks ---
  void HideAim();
  void setAimCross();
  void setAimCircle();

  // --- the level's clock: "m:s", neither padded ---
  void UpdateRemainTime(double remainSec, bool active);
  static std::string RemainTimeText(double remainSec);

  // --- floating texts, each back in its pool after kTextSeconds ---
  void PopEnemyDamage(const eng::SceneObject& target, Database::GlobalConfig::BodyOrgan organ);
  void PopText(const eng::SceneObject& target, std::string_view strText, const eng::Color& color);
  void PopScore(const eng::SceneObject& target, int score, const eng::Color& color);

  // --- enemy identification: nothing to show ---
  void UpdateLableScan() {}
  void StopLabelScan() {}

  // The current scene's UI camera takes controller, keyboard, touch and mouse input, or none.
  static void SetTouchable(bool flag);
  static bool IsAimCrossFollowCamera() { return isAimCrossFollowCamera; }
  static void IsAimCrossFollowCamera(bool follow) { isAimCrossFollowCamera = follow; }

  eng::UICamera* UiCamera() const;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

 private:
  static void SetActive(const eng::Handle<eng::SceneObject>& object, bool active);
  // A floating text from the pool, its tween started at the point.
  eng::SceneObject* Float(const char* path, const eng::Vector3& at);
  void SaveStore();
};

}  // namespace mv::ui
