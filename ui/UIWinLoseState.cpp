#include "ui/UIWinLoseState.h"

#include <cmath>
#include <memory>

#include "data/config/GlobalConfig.h"
#include "data/model/GXModel.h"
#include "data/sound/SoundManager.h"
#include "data/sound/SoundURI.h"
#include "data/tables/LevelBean.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "flow/GameLoop.h"
#include "flow/TransitionManager.h"
#include "framework/routine/Handler.h"
#include "framework/routine/WaitForRealSeconds.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"
#include "framework/scene/SceneSwitcher.h"
#include "level/PlayingUIManager.h"
#include "level/LevelMissionManager.h"
#include "platform/analytics/SkarrowLogger.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "player/seams/ILevelLoader.h"

namespace mv::ui {
namespace {

const eng::Color kStarYellow{1.0f, 0.9215686f, 0.0156863f, 1.0f};
const eng::Color kStarWhite{1.0f, 1.0f, 1.0f, 1.0f};

std::string StarPath(int i) {
  const std::string n = std::to_string(i + 1);
  return "winlose_star/winlose_star" + n + "/winlose_star_big";
}
std::string TargetPath(int i) { return "winlose_target" + std::to_string(i + 1); }

// What the level's mission monitor recorded, as the result reads it.
struct Record {
  LevelResult::Play play;
  int killed = 0;
  int usedSecs = 0;
  std::string failInfo;
};

Record RecordOf(bool won) {
  Record r;
  r.play.won = won;
  if (const qJ::LevelMissionManager* mission = qJ::LevelMissionManager::Instance()) {
    r.play.headHitNum = mission->headHitNum;
    r.play.isDamgeWithMachineGun = mission->isDamgeWithMachineGun;
    r.play.successUseTimeSec = mission->successUseTimeSec;
    r.killed = mission->deadEnemyNum;
    r.usedSecs = static_cast<int>(mission->successUseTimeSec);
    r.failInfo = mission->failInfo.info;
  }
  return r;
}

const Database::PMConfig::LevelBean* LevelOf() {
  eng::World* world = eng::World::Current();
  return world ? qJ::ILevelLoader::Of(*world).LevelBean() : nullptr;
}

}  // namespace

UIWinLoseState::UIWinLoseState(std::string key, bool hasTopBar)
    : AbsPanelState(std::move(key), hasTopBar) {
  isFirstWin = false;
}

eng::PageContract UIWinLoseState::Contract() {
  eng::PageContract c(std::string("UIPage/") + qJ::PlayingUIManager::UI_WIN_LOSE);
  c.Require<eng::UIPanel>("").Require<eng::UISprite>("winlose_edit_ui_back");
  for (const char* button : {kContinueButton, kRestartButton, kEasyModeButton})
    c.Require<eng::UIBoxCollider>(button);
  for (const char* label :
       {"winlose_win_title", "winlose_lose_title", "winlose_reward", "winlose_num_reward",
        "winlose_lose_reseaon", "winlose_restart/winlose_cost_num",
        "winlose_easymode/winlose_cost_num", "lb_easymode_desc"})
    c.Require<eng::UILabel>(label);
  c.Require<eng::UISprite>("winlose_bucks_icon");
  for (int i = 0; i < kTargets; ++i) {
    c.Require<eng::UISprite>(StarPath(i));
    const std::string row = TargetPath(i);
    c.Require<eng::UISprite>(row + "/winlose_target_slot")
        .Require<eng::UISprite>(row + "/winlose_target_ok")
        .Require<eng::UILabel>(row + "/winlose_target_text")
        .Require<eng::UILabel>(row + "/winlose_target_count");
  }
  c.Require("gp_new_record").Require<eng::UILabel>("gp_new_record/icon_medal/lb_name");
  c.Require<eng::UILabel>("gp_new_record/bg/lb_num");
  return c;
}

void UIWinLoseState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  InitButton(kContinueButton, [this] { BtnContinue(); });
  InitButton(kRestartButton, [this] { BtnRestart(); });
  InitButton(
      kEasyModeButton, [this] { BtnStartEasyMode(); }, BtnType::None);
  SetActiveAll(*root, false);
}

