/*
 * Drives the loading page: a smoothed progress bar with its percentage, a random tip and the star
 * targets of the level being entered. Initiate looks up the parts, and the other methods skip a
 * part that was not found. Show resets the bar and fills tip and targets from the config tables;
 * repeated UpdateProgress calls then move the bar. The slider itself holds the progress, so
 * Progress and LoadingText read it back.
 */
#include "page/PageLoading.h"

#include <algorithm>

#include "data/tables/PMConfigReader.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "page/CfgPageLoading.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"
#include "framework/scene/SceneSwitcher.h"

namespace mv::ui {
namespace {

using Database::PMConfig::Level;
using Database::PMConfig::LevelBean;
using Database::PMConfig::PMConfigReader;

// Rows are indexed from 0 but named from 1: i = 0 leads to winlose_target1.
std::string TargetPath(int i, const char* label) {
  return std::string(PageLoading::kTargetsPath) + "/winlose_target" + std::to_string(i + 1) + "/" + label;
}

void SetText(const eng::Handle<eng::UILabel>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetShown(const eng::Handle<eng::UILabel>& label, bool shown) {
  if (label) label->Owner().SetActive(shown);
}

}  // namespace

void PageLoading::Initiate() {
  slider = FindPart<eng::UISlider>(kSliderPath);
  lbLoading = FindPart<eng::UILabel>(CfgPageLoading::lbLoadingPath);
  lbTip = FindPart<eng::UILabel>(CfgPageLoading::lbTipPath);
  gpTarget = FindChild(kTargetsPath);
  for (int i = 0; i < 3; ++i) {
    lbTargetTypes[i] = FindPart<eng::UILabel>(TargetPath(i, "winlose_target_text"));
    lbTargetCondition[i] = FindPart<eng::UILabel>(TargetPath(i, "winlose_target_count"));
  }
}

void PageLoading::Show() {
  AbsFullScreenPage::Show();
  if (slider) slider->SetValue(0.0f);
  const auto* tip = PMConfigReader::Instance().loadingTips.GetRandomBean();
  SetText(lbTip, tip ? tip->Text : std::string());
  SetTargets();
}

// Without a scene parameter the first row of the level table is used; the daily event or an empty
// table gives null.
const LevelBean* PageLoading::PlayLevelRow() {
  const Level& levels = PMConfigReader::Instance().level;
  const auto parm = SceneManager::Instance().GetSceneParam<MySceneParm>(SceneName::Play);
  if (!parm) return levels.ListBean().empty() ? nullptr : &levels.ListBean().front();
  if (parm->levelId == Level::DailyEventLevelID) return nullptr;
  return levels.GetLevel(parm->levelId);
}

void PageLoading::SetTargets() {
  const SceneSwitcher* switcher = SceneSwitcher::Existing();
  const bool entersPlay = switcher && switcher->targetSceneName == SceneName::Play;
  const LevelBean* row = entersPlay ? PlayLevelRow() : nullptr;
  // A null row makes this false, so the return below also guards the later reads of row.
  const bool shows = row && row->MissionType != Level::kFreeTraining && row->LevelID != Level::DailyEventLevelID;
  if (gpTarget) SetActiveWithChildren(*gpTarget, shows);
  if (!shows) return;
  SetText(lbTargetCondition[0], std::to_string(row->Star1Kill));
  SetText(lbTargetCondition[1], std::to_string(row->Star2Secs) + "s");
  // A negative count marks the pistol-only goal, which has no number to show: -1 hides the third
  // count, 5 prints it.
  if (row->Star3Headshots < 0) {
    SetText(lbTargetTypes[2], kPistolOnlyType);
    SetShown(lbTargetCondition[2], false);
  } else {
    SetText(lbTargetTypes[2], kHeadshotType);
    SetText(lbTargetCondition[2], std::to_string(row->Star3Headshots));
  }
}

void PageLoading::UpdateProgress(float progress) {
  if (!slider) return;
  const float target = std::clamp(progress, 0.0f, 1.0f);
  float value = slider->Value();
  // Closes a fixed share of the remaining gap per call: from 0.2 towards 1.0 it adds 0.8 times
  // kSmoothing. The steps shrink near the end, so the snap below is what brings the bar to exactly
  // 1.
  value += (target - value) * kSmoothing;
  if (value >= kSnapToFull) value = 1.0f;
  slider->SetValue(value);
  SetText(lbLoading, LoadingText());
}

void PageLoading::Prepare() {
  const auto parm = SceneManager::Instance().GetSceneParam<MySceneParm>(SceneName::Play);
  const LevelBean* row = parm ? PMConfigReader::Instance().level.GetLevel(parm->levelId) : nullptr;
  if (!row || row->MissionType == Level::kFreeTraining) {
    if (gpTarget) gpTarget->SetActive(false);
    return;
  }
  for (int i = 0; i < 3; ++i) {
    SetShown(lbTargetTypes[i], false);
    SetShown(lbTargetCondition[i], false);
  }
}

float PageLoading::Progress() const { return slider ? slider->Value() : 0.0f; }

std::string PageLoading::LoadingText() const {
  // The cast truncates: 0.996 reads 99%.
  return "Loading " + std::to_string(static_cast<int>(Progress() * 100.0f)) + "%";
}

std::string PageLoading::TipText() const { return lbTip ? lbTip->Text() : std::string(); }

}  // namespace mv::ui
