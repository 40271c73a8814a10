#pragma once
#include "framework/ui/IPlayingTutorial.h"
#include "player/seams/IInLevelUIHelper.h"
#include "player/seams/IWorldObjectUIManager.h"

namespace eng {
class World;
}

namespace mv::ui {

// The play scene's UI as the parts below the screens reach it: each call goes to the HUD's
// piece placed in the loaded scene (UIManager, UIDangerWarn, HitWarnManager,
// WorldObjectUIManager, the play scene's screen manager and its tutorial), and does nothing
// while that piece is not loaded (the menus, a level's loading).
class PlaySceneUi : public qJ::IInLevelUIHelper,
                    public qJ::IWorldObjectUIManager,
                    public qJ::IPlayingTutorial {
 public:
  // Makes it the world's in-level UI helper, marker keeper and in-level tutorial.
  static void Install(eng::World& world);

  // --- IInLevelUIHelper ---
  void PopEnemyDamage(const eng::SceneObject& target,
                      Database::GlobalConfig::BodyOrgan organ) override;
  void PopText(const eng::SceneObject& target, std::string_view text,
               const eng::Color& color) override;
  void PopScore(const eng::SceneObject& target, int score, const eng::Color& color) override;
  void SetTouchable(bool on) override;
  void UpdateRemainTime(float seconds, bool show) override;
  void SetDangerWarn(bool on) override;
  void NextWave(int wave) override;
  void SetAimCrossFollowCamera(bool follow) override;
  void HideAimCrossAndCircle() override;
  void ShowNormalAimCross() override;
  void ShowAimCircle() override;
  void ShowDir(const eng::SceneObject& shooter) override;
  void StopLabelScan() override;
  void UpdateLableScan(const eng::SceneObject& soldier, float seconds, bool isKill) override;
  void Next(std::string_view key, const Database::PMConfig::PropBean& item) override;
  eng::SceneObject* AimPointCross() const override;

  // --- IWorldObjectUIManager ---
  void Add(eng::SceneObject& worldObject, eng::SceneObject& uiObject, float offsetX,
           float offsetY) override;
  void Remove(eng::SceneObject& worldObject) override;

  // --- IPlayingTutorial ---
  void Signal(std::string_view name) override;
  bool TriggerTutor() override;
  void Hide() override;
  bool IsTutoring() const override;
};

}  // namespace mv::ui