eng::SceneObject* UIWinLoseState::Child(const std::string& path) const {
  eng::SceneObject* root = const_cast<UIWinLoseState*>(this)->GetPanel();
  return root ? root->FindChild(path) : nullptr;
}

void UIWinLoseState::Show(const std::string& path, bool visible) const {
  if (eng::SceneObject* child = Child(path)) SetActiveAll(*child, visible);
}

void UIWinLoseState::SetText(const std::string& path, const std::string& text) const {
  eng::SceneObject* child = Child(path);
  if (auto* label = child ? child->GetComponent<eng::UILabel>() : nullptr) label->SetText(text);
}

bool UIWinLoseState::IsDailyEvent() const {
  const Database::PMConfig::LevelBean* level = LevelOf();
  return level && level->LevelID == Database::PMConfig::Level::DailyEventLevelID;
}

void UIWinLoseState::Reset(qJ::IUIState*, const qJ::UIMessages& messages) {
  lockRestart2Easymode2Continue = false;
  if (!messages.empty()) {
    if (const bool* won = std::any_cast<bool>(&messages.front())) isWin = *won;
  }
  const Database::PMConfig::LevelBean* level = LevelOf();
  if (!level) return;
  const int levelIdx = level->Order - 1;
  SetRestartButton(model().GetStarOfLevel(levelIdx));
  const bool firstEntry = isFirst;
  if (isFirst) DecideFirstEntry(model().GetStarOfLevel(levelIdx));
  const auto& tables = Database::PMConfig::PMConfigReader::Instance();
  const Record record = RecordOf(isWin);
  if (!isFirst3Star) isFirst3Star = model().IsFirst3Star(levelIdx);
  if (!isClaimedReward) {
    // Judged and written once per level load; later entries show the same result.
    result = LevelResult::Judge(*level, record.play, tables.exGlobal, isFirst3Star);
    result.Write(model(), *level, tables.exGlobal);
    isClaimedReward = true;
  }
  SetText("winlose_lose_reseaon",
          isWin ? "" : tables.failedText.GetFailText(level->MissionType, record.failInfo));
  Show("winlose_lose_reseaon", !isWin);
  Show("winlose_win_title", isWin);
  Show("winlose_lose_title", !isWin);
  SetText("winlose_reward", "REWARD:");
  SetText("winlose_num_reward", std::to_string(result.reward));
  const int colourStars = isWin ? result.stars : 1;
  for (int i = 0; i < kTargets; ++i) {
    Show(StarPath(i), isWin);
    eng::SceneObject* star = Child(StarPath(i));
    if (auto* sprite = star ? star->GetComponent<eng::UISprite>() : nullptr)
      sprite->color = i < colourStars ? kStarYellow : kStarWhite;
  }
  const auto code = [](bool met) { return std::string(met ? "[54ee99]" : "[ff8878]"); };
  SetTarget(0, result.conditions[0], "KILLED:",
            code(result.conditions[0]) + std::to_string(record.killed) + "[-]/" +
                std::to_string(level->Star1Kill));
  SetTarget(1, result.conditions[1], "TIME:",
            code(result.conditions[1]) + std::to_string(record.usedSecs) + "s[-]/" +
                std::to_string(level->Star2Secs) + "s");
  if (level->Star3Headshots < 0)
    SetTarget(2, result.conditions[2], "USE PISTOL ONLY", "");
  else
    SetTarget(2, result.conditions[2], "HEADSHOTS:",
              code(result.conditions[2]) + std::to_string(record.play.headHitNum) + "[-]/" +
                  std::to_string(level->Star3Headshots));
  const bool allStars = isFirst3Star && result.stars == 3 && isWin;
  Show("gp_new_record", allStars);
  if (allStars) {
    SetText("gp_new_record/icon_medal/lb_name", "ALL STARS");
    SetText("gp_new_record/bg/lb_num",
            std::string("+").append(std::to_string(tables.exGlobal.First3StarGold())));
  }
  easyModeGold =
      IsDailyEvent()
          ? 0
          : static_cast<int>(level->EasyModeCostRatio *
                             (tables.prop.EasyMode() ? tables.prop.EasyMode()->NumCurrency : 0));
  SetText("winlose_easymode/winlose_cost_num", std::to_string(easyModeGold));
  SetEasyMode(isRevealed && !isWin && !IsDailyEvent());
  if (!isRevealed) {
    Show("winlose_continue", false);
    Show("winlose_restart", false);
  }
  // The first entry's backdrop comes with the reveal; later entries show it at once.
  Show("winlose_edit_ui_back", !firstEntry);
  if (firstEntry) {
    HideForReveal();
    qJ::Handler::Instance().StartRoutineTask(Reveal());
  }
}

