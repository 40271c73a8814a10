#pragma once
#include <string_view>

#include "player/seams/IInLevelUIHelper.h"

namespace qJ {

// A play-scene UI helper for tests of the parts below the screens: every call is taken and
// nothing shows. Doubles derive from it and override only the calls their test watches.
struct QuietUIHelper : IInLevelUIHelper {
  void PopEnemyDamage(const eng::SceneObject&, Database::GlobalConfig::BodyOrgan) override {}
  void PopText(const eng::SceneObject&, std::string_view, const eng::Color&) override {}
  void PopScore(const eng::SceneObject&, int, const eng::Color&) override {}
  void SetTouchable(bool) override {}
  void UpdateRemainTime(float, bool) override {}
  void SetDangerWarn(bool) override {}
  void NextWave(int) override {}
  void SetAimCrossFollowCamera(bool) override {}
  void HideAimCrossAndCircle() override {}
  void ShowNormalAimCross() override {}
  void ShowAimCircle() override {}
  void ShowDir(const eng::SceneObject&) override {}
  void StopLabelScan() override {}
  void UpdateLableScan(const eng::SceneObject&, float, bool) override {}
  void Next(std::string_view, const Database::PMConfig::PropBean&) override {}
  eng::SceneObject* AimPointCross() const override { return nullptr; }
};

}  // namespace qJ
