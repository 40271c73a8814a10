/*
 * Turns a finished level into its result screen: judges the run, pays the reward, fills the page
 * and plays a timed reveal. Reset takes the training, daily-event or normal branch, and
 * isClaimedReward keeps a second entry from paying again. On the first entry it then hides what
 * was filled and starts Reveal, which hands over to RevealTargetRewardButtons. That routine ends
 * by setting isRevealed, which lets later entries show the buttons at once. Continue, Restart and
 * easy mode share one lock, cleared by Reset.
 */
#include "ui/UIWinLoseState.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "data/config/GlobalConfig.h"
#include "data/model/GXDailyEvent.h"
#include "data/model/GXModel.h"
#include "data/model/GXTrain.h"
#include "data/sound/SoundManager.h"
#include "data/sound/SoundURI.h"
#include "data/tables/LevelBean.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UIAnchor.h"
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
#include "framework/ui/IPlayingTutorial.h"
#include "level/LevelMissionManager.h"
#include "level/PlayingUIManager.h"
#include "platform/analytics/SkarrowLogger.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "player/input/JoyStick.h"
#include "player/motor/PlayerMotor.h"
#include "player/motor/PlayerMovementEffect.h"
#include "player/seams/ILevelLoader.h"
#include "ui/TweenAnchor.h"
#include "ui/TweenHelper.h"