void UIWinLoseState::HideForReveal() {
  for (const char* path :
       {"winlose_win_title", "winlose_lose_title", "winlose_lose_reseaon", "winlose_reward",
        "winlose_num_reward", "winlose_bucks_icon", "gp_new_record"})
    Show(path, false);
  for (int i = 0; i < kTargets; ++i) {
    Show(StarPath(i), false);
    Show(TargetPath(i), false);
  }
}

void UIWinLoseState::Play(std::string_view clip) const {
  if (auto* sound = Database::SoundManager::Instance()) sound->Play(clip);
}

eng::Routine UIWinLoseState::Reveal() {
  using qJ::WaitForRealSeconds;
  const int stars = result.stars;
  const bool won = isWin;
  eng::World::Current()->GetTime().SetTimeScale(kSlowScale);
  Play(Database::SoundURI::fx_slow_time);
  co_yield WaitForRealSeconds::Of(kSlowSeconds);

  Show("winlose_edit_ui_back", true);
  eng::World::Current()->GetTime().SetTimeScale(1.0f);
  Show(won ? "winlose_win_title" : "winlose_lose_title", true);
  if (won) {
    Play(Database::SoundURI::fx_new_round);
    Play(Database::SoundURI::vx_female_win);
  } else {
    Play(Database::SoundURI::vx_female_lose);
  }
  co_yield WaitForRealSeconds::Of(0.5f);
  if (won) {
    for (int i = 0; i < kTargets; ++i) {
      co_yield WaitForRealSeconds::Of(0.4f);
      Show(StarPath(i), true);
      if (i < stars) Play(Database::SoundURI::fx_ui_star);
    }
    co_yield WaitForRealSeconds::Of(0.1f);
  } else {
    Show("winlose_lose_reseaon", true);
    co_yield WaitForRealSeconds::Of(0.3f);
  }
  for (int i = 0; i < kTargets; ++i) {
    Show(TargetPath(i), true);
    Show(TargetPath(i) + "/winlose_target_ok", false);
  }
  co_yield WaitForRealSeconds::Of(0.35f);
  int tick = 1;  // rises with each fulfilled row only
  for (int i = 0; i < kTargets; ++i) {
    Show(TargetPath(i) + "/winlose_target_ok", true);
    if (result.conditions[i]) Play(Database::SoundURI::TickSound(tick++));
    co_yield WaitForRealSeconds::Of(i < kTargets - 1 ? 0.35f : 0.2f);
  }
  for (const char* path : {"winlose_reward", "winlose_num_reward", "winlose_bucks_icon"})
    Show(path, true);
  co_yield WaitForRealSeconds::Of(0.2f);
  if (result.allStarsGold) {
    co_yield WaitForRealSeconds::Of(0.3f);
    Play(Database::SoundURI::fx_get_gold);
    Show("gp_new_record", true);
    co_yield WaitForRealSeconds::Of(0.8f);
  }
  isRevealed = true;
  Show("winlose_continue", true);
  if (!won) {
    Show("winlose_restart", true);
    SetEasyMode(!IsDailyEvent());
  }
  if (isGoRate) qJ::Handler::Instance().StartRoutineTask(Rate());
  if (isShowAd && !qJ::BrumblePlatform::IsNextAdmobFB()) qJ::BrumblePlatform::ShowAds(false);
}

