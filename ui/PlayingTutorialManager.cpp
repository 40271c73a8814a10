/*
 * Runs the in-level tutorial as a small state machine over table rows. TriggerTutor looks up the
 * row for the level's order and `step` and hands it to SetTutorStep, which shows and blinks
 * controls, arms the timer and loads the awaited signals. The timer or a matching Signal then
 * leads to MoveNextStep, which clears the step, advances the counter and starts the next row. Hide
 * clears the screen but keeps the counter, so a later entry of the right screen resumes the step.
 * Controls must be in `widgets` before a step can show or blink them.
 */
#include "ui/PlayingTutorialManager.h"

#include <algorithm>

#include "data/model/GXHudPosition.h"
#include "data/model/GXModel.h"
#include "data/tables/Level.h"
#include "data/tables/LevelBean.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "framework/routine/Handler.h"
#include "framework/scene/SceneManager.h"
#include "level/LevelLoader.h"
#include "level/PlayingUIManager.h"
#include "platform/analytics/SkarrowLogger.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "player/input/FingerMove.h"
#include "ui/AbsBrumbleGameUIState.h"
#include "ui/HudWidget.h"
#include "ui/UIPauseState.h"
#include "ui/UIPlayingState.h"
#include "ui/UIStretch.h"

namespace mv::ui {

using Database::GXHudPosition;
using Database::PMConfig::PlayingTutorBean;

namespace {

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  // Text of blanks alone has no first character to keep and becomes empty. Otherwise the +1 turns
  // the last index into a length: for "  ab " first is 2, last is 3, and two characters are kept.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The names of a list, each trimmed of surrounding spaces, empty ones left out.
std::vector<std::string> Split(const std::string& list, char separator) {
  std::vector<std::string> out;
  std::size_t from = 0;
  // `from` may equal the size, which lets an empty list or a trailing separator end normally with
  // an empty piece that is dropped. For "a,b" the pieces start at 0 and 2, then `from` becomes 4
  // and the loop stops.
  while (from <= list.size()) {
    std::size_t to = list.find(separator, from);
    if (to == std::string::npos) to = list.size();
    if (std::string name = Trim(list.substr(from, to - from)); !name.empty())
      out.push_back(std::move(name));
    from = to + 1;
  }
  return out;
}

void SetActiveAll(const eng::Handle<eng::SceneObject>& object, bool active) {
  if (object) AbsBrumbleGameUIState::SetActiveAll(*object, active);
}

// Changes only the object's own flag, whereas SetActiveAll above switches everything below it too.
// SetTutorStep relies on the difference.
void SetActive(const eng::Handle<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

bool ActiveSelf(const eng::Handle<eng::SceneObject>& object) {
  return object && object->ActiveSelf();
}

Database::GXModel* Model() {
  Database::GXController* controller = Database::GXController::Existing();
  return controller ? controller->model.get() : nullptr;
}

int StarsOf(const Database::PMConfig::LevelBean& level) {
  // Order counts from 1 and the star list from 0, so order 6 reads index 5. Without a model the
  // level counts as having no stars, that is, not yet won.
  const Database::GXModel* model = Model();
  return model ? model->GetStarOfLevel(level.Order - 1) : 0;
}

eng::Handle<eng::SceneObject> Child(eng::SceneObject* root, const char* path) {
  return eng::Handle<eng::SceneObject>(root ? root->FindChild(path) : nullptr);
}

}  // namespace

eng::PageContract PlayingTutorialManager::Contract() {
  eng::PageContract c(kPage);
  c.Require<eng::UIPanel>("").Require<eng::UILabel>(kDialogue);
  c.Require<qJ::FingerMove>(kFinger).Require<eng::UIAnchor>(kFinger).Require<eng::UISprite>(
      kFinger);
  for (const char* button : {kPauseCopyButton, kCustomizeCopyButton})
    c.Require<eng::UIBoxCollider>(button).Require<eng::UISprite>(button);
  // The black backdrop swallows the taps meant for what it covers.
  c.Require<eng::UISprite>(kBgBlack).Require<eng::UIBoxCollider>(kBgBlack);
  c.Require<eng::UISprite>(kBgRotate).Require<eng::UISprite>(kBgMove);
  // The anchor sits on the outer object, which ShowArrow moves; the picture is in its child
  // "arrow".
  for (const char* arrow : {kArrowGrenade, kArrowSwitchGun})
    c.Require<eng::UIAnchor>(arrow).Require<eng::UISprite>(std::string(arrow) + "/arrow");
  return c;
}

void PlayingTutorialManager::OnCreate() {
  qJ::SingletonBehaviour<PlayingTutorialManager>::OnCreate();
  eng::SceneObject* root = Owner().FindChild(kPanel);
  // Without the panel the handles stay empty and the button copies unbound. The rest of the class
  // tests each handle before use, so the tutorial then runs without its own visuals.
  if (!root) {
    eng::Log::Error(kPage, ": no tutorial panel '", kPanel, "' below '", Owner().Name(), "'");
    return;
  }
  panel = eng::Handle<eng::SceneObject>(root);
  if (eng::SceneObject* hint = root->FindChild(kFinger))
    finger = eng::Handle<qJ::FingerMove>(hint->GetComponent<qJ::FingerMove>());
  if (eng::SceneObject* text = root->FindChild(kDialogue))
    lbDialogue = eng::Handle<eng::UILabel>(text->GetComponent<eng::UILabel>());
  btnPause = Child(root, kPauseCopy);
  btnCustomizeHud = Child(root, kCustomizeCopy);
  bgBlack = Child(root, kBgBlack);
  bgRotate = Child(root, kBgRotate);
  bgMove = Child(root, kBgMove);
  // Keyed like `widgets`, so one layout key finds both a control and its arrow. Controls without
  // an entry here blink without an arrow.
  blinkArrows[GXHudPosition::KEY_POS_GRENADE] = Child(root, kArrowGrenade);
  blinkArrows[GXHudPosition::KEY_POS_SWITCH_GUN] = Child(root, kArrowSwitchGun);

  // The copies do what the buttons they stand over do, then move the step on.
  qJ::SceneObjectHelper::AddButtonScriptInChild(*root, kPauseCopyButton, [this] {
    // The pause is asked for first because Signal can start the next step before it returns.
    if (UIPlayingState* hud = PlayingState()) hud->BtnPause();
    Signal("btn_pause");
  });
  // The layout step moves on only once the editor opens: a tap that the screens refuse (the
  // pause screen still coming in) would leave the next step waiting in the editor that never
  // came, with the game stopped.
  qJ::SceneObjectHelper::AddButtonScriptInChild(*root, kCustomizeCopyButton, [this] {
    auto* screens = qJ::PlayingUIManager::Existing();
    auto* pause =
        screens ? screens->GetState<UIPauseState>(qJ::PlayingUIManager::UI_PAUSE) : nullptr;
    if (pause && pause->BtnCustomizeHud()) Signal("btn_customize_hud");
  });
}

// ---------------------------------------------------------------- lookups

const Database::PMConfig::LevelBean* PlayingTutorialManager::Level() {
  qJ::LevelLoader* loader = qJ::LevelLoader::Existing();
  return loader ? loader->LevelBean() : nullptr;
}

const Database::PMConfig::PlayingTutor& PlayingTutorialManager::Steps() const {
  return steps ? *steps : Database::PMConfig::PMConfigReader::Instance().playingTutor;
}

const PlayingTutorBean* PlayingTutorialManager::Row(int levelOrder, int number) const {
  return Steps().GetTutorBean(levelOrder, number);
}

UIPlayingState* PlayingTutorialManager::PlayingState() {
  qJ::PlayingUIManager* screens = qJ::PlayingUIManager::Existing();
  return screens ? screens->GetState<UIPlayingState>(qJ::PlayingUIManager::UI_PLAYING) : nullptr;
}

HudWidget* PlayingTutorialManager::Widget(const std::string& name) const {
  // Takes the table's short name, so "AIM" looks up "KEY_POS_AIM". BlinkControl and
  // StopBlinkControl take the full key instead.
  auto found = widgets.find(kControlPrefix + name);
  return found == widgets.end() ? nullptr : found->second.Get();
}

void PlayingTutorialManager::AddWidget(HudWidget& widget) {
  // A second control with the same key replaces the first.
  widgets[widget.key] = eng::Handle<HudWidget>(&widget);
}

bool PlayingTutorialManager::HasTutorial() const {
  const Database::PMConfig::LevelBean* level = Level();
  // Step numbers start at 0, so a row 0 is enough to show that the level has a tutorial.
  return level && StarsOf(*level) <= 0 && Row(level->Order, 0);
}

// ---------------------------------------------------------------- the screens' questions

bool PlayingTutorialManager::TriggerTutor() {
  const Database::PMConfig::LevelBean* level = Level();
  if (level && level->LevelID == Database::PMConfig::Level::DailyEventLevelID) return false;
  // This case comes before the table lookup, so an unwon level 6 or 7 reports true from the blink
  // alone; no step starts and `isTutoring` is not touched.
  if (level &&
      std::ranges::find(kSwitchBlinkLevels, level->Order) != std::end(kSwitchBlinkLevels) &&
      StarsOf(*level) <= 0) {
    BlinkSwitchGun();
    return true;
  }
  if (level && HasTutorial() && qJ::BrumblePlatform::isOpenPlayingTutor() &&
      SceneManager::Instance().IsPlayingScene()) {
    const PlayingTutorBean* row = Row(level->Order, step);
    qJ::PlayingUIManager* screens = qJ::PlayingUIManager::Existing();
    if (row && screens && row->Panel == screens->CurrentStateKey()) {
      if (row->Level >= kFreeTrainingRows) {
        // The training levels' tutorial shows once for the saved game, whichever is played.
        Database::GXModel* model = Model();
        // The flag is tested only here, on screen entry. Setting it before the first step shows
        // therefore does not stop the following training steps, which MoveNextStep starts
        // directly.
        if (!model || model->OneShot().IsShowFreeTrainHPTutor()) return false;
        model->OneShot().SetIsShowFreeTrainHPTutor(true);
      }
      SetTutorStep(row);
      return true;
    }
  }
  // Reached, for example, when the current step belongs to another panel. Its visuals go, but
  // `step` stays, so entering the right screen later shows it again.
  Hide();
  return false;
}

void PlayingTutorialManager::Hide() {
  // A new number makes every step timer still pending stale.
  ++showing_;
  SetActiveAll(panel, false);
  isTutoring = false;
  waitSignal.clear();
  // Iterates over a copy because StopBlinkControl erases the key from `blinking_`, which would
  // invalidate the loop's iterator and the key reference.
  for (const std::string& key : std::set<std::string>(blinking_)) StopBlinkControl(key);
}

void PlayingTutorialManager::SetUIRunOutTutor() {
  const Database::PMConfig::LevelBean* level = Level();
  if (!level || !HasTutorial() || !qJ::BrumblePlatform::isOpenPlayingTutor()) return;
  // Borrows only the row's set of visible controls: no timer, signal or dialogue is set up and
  // `isTutoring` stays as it was. The pause copy and the backdrop go off afterwards because the
  // row may have switched them on.
  if (const PlayingTutorBean* row = Steps().GetShowingButton(level->Order)) ShowTutorWidgets(*row);
  SetActiveAll(btnPause, false);
  SetActiveAll(bgBlack, false);
}

void PlayingTutorialManager::BlinkSwitchGun() {
  if (!Widget("SWITCH_GUN")) return;
  BlinkControl(GXHudPosition::KEY_POS_SWITCH_GUN);
  // The delayed call holds a handle and tests it, since the manager may be gone when the five
  // seconds are over.
  qJ::Handler::Instance().ExecDelay(
      kSwitchBlinkSeconds, [self = eng::Handle<PlayingTutorialManager>(this)] {
        if (PlayingTutorialManager* manager = self.Get())
          manager->StopBlinkControl(GXHudPosition::KEY_POS_SWITCH_GUN);
      });
}

void PlayingTutorialManager::BlinkControl(const std::string& key) {
  auto found = widgets.find(key);
  // A control that is missing or already gone is not recorded, so `blinking_` holds only keys
  // whose blinking really was started here.
  if (found == widgets.end() || !found->second) return;
  found->second->Blink();
  blinking_.insert(key);
}

void PlayingTutorialManager::StopBlinkControl(const std::string& key) {
  // Erasing doubles as the test: zero removed means this tutorial did not start the blinking, so
  // the control is left alone. The key is dropped even if its control has since gone.
  if (!blinking_.erase(key)) return;
  if (auto found = widgets.find(key); found != widgets.end() && found->second)
    found->second->StopBlink();
}

// ---------------------------------------------------------------- steps

void PlayingTutorialManager::SetTutorStep(const PlayingTutorBean* row) {
  if (!row) return;
  // Must come before the timer below is armed, as that timer copies the new number; timers of
  // earlier showings stop matching at the same moment.
  ++showing_;
  if (row->Level >= kFreeTrainingRows || row->Level == kLeftLookLevel) {
    if (qJ::FingerMove* hint = finger.Get()) hint->SetLeftRotate();
    if (row->Level == kLeftLookLevel) BlinkSwitchGun();
  }
  qJ::SkarrowLogger::Instance().Tutorial_start(std::to_string(row->Step));
  // Only the panel's own flag goes on. Hide switched off everything below it, so parts this step
  // does not ask for stay hidden.
  SetActive(panel, true);
  isTutoring = true;
  SetActive(bgRotate, false);
  SetActive(bgMove, false);
  ShowTutorWidgets(*row);
  BlinkTutorWidgets(*row);
  // With zero or less there is no timer and the step lasts until a signal or a hide. As an
  // example, a timer armed at showing 4 does nothing if a signal has since raised the number to 5.
  if (row->AutoNextStepSec > 0)
    qJ::Handler::Instance().ExecDelay(
        static_cast<float>(row->AutoNextStepSec),
        [self = eng::Handle<PlayingTutorialManager>(this), armed = showing_] {
          if (PlayingTutorialManager* manager = self.Get(); manager && manager->showing_ == armed)
            manager->MoveNextStep();
        });
  // Replaces the previous step's list. "a|b" gives two names, either of which ends the step; an
  // empty cell gives none, leaving only the timer.
  waitSignal = Split(row->WaitNextSignal, '|');
  if (row->Action == kFingerRotate) {
    if (qJ::FingerMove* hint = finger.Get()) hint->SetRotate();
    SetActive(bgMove, true);
  } else if (row->Action == kFingerJoystick) {
    if (qJ::FingerMove* hint = finger.Get()) hint->SetMove();
    SetActive(bgRotate, true);
  }
  const std::string dialogue = Trim(row->Dialogue);
  // The word "0" leaves the dialogue box as it is, which is closed after Hide or
  // ClearCurrentTutor. An empty cell is not "0" and still opens the box, with empty text.
  if (dialogue == kNoDialogue) return;
  if (eng::UILabel* label = lbDialogue.Get()) {
    if (eng::SceneObject* box = label->Owner().Parent())
      AbsBrumbleGameUIState::SetActiveAll(*box, true);
    label->SetText(dialogue);
  }
}

void PlayingTutorialManager::ShowTutorWidgets(const PlayingTutorBean& row) {
  SetActiveAll(btnPause, false);
  // Starts from a blank HUD, so a control is brought back by the loop below only if the row lists
  // it.
  for (auto& [key, widget] : widgets)
    if (widget) widget->Hide();
  // The four reserved words are tried before control names, and a name that matches neither is
  // ignored. "pause,SWITCH_GUN", for instance, shows the pause copy and the weapon switch.
  for (const std::string& name : Split(row.Button, ',')) {
    if (name == kShowHudPause) {
      SetActiveAll(playingPause, true);
    } else if (name == kShowPauseCopy) {
      SetActiveAll(btnPause, true);
    } else if (name == kShowBgBlack) {
      SetActiveAll(bgBlack, true);
    } else if (name == kShowCustomizeCopy) {
      SetActiveAll(btnCustomizeHud, true);
    } else if (HudWidget* widget = Widget(name)) {
      widget->Show();
    }
  }
  UIPlayingState* hud = PlayingState();
  if (hud) hud->UpdateStandOrCrouch();
  // Comes after the row's list and the stance update, so listing AIM in the row does not keep it
  // visible past this point.
  if (HudWidget* aim = Widget("AIM")) aim->Hide();
  if (hud) hud->UpdateProps();
}

void PlayingTutorialManager::BlinkTutorWidgets(const PlayingTutorBean& row) {
  for (const std::string& name : Split(row.BlinkButton, ',')) {
    HudWidget* widget = Widget(name);
    // A control that is not registered gets neither blinking nor an arrow.
    if (!widget) continue;
    BlinkControl(kControlPrefix + name);
    ShowArrow(kControlPrefix + name, *widget);
  }
}

void PlayingTutorialManager::ShowArrow(const std::string& key, HudWidget& widget) {
  auto found = blinkArrows.find(key);
  if (found == blinkArrows.end() || !found->second) return;
  eng::SceneObject& arrow = *found->second;
  // Beside its control wherever the player's layout put it.
  if (auto* place = arrow.GetComponent<eng::UIAnchor>()) {
    // The arrow is placed before it is switched on, so it does not first appear at its old
    // position.
    place->relativeOffset = widget.CurrentAnchorOffset();
    place->Apply();
  }
  AbsBrumbleGameUIState::SetActiveAll(arrow, true);
}

void PlayingTutorialManager::StopBlink(const PlayingTutorBean* row) {
  if (!row) return;
  for (const std::string& name : Split(row->BlinkButton, ',')) {
    // Undoes BlinkTutorWidgets name by name, but without requiring the control to exist, so an
    // arrow is switched off even when its control has gone.
    StopBlinkControl(kControlPrefix + name);
    auto arrow = blinkArrows.find(kControlPrefix + name);
    if (arrow != blinkArrows.end()) SetActiveAll(arrow->second, false);
  }
}

void PlayingTutorialManager::ClearCurrentTutor() {
  // Ends one step without ending the tutorial: unlike Hide it leaves the panel active and
  // `showing_` unchanged. It needs `step` to still name the step being ended, because the blinking
  // controls are read from that row.
  isTutoring = false;
  waitSignal.clear();
  SetActive(bgRotate, false);
  SetActive(bgMove, false);
  if (qJ::FingerMove* hint = finger.Get()) hint->Hide();
  // The label's parent is the dialogue box, so switching the parent's tree off removes the
  // background together with the text.
  if (eng::UILabel* label = lbDialogue.Get(); label && label->Owner().ActiveSelf())
    if (eng::SceneObject* box = label->Owner().Parent())
      AbsBrumbleGameUIState::SetActiveAll(*box, false);
  for (const auto* part : {&btnCustomizeHud, &btnPause, &bgBlack})
    if (ActiveSelf(*part)) SetActiveAll(*part, false);
  const Database::PMConfig::LevelBean* level = Level();
  StopBlink(level ? Row(level->Order, step) : nullptr);
}

void PlayingTutorialManager::MoveNextStep() {
  ClearCurrentTutor();
  const Database::PMConfig::LevelBean* level = Level();
  // Without a level the step has been cleared but the counter does not advance.
  if (!level) return;
  if (const PlayingTutorBean* row = Row(level->Order, step))
    qJ::SkarrowLogger::Instance().Tutorial_Complete(std::to_string(row->Step));
  // Advances only after the clearing and the completion log, which both look up the finished row
  // by the old number. If a next row exists, SetTutorStep renews `showing_`; otherwise the else
  // branch does, so a timer of the last step cannot fire a further move.
  ++step;
  // The next step starts at once, whichever screen it names; its screen only gates the checks
  // of later screen entries. Without a next row the tutorial has ended.
  if (const PlayingTutorBean* next = Row(level->Order, step))
    SetTutorStep(next);
  else
    ++showing_;
}

void PlayingTutorialManager::Signal(std::string_view name) {
  if (name.empty() || !isTutoring) return;
  // The name is compared with the current list once, so one signal moves the tutorial by at most
  // one step, even if the next step awaits the same name.
  if (std::ranges::find(waitSignal, name) != waitSignal.end()) MoveNextStep();
}

}  // namespace mv::ui