namespace mv::ui {
namespace {

const eng::Color kStarYellow{1.0f, 0.9215686f, 0.0156863f, 1.0f};
const eng::Color kStarWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Indices count from 0 and the page's names from 1: index 0 gives
// "winlose_star/winlose_star1/winlose_star_big".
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

// Without a mission manager the defaults stay, so the page shows zeros. usedSecs is cut to whole
// seconds for the time row, so 59.9 would read as 59.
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

template <class T>
T* ComponentAt(eng::SceneObject* object) {
  // Accepts null, so the result of a child lookup can be passed straight in.
  return object ? object->GetComponent<T>() : nullptr;
}

// The level builder of the world now running; none outside the play scene's world.
qJ::ILevelLoader* Loader() {
  // Looked up on every call instead of stored, so no pointer to the loader is kept across a change
  // of world.
  eng::World* world = eng::World::Current();
  return world ? world->GetService<qJ::ILevelLoader>() : nullptr;
}

const Database::PMConfig::LevelBean* LevelOf() {
  const qJ::ILevelLoader* loader = Loader();
  return loader ? loader->LevelBean() : nullptr;
}

}  // namespace

UIWinLoseState::UIWinLoseState(std::string key, bool hasTopBar)
    : AbsPanelState(std::move(key), hasTopBar) {
  isFirstWin = false;
  // The particles hang under an object of the world, not under the panel, so hiding the panel does
  // not cover them and they are switched separately.
  if (eng::World* world = eng::World::Current()) gpParticle = world->Find(kParticleCamera);
  if (gpParticle) SetActiveAll(*gpParticle, false);
  // The titles' anchors keep re-applying their offsets, so the fly-in can move them.
  for (const char* title : {kWinTitle, kTrainTitle}) {
    eng::SceneObject* object = Child(title);
    if (auto* anchor = object ? object->GetComponent<eng::UIAnchor>() : nullptr)
      anchor->runOnlyOnce = false;
  }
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
  // Built with the same path helpers that the display code uses, so the required names and the
  // used names change together.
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
  // Off again after the manager has switched its whole tree on to prepare it.
  if (gpParticle) SetActiveAll(*gpParticle, false);
}

eng::SceneObject* UIWinLoseState::Child(const std::string& path) const {
  // The cast lets const helpers reach GetPanel; they change the page's objects but no member of
  // this class.
  eng::SceneObject* root = const_cast<UIWinLoseState*>(this)->GetPanel();
  return root ? root->FindChild(path) : nullptr;
}

void UIWinLoseState::Show(const std::string& path, bool visible) const {
  // A path that the page lacks is skipped. That matters for parts such as winlose_best_score,
  // which Contract does not require.
  if (eng::SceneObject* child = Child(path)) SetActiveAll(*child, visible);
}

void UIWinLoseState::SetText(const std::string& path, const std::string& text) const {
  eng::SceneObject* child = Child(path);
  if (auto* label = child ? child->GetComponent<eng::UILabel>() : nullptr) label->SetText(text);
}

bool UIWinLoseState::IsDailyEvent() const {
  const Database::PMConfig::LevelBean* level = LevelOf();
  // A daily event is known by its level id, a training by the loader's level type. With no loader
  // both tests say no.
  return level && level->LevelID == Database::PMConfig::Level::DailyEventLevelID;
}

bool UIWinLoseState::IsTraining() const {
  const qJ::ILevelLoader* loader = Loader();
  return loader && loader->LevelType() == qJ::ILevelLoader::kTrainHP;
}

void UIWinLoseState::QuietTheLevel() const {
  // Each of these may be absent, so each is checked by itself and one missing piece does not keep
  // the others running behind the result.
  if (auto* motor = qJ::PlayerMotor::Instance()) motor->ResetMove();
  if (auto* stick = qJ::JoyStick::Instance()) stick->Hide();
  if (eng::World* world = eng::World::Current())
    if (auto* tutorial = world->GetService<qJ::IPlayingTutorial>()) tutorial->Hide();
  if (auto* steps = qJ::PlayerMovementEffect::Instance()) steps->StopMoving();
  if (auto* sound = Database::SoundManager::Instance()) sound->TurnPlayerDanger(false);
}

void UIWinLoseState::Reset(qJ::IUIState*, const qJ::UIMessages& messages) {
  lockRestart2Easymode2Continue = false;
  QuietTheLevel();
  if (!messages.empty()) {
    // The pointer form of any_cast yields null for another type instead of throwing. With no
    // message or an unfitting one, isWin keeps its value, so a return to this screen keeps the
    // earlier result.
    if (const bool* won = std::any_cast<bool>(&messages.front())) isWin = *won;
  }
  const Database::PMConfig::LevelBean* level = LevelOf();
  if (!level) return;
  // Order counts from 1 and the model's levels from 0.
  const int levelIdx = level->Order - 1;
  const bool train = IsTraining();
  SetRestartButton(model().GetStarOfLevel(levelIdx));
  // DecideFirstEntry clears isFirst, so the old value is kept for the reveal at the end. The saved
  // stars are also read here, before ShowLevel writes this run's result to the model.
  const bool firstEntry = isFirst;
  if (isFirst) DecideFirstEntry(model().GetStarOfLevel(levelIdx));
  const auto& tables = Database::PMConfig::PMConfigReader::Instance();
  SetText("winlose_lose_reseaon",
          isWin ? "" : tables.failedText.GetFailText(level->MissionType, RecordOf(false).failInfo));
  Show(kDailyRewards, false);
  Show("winlose_best_score", false);
  // Cleared before the branches, because ShowExtraReward sets it again inside them.
  isExtraReward = false;
  Show("gp_new_record", false);
  Show(kWinTitle, isWin && !train);
  Show("winlose_lose_title", !isWin);
  Show(kTrainTitle, train && isWin);
  if (train)
    ShowTraining();
  else if (IsDailyEvent())
    ClaimDailyEventReward();
  else
    ShowLevel(*level);
  SetEasyMode(isRevealed && !isWin && !train && !IsDailyEvent());
  // SetRestartButton may have shown Restart above. While the reveal still runs, both buttons stay
  // hidden and the routine brings them in.
  if (!isRevealed) {
    Show("winlose_continue", false);
    Show("winlose_restart", false);
  }
  // The first entry's backdrop comes with the reveal; later entries show it at once.
  Show("winlose_edit_ui_back", !firstEntry);
  // This must follow the branches: they fill in and show parts that HideForReveal then takes away
  // for the staged entrance.
  if (firstEntry) {
    HideForReveal();
    // A daily event has no judged result, so 0 is passed here and RevealTargetRewardButtons
    // replaces it.
    const int stars = train ? 3 : IsDailyEvent() ? 0 : result.stars;
    qJ::Handler::Instance().StartRoutineTask(Reveal(train, stars));
  }
}

void UIWinLoseState::ShowTraining() {
  for (const char* path : {"winlose_num_energy", "winlose_energy_icon", "winlose_energy",
                           "winlose_icon_hp_inc", "winlose_lb_max_hp", "winlose_lose_reseaon"})
    Show(path, true);
  Show("winlose_bucks_icon", false);
  for (int i = 0; i < kTargets; ++i) Show(StarPath(i), false);
  SetText("winlose_reward", "MAX HP:");
  const auto& global = Database::PMConfig::PMConfigReader::Instance().exGlobal;
  const qJ::LevelMissionManager* mission = qJ::LevelMissionManager::Instance();
  TrainingResult::Hits hits;
  int killed = 0, shots = 0;
  if (mission) {
    hits = {mission->headHitNum, mission->bodyHitNum, mission->oneShotKillNum};
    killed = mission->deadEnemyNum;
    shots = mission->totalShotNum;
  }
  if (!isClaimedReward) {
    // Judged and written once per level load; later entries show the same result.
    training = TrainingResult::Judge(hits, global, model().IsReachMaxHP());
    training.Write(model(), global);
    isClaimedReward = true;
    // Inside the claim block, so a later entry does not show the badge again.
    if (training.newRecord) ShowExtraReward("NEW RECORD", global.NewRecordGold());
  }
  SetText("winlose_lose_reseaon", std::string("SCORE: ").append(std::to_string(training.score)));
  SetText("winlose_num_reward", std::to_string(training.hpGain));
  SetText("winlose_num_energy", std::string("+").append(std::to_string(training.energyGain)));
  // The bracketed code starts a colour within the label's text and "[-]" ends it.
  const std::string green = "[54ee99]";
  SetTarget(0, true, "KILLED:", std::string(green).append(std::to_string(killed)).append("[-]"));
  SetTarget(1, true,
            "HEADSHOTS:", std::string(green).append(std::to_string(hits.headHitNum)).append("[-]"));
  // Body and head hits both count: 3 and 4 hits from 8 shots give "87.50%". No shots gives 0
  // instead of a division by zero.
  const float accuracy =
      shots > 0 ? static_cast<float>(hits.headHitNum + hits.bodyHitNum) / shots * 100.0f : 0.0f;
  char percent[32];
  std::snprintf(percent, sizeof percent, "%.2f%%", static_cast<double>(accuracy));
  SetTarget(2, true, "ACCURACY:", std::string(green).append(percent).append("[-]"));
  // Best score and HP are read after Write, so they come from the model with this run already
  // recorded.
  SetText("winlose_best_score",
          std::string("BEST SCORE:").append(std::to_string(model().Train().BestScore())));
  Show("winlose_best_score", true);
  SetText("winlose_lb_max_hp", std::to_string(model().HP()));
}

void UIWinLoseState::ShowLevel(const Database::PMConfig::LevelBean& level) {
  for (const char* path : {"winlose_num_energy", "winlose_energy_icon", "winlose_energy",
                           "winlose_icon_hp_inc", "winlose_lb_max_hp"})
    Show(path, false);
  Show("winlose_bucks_icon", true);
  Show("winlose_lose_reseaon", !isWin);
  const int levelIdx = level.Order - 1;
  const auto& tables = Database::PMConfig::PMConfigReader::Instance();
  const Record record = RecordOf(isWin);
  // Kept once true. The model is asked before Write; asked again on a later entry it would already
  // hold this run, and the badge below would be lost.
  if (!isFirst3Star) isFirst3Star = model().IsFirst3Star(levelIdx);
  if (!isClaimedReward) {
    // Judged and written once per level load; later entries show the same result.
    result = LevelResult::Judge(level, record.play, tables.exGlobal, isFirst3Star);
    result.Write(model(), level, tables.exGlobal);
    isClaimedReward = true;
  }
  SetText("winlose_reward", "REWARD:");
  SetText("winlose_num_reward", std::to_string(result.reward));
  const int colourStars = isWin ? result.stars : 1;
  for (int i = 0; i < kTargets; ++i) {
    Show(StarPath(i), isWin);
    eng::SceneObject* star = Child(StarPath(i));
    if (auto* sprite = star ? star->GetComponent<eng::UISprite>() : nullptr)
      sprite->color = i < colourStars ? kStarYellow : kStarWhite;
  }
  // Green marks a met condition and red a missed one, for the player's own number: 12 kills of 10
  // needed reads "[54ee99]12[-]/10".
  const auto code = [](bool met) { return std::string(met ? "[54ee99]" : "[ff8878]"); };
  SetTarget(0, result.conditions[0], "KILLED:",
            code(result.conditions[0]) + std::to_string(record.killed) + "[-]/" +
                std::to_string(level.Star1Kill));
  SetTarget(1, result.conditions[1], "TIME:",
            code(result.conditions[1]) + std::to_string(record.usedSecs) + "s[-]/" +
                std::to_string(level.Star2Secs) + "s");
  // A negative headshot count marks a pistol-only level. There is nothing to count then, and the
  // empty text makes SetTarget hide the count label.
  if (level.Star3Headshots < 0)
    SetTarget(2, result.conditions[2], "USE PISTOL ONLY", "");
  else
    SetTarget(2, result.conditions[2], "HEADSHOTS:",
              code(result.conditions[2]) + std::to_string(record.play.headHitNum) + "[-]/" +
                  std::to_string(level.Star3Headshots));
  if (isFirst3Star && result.stars == 3 && isWin)
    ShowExtraReward("ALL STARS", tables.exGlobal.First3StarGold());
  // The price is cut to whole gold: a ratio of 1.5 on a price of 25 gives 37. The label shows the
  // same number that BtnStartEasyMode charges.
  easyModeGold = static_cast<int>(
      level.EasyModeCostRatio * (tables.prop.EasyMode() ? tables.prop.EasyMode()->NumCurrency : 0));
  SetText("winlose_easymode/winlose_cost_num", std::to_string(easyModeGold));
}

void UIWinLoseState::ClaimDailyEventReward() {
  // A loss pays nothing, yet the flag below is set for it too, so this block runs at most once.
  if (!isClaimedReward && isWin) {
    if (qJ::ILevelLoader* loader = Loader()) loader->ClearDailyEventLevel();
    Database::GXDailyEvent& daily = model().DailyEvent();
    // Read before ClaimReward, so the payout uses the reward as it stood when the level was won.
    const int num = daily.CurrentRewardNum();
    // Through the controller, so the change labels float over the counters.
    switch (daily.CurrentRewardType()) {
      case 0:
        controller().ChangeGold(num, {}, "DailyEvent");
        break;
      case 1:
        controller().ChangeCash(num, "DailyEvent");
        break;
      case 2:
        controller().ChangeEnergy(num, false);
        break;
      default:
        break;
    }
    daily.ClaimReward();
  }
  isClaimedReward = true;
}

void UIWinLoseState::ShowExtraReward(const char* caption, int gold) {
  // The flag tells the reveal to bring the badge back after HideForReveal has hidden it. No gold
  // is added here; this just displays the amount.
  isExtraReward = true;
  Show("gp_new_record", true);
  SetText("gp_new_record/icon_medal/lb_name", caption);
  SetText("gp_new_record/bg/lb_num", std::string("+").append(std::to_string(gold)));
}

void UIWinLoseState::HideForReveal() {
  for (const char* path :
       {kWinTitle, "winlose_lose_title", kTrainTitle, "winlose_lose_reseaon", "winlose_reward",
        "winlose_num_reward", "winlose_bucks_icon", "gp_new_record", "winlose_best_score",
        "winlose_energy", "winlose_energy_icon", "winlose_num_energy", "winlose_icon_hp_inc",
        "winlose_lb_max_hp"})
    Show(path, false);
  SetEasyMode(false);
  // Parks both titles at the left edge. Reveal reads this offset as the start of its flight, and
  // the anchors follow it because the constructor turned their runOnlyOnce off.
  for (const char* title : {kWinTitle, kTrainTitle}) {
    eng::SceneObject* object = Child(title);
    if (auto* anchor = object ? object->GetComponent<eng::UIAnchor>() : nullptr)
      anchor->relativeOffset.x = kTitleOffLeft;
  }
  for (int i = 0; i < kTargets; ++i) {
    Show(StarPath(i), false);
    Show(TargetPath(i), false);
  }
}

void UIWinLoseState::Play(std::string_view clip) const {
  if (auto* sound = Database::SoundManager::Instance()) sound->Play(clip);
}

void UIWinLoseState::Pop(const std::string& path) const {
  if (eng::SceneObject* object = Child(path))
    TweenHelper::AddPopTween(
        *object, eng::Vector3::One() * kPopFrom, kPopSeconds,
        TweenHelper::KitCurve(Database::GlobalConfig::Instance().windownOpenAnimationCurve));
}

eng::Routine UIWinLoseState::Reveal(bool train, int stars) {
  using qJ::WaitForRealSeconds;
  // Copied before the first wait, since a Reset during the waits may change isWin.
  const bool won = isWin;
  eng::World::Current()->GetTime().SetTimeScale(kSlowScale);
  Play(Database::SoundURI::fx_slow_time);
  // Waits in real time because the game's clock is slowed: at half speed, a wait in game time
  // would last twice as long.
  co_yield WaitForRealSeconds::Of(train ? kTrainSlowSeconds : kSlowSeconds);

  Show("winlose_edit_ui_back", true);
  // Normal speed returns before the paths split, so neither a loss nor a missing title leaves the
  // game slowed.
  eng::World::Current()->GetTime().SetTimeScale(1.0f);
  if (!won) {
    Show("winlose_lose_title", true);
    Play(Database::SoundURI::vx_female_lose);
    qJ::Handler::Instance().StartRoutineTask(RevealTargetRewardButtons(train, stars));
    co_return;
  }
  const char* path = train ? kTrainTitle : kWinTitle;
  Show(path, true);
  Play(Database::SoundURI::fx_new_round);
  Play(train ? Database::SoundURI::vx_training_complete : Database::SoundURI::vx_female_win);
  eng::SceneObject* title = Child(path);
  // Without a title there is no flight whose end could start the rest, so it is started directly.
  if (!title) {
    PlayWinParticles();
    qJ::Handler::Instance().StartRoutineTask(RevealTargetRewardButtons(train, stars));
    co_return;
  }
  // The title flies in from the left; the particles and the rest follow when it lands.
  auto* anchor = title->GetComponent<eng::UIAnchor>();
  // The tween may be left from an earlier use, which is why its callbacks are cleared and its
  // position is reset below.
  TweenAnchor& fly = title->GetOrAddComponent<TweenAnchor>();
  fly.anchor = anchor;
  fly.from = anchor ? anchor->relativeOffset : eng::Vector2{kTitleOffLeft, 0.0f};
  fly.to = train ? trainAnchorPos : titleWinAnchorPos;
  fly.duration = kTitleSeconds;
  fly.style = eng::UITweener::Style::Once;
  fly.animationCurve = TweenHelper::KitCurve(Database::GlobalConfig::Instance().winTitleTween);
  fly.onFinished.Clear();
  // The rows and buttons depend on this callback: if the flight never finishes, isRevealed stays
  // false and Continue does not appear.
  fly.onFinished.AddOnce([this, train, stars] {
    PlayWinParticles();
    qJ::Handler::Instance().StartRoutineTask(RevealTargetRewardButtons(train, stars));
  });
  fly.SetTweenFactor(0.0f);
  fly.ResetToBeginning();
  fly.PlayForward();
}

void UIWinLoseState::PlayWinParticles() {
  if (!gpParticle) return;
  // Switches on just the parent; the numbered children follow one by one. With a gap of 0.2
  // seconds, p0 would start at once and p2 after 0.4.
  gpParticle->SetActive(true);
  for (int i = 0; i < pNum; ++i) {
    eng::Handle<eng::SceneObject> particle =
        gpParticle->FindChild(std::string("p").append(std::to_string(i)));
    if (!particle) continue;
    // The delayed call holds a handle, not a raw pointer, and tests it again, because the particle
    // may be gone by the time the delay ends.
    qJ::Handler::Instance().ExecDelay(static_cast<float>(i) * kParticleGap, [particle] {
      if (particle) SetActiveAll(*particle.Get(), true);
    });
  }
}

void UIWinLoseState::CloseWinParticle() {
  if (!gpParticle) return;
  // The numbered children go off with all below them, while gpParticle itself stays on.
  for (int i = 0; i < pNum; ++i)
    if (eng::SceneObject* particle =
            gpParticle->FindChild(std::string("p").append(std::to_string(i))))
      SetActiveAll(*particle, false);
}

void UIWinLoseState::ShowAdmobFB() {
  // The counterpart of the ad at the end of the reveal: that one shows when the next ad is not of
  // this kind, this one on leaving when it is. isShowCrossAd keeps a second ad from following the
  // first.
  if (qJ::BrumblePlatform::IsNextAdmobFB() && !isShowCrossAd) qJ::BrumblePlatform::ShowAds(false);
}

eng::Routine UIWinLoseState::RevealTargetRewardButtons(bool train, int stars) {
  using qJ::WaitForRealSeconds;
  // Taken before the first wait, so all later steps follow the same outcome. The order is stars or
  // reason, target rows, reward, badge, then buttons.
  const bool won = isWin;
  const bool daily = IsDailyEvent();
  co_yield WaitForRealSeconds::Of(0.5f);
  if (isShowFeatureView) qJ::BrumblePlatform::ShowFeatureviewRect(qJ::BrumblePlatform::LAND_TOP);
  // The daily event judges no conditions, so a win there earns all three stars.
  if (daily) stars = 3;
  if (won && !train) {
    // All stars appear white first, then turn one at a time. With 2 stars the first two pop and go
    // yellow, and the third stays white.
    for (int i = 0; i < kTargets; ++i) {
      Show(StarPath(i), true);
      if (auto* sprite = ComponentAt<eng::UISprite>(Child(StarPath(i)))) sprite->color = kStarWhite;
    }
    for (int i = 0; i < kTargets; ++i) {
      co_yield WaitForRealSeconds::Of(0.4f);
      if (i < stars) {
        Pop(StarPath(i));
        Play(Database::SoundURI::fx_ui_star);
      }
      if (auto* sprite = ComponentAt<eng::UISprite>(Child(StarPath(i))))
        sprite->color = i < stars ? kStarYellow : kStarWhite;
    }
    co_yield WaitForRealSeconds::Of(0.1f);
  } else {
    // The same label holds the failure text after a loss and the score after a training, so both
    // cases share this step.
    Show("winlose_lose_reseaon", true);
    co_yield WaitForRealSeconds::Of(0.3f);
    if (train) {
      Show("winlose_best_score", true);
      co_yield WaitForRealSeconds::Of(0.3f);
    }
  }
  if (!daily) {
    for (int i = 0; i < kTargets; ++i) {
      Show(TargetPath(i), true);
      Show(TargetPath(i) + "/winlose_target_ok", false);
      // Showing the whole row also switched on its count label. A pistol-only third row has no
      // count, so it is hidden again; in a training each row has one.
      const bool counted = !(i == 2 && !train && LevelOf() && LevelOf()->Star3Headshots < 0);
      Show(TargetPath(i) + "/winlose_target_count", counted);
    }
    co_yield WaitForRealSeconds::Of(0.35f);
    int tick = 1;  // rises with each fulfilled row only
    for (int i = 0; i < kTargets; ++i) {
      // The mark appears on missed rows too; the colour from SetTarget tells them apart, and just
      // fulfilled rows make a sound. With rows 1 and 3 met, tick sounds 1 and 2 play.
      Show(TargetPath(i) + "/winlose_target_ok", true);
      Pop(TargetPath(i) + "/winlose_target_ok");
      if (train || result.conditions[i]) Play(Database::SoundURI::TickSound(tick++));
      co_yield WaitForRealSeconds::Of(i < kTargets - 1 ? 0.35f : 0.2f);
    }
    Show("winlose_reward", true);
    Show("winlose_num_reward", true);
    if (train)
      for (const char* path : {"winlose_lb_max_hp", "winlose_icon_hp_inc", "winlose_energy_icon",
                               "winlose_num_energy", "winlose_energy"})
        Show(path, true);
    Show("winlose_bucks_icon", !train);
    co_yield WaitForRealSeconds::Of(0.2f);
  } else if (won) {
    ShowDailyPrize();
  }
  // HideForReveal hid the badge but left isExtraReward set, so this still knows to show it.
  if (isExtraReward) {
    co_yield WaitForRealSeconds::Of(0.3f);
    Play(Database::SoundURI::fx_get_gold);
    Show("gp_new_record", true);
    co_yield WaitForRealSeconds::Of(0.8f);
  }
  // From here on Reset no longer hides the buttons, so leaving for another screen and returning
  // finds them in place.
  isRevealed = true;
  Show("winlose_continue", true);
  // A lost daily event can be restarted but has no easy mode, the same choice that Reset makes for
  // later entries.
  if (!won && !train) {
    Show("winlose_restart", true);
    SetEasyMode(!daily);
  }
  if (isGoRate) qJ::Handler::Instance().StartRoutineTask(Rate());
  isShowCrossAd = false;
  if (isShowAd && !qJ::BrumblePlatform::IsNextAdmobFB()) {
    // Noted so that ShowAdmobFB does not show another ad when the player leaves.
    isShowCrossAd = true;
    qJ::BrumblePlatform::ShowAds(false);
  }
}

void UIWinLoseState::ShowDailyPrize() {
  eng::SceneObject* prize = Child(kDailyRewards);
  if (!prize) return;
  const Database::GXDailyEvent& daily = model().DailyEvent();
  SetActiveAll(*prize, true);
  const int type = daily.CurrentRewardType();
  // Types other than 1 and 2 show the gold icon.
  const char* shown = type == 1   ? "spinreward_reward_bucks"
                      : type == 2 ? "spinreward_reward_energy"
                                  : "spinreward_reward_gold";
  // One side is made a std::string so that the texts are compared; two char pointers would compare
  // addresses.
  for (const char* icon :
       {"spinreward_reward_bucks", "spinreward_reward_energy", "spinreward_reward_gold"})
    if (eng::SceneObject* o = prize->FindChild(icon)) SetActiveAll(*o, icon == std::string(shown));
  if (auto* label = ComponentAt<eng::UILabel>(prize->FindChild("lb_reward_num")))
    label->SetText(std::string("x").append(std::to_string(daily.CurrentRewardNum())));
  Play(Database::SoundURI::fx_get_gold);
}

eng::Routine UIWinLoseState::Rate() {
  // Yields once before the first request, so the move is not asked for in the same step that
  // showed the buttons.
  co_yield nullptr;
  // A refused move (the manager busy) is asked again, but not for ever: a dialog that can never
  // open must not keep a routine asking for the rest of the level.
  auto& manager = qJ::PlayingUIManager::Instance();
  for (int attempt = 0; attempt < kRateAttempts; ++attempt) {
    // Next gives no result that is used here, so success is noticed by the key at the start of the
    // following pass.
    if (manager.CurrentStateKey() == qJ::PlayingUIManager::UI_RATE) co_return;
    manager.Next(qJ::PlayingUIManager::UI_RATE);
    co_yield qJ::WaitForRealSeconds::Of(0.1f);
  }
}

void UIWinLoseState::DecideFirstEntry(int savedStar) {
  isFirstWin = false;
  isFirst = false;
  const Database::PMConfig::LevelBean* level = LevelOf();
  // The rating prompt belongs to the first win of level 1. The ad and the feature view are its
  // opposite, so they do not compete with the dialog. These flags are set before the early return
  // because losses and repeat wins need them too.
  isGoRate = level && level->Order == 1 && isWin && savedStar <= 0;
  isShowAd = !isGoRate;
  isShowFeatureView = !isGoRate;
  if (!level || !isWin || savedStar > 0) return;
  const std::string order = std::to_string(level->Order);
  // Both -1 and 0 count as not yet won, but -1 logs two events and 0 just the second. With 2 saved
  // stars the method has already returned.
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
  Show("winlose_restart", !isWin && !IsTraining());  // a training is not replayed from here
}

void UIWinLoseState::SetEasyMode(bool visible) {
  Show("winlose_easymode", visible);
  Show("lb_easymode_desc", visible);
  // The description is left as it was when hidden, since nobody sees it.
  if (!visible) return;
  const auto& config = Database::GlobalConfig::Instance();
  // The config holds fractions: 0.25 reads as 25%. Rounding keeps a product just below a whole
  // number from losing one percent.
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
  // An empty count hides its label, which is how the pistol-only row is drawn.
  Show(row + "/winlose_target_count", !count.empty());
  eng::SceneObject* tick = Child(row + "/winlose_target_ok");
  if (auto* sprite = tick ? tick->GetComponent<eng::UISprite>() : nullptr)
    sprite->color =
        fulfilled ? eng::Color{0.33f, 0.93f, 0.6f, 1.0f} : eng::Color{1.0f, 0.53f, 0.47f, 1.0f};
}

void UIWinLoseState::BtnContinue() {
  // One lock serves all three buttons, so a second tap cannot start another scene change while the
  // first is under way.
  if (lockRestart2Easymode2Continue) return;
  CloseWinParticle();
  ShowAdmobFB();
  // Held only when the exit sets off: one refused while a bullet-camera shot flies leaves
  // Continue working.
  lockRestart2Easymode2Continue = qJ::GameLoop::Instance().Exit();
}

void UIWinLoseState::BtnRestart() {
  if (lockRestart2Easymode2Continue) return;
  lockRestart2Easymode2Continue = true;
  ShowAdmobFB();
  qJ::GameLoop::Instance().Retry();
}

void UIWinLoseState::BtnStartEasyMode() {
  if (lockRestart2Easymode2Continue) return;
  lockRestart2Easymode2Continue = true;
  const Database::PMConfig::LevelBean* level = LevelOf();
  // The level is tested first, so nothing is charged without one. The negative amount takes the
  // gold, and a refused charge stops the replay.
  if (!level || !controller().ChangeGold(-easyModeGold, {}, "EasyMode")) return;
  ShowAdmobFB();
  const int levelId = level->LevelID;
  const int paid = easyModeGold;
  // Captures the id and the price by value, because the fade may run this later; it then needs
  // neither this screen nor the level's table row.
  const auto replay = [levelId, paid] {
    auto param = std::make_shared<MySceneParm>(levelId, true);
    param->chargedGold = paid;  // handed back if the level cannot be built
    SceneManager::Instance().SetSceneParam(SceneName::Play, param);
    SceneSwitcher::Instance().EnterScene(SceneName::Play);
  };
  // With no transition manager the scene changes at once, without a fade.
  if (qJ::TransitionManager* fade = qJ::TransitionManager::Instance())
    fade->Transition(replay, true);
  else
    replay();
}

}  // namespace mv::ui