eng::Routine UIWinLoseState::Rate() {
  co_yield nullptr;
  // A refused move (the manager busy) is asked again, but not for ever: a dialog that can never
  // open must not keep a routine asking for the rest of the level.
  auto& manager = qJ::PlayingUIManager::Instance();
  for (int attempt = 0; attempt < kRateAttempts; ++attempt) {
    if (manager.CurrentStateKey() == qJ::PlayingUIManager::UI_RATE) co_return;
    manager.Next(qJ::PlayingUIManager::UI_RATE);
    co_yield qJ::WaitForRealSeconds::Of(0.1f);
  }
}

void UIWinLoseState::DecideFirstEntry(int savedStar) {
  isFirstWin = false;
  isFirst = false;
  const Database::PMConfig::LevelBean* level = LevelOf();
  isGoRate = level && level->Order == 1 && isWin && savedStar <= 0;
  isShowAd = !isGoRate;
  if (!level || !isWin || savedStar > 0) return;
  const std::string order = std::to_string(level->Order);
  if (savedStar == -1) qJ::SkarrowLogger::Instance().Level_Complete_First(order);
  isFirstWin = true;
  qJ::SkarrowLogger::Instance().Level_Complete_First_ovrel(order);
}

void UIWinLoseState::SetRestartButton(int savedStar) {
  const Database::PMConfig::LevelBean* level = LevelOf();
  if (!level) return;
  const float discount =
      Database::PMConfig::PMConfigReader::Instance().exGlobal.FailedReplayEnergyDiscount();
  // The same price the retry charges.
  SetText("winlose_restart/winlose_cost_num",
          std::string("-").append(
              std::to_string(qJ::GameLoop::RetryCost(*level, savedStar, discount))));
  Show("winlose_restart", !isWin);
}

void UIWinLoseState::SetEasyMode(bool visible) {
  Show("winlose_easymode", visible);
  Show("lb_easymode_desc", visible);
  if (!visible) return;
  const auto& config = Database::GlobalConfig::Instance();
  SetText("lb_easymode_desc",
          "Enemy(Attack -" + std::to_string(std::lround(100.0f * config.EasyEnemeyAttackDec)) +
              "%,Run Speed -" + std::to_string(std::lround(100.0f * config.EasyEnemeyRunDec)) +
              "%)");
}

void UIWinLoseState::SetTarget(int idx, bool fulfilled, const std::string& caption,
                               const std::string& count) {
  const std::string row = TargetPath(idx);
  SetText(row + "/winlose_target_text", caption);
  SetText(row + "/winlose_target_count", count);
  Show(row + "/winlose_target_count", !count.empty());
  eng::SceneObject* tick = Child(row + "/winlose_target_ok");
  if (auto* sprite = tick ? tick->GetComponent<eng::UISprite>() : nullptr)
    sprite->color =
        fulfilled ? eng::Color{0.33f, 0.93f, 0.6f, 1.0f} : eng::Color{1.0f, 0.53f, 0.47f, 1.0f};
}

void UIWinLoseState::BtnContinue() {
  if (lockRestart2Easymode2Continue) return;
  // Held only when the exit sets off: one refused while a bullet-camera shot flies leaves
  // Continue working.
  lockRestart2Easymode2Continue = qJ::GameLoop::Instance().Exit();
}

void UIWinLoseState::BtnRestart() {
  if (lockRestart2Easymode2Continue) return;
  lockRestart2Easymode2Continue = true;
  qJ::GameLoop::Instance().Retry();
}

void UIWinLoseState::BtnStartEasyMode() {
  if (lockRestart2Easymode2Continue) return;
  lockRestart2Easymode2Continue = true;
  const Database::PMConfig::LevelBean* level = LevelOf();
  if (!level || !controller().ChangeGold(-easyModeGold, {}, "EasyMode")) return;
  const int levelId = level->LevelID;
  const int paid = easyModeGold;
  const auto replay = [levelId, paid] {
    auto param = std::make_shared<MySceneParm>(levelId, true);
    param->chargedGold = paid;  // handed back if the level cannot be built
    SceneManager::Instance().SetSceneParam(SceneName::Play, param);
    SceneSwitcher::Instance().EnterScene(SceneName::Play);
  };
  if (qJ::TransitionManager* fade = qJ::TransitionManager::Instance())
    fade->Transition(replay, true);
  else
    replay();
}

}  // namespace mv::ui
