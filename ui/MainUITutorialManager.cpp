/*
 * Runs the menu tutorial from the step saved in the model. TriggerTutor looks that step up in the
 * tutorial table and, when its row names the current menu screen, SetTutor lays out the overlay
 * and arms the step; otherwise the overlay is hidden. A tap on a button copy or on the full-screen
 * tap area uses up the armed step, moves the saved step on and may call TriggerTutor again. A
 * press counts only while armedStep_ equals the saved step, so both have to move together.
 */
#include "ui/MainUITutorialManager.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "data/model/GXModel.h"
#include "data/model/ModelClock.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGeometry.h"
#include "framework/routine/Handler.h"
#include "framework/scene/SceneManager.h"
#include "platform/analytics/SkarrowLogger.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "ui/AbsBrumbleGameUIState.h"
#include "ui/MainUIManager.h"
#include "ui/MenuTutorOperations.h"

namespace mv::ui {
namespace {

using B = MainUITutorialManager::BtnType;
using Database::PMConfig::TutorialBean;

Database::GXModel& Model() { return *Database::GXController::Instance().model; }

// Strips spaces and tabs at both ends; text with nothing else in it comes back empty.
std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return std::string(s.substr(first, last - first + 1));
}

std::string Lower(std::string s) {
  // The lambda takes unsigned char because tolower is undefined for negative char values.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// An empty handle is skipped, so an overlay part that was not found needs no test at the call.
void Show(eng::Handle<eng::SceneObject>& object, bool active) {
  if (object) AbsBrumbleGameUIState::SetActiveAll(*object, active);
}

// Turns the world clock's UTC seconds into ticks. The part below one tick is floored away before
// the epoch offset is added.
std::int64_t DeviceUtcTicks() {
  const double utc = eng::World::Current()->Clock().UtcNow();
  return Database::ModelClock::kEpochTicks +
         static_cast<std::int64_t>(
             std::floor(utc * static_cast<double>(Database::ModelClock::kTicksPerSecond)));
}

// Without a slash, find gives npos and the whole path is returned.
// "weapon_skin_item2/weapon_skin_back" gives "weapon_skin_item2".
std::string FirstSegment(std::string_view path) {
  return std::string(path.substr(0, path.find('/')));
}

}  // namespace

// The full path leads to the object that gets the button script, while its first segment names the
// group that is shown, hidden and moved. Where triggerNext is false, a press still moves the saved
// step on, but Press does not ask for the next step itself.
const std::array<MainUITutorialManager::Copy, 14>& MainUITutorialManager::Copies() {
  static const std::array<Copy, 14> copies{{
      {"btn_gems_topbar_backpanel/gems_topbar_backbutton", B::Back, true},
      {"btn_levelmode_gun_upgrade/levelmode_green", B::Normal, true},
      {"btn_levelmode_mission_play/levelmode_yellow", B::None, false},
      {"btn_loadingstart_start_startpanel/loadingstart_start_startbutton", B::Normal, true},
      {"btn_main_battlepanel/main_battlebutton", B::Normal, true},
      {"btn_main_skinpanel/main_skinbutton", B::Normal, true},
      {"btn_main_upgradepanel/main_upgradebutton", B::Normal, true},
      {"btn_upgrade_bucks_buy/upgrade_buy_back", B::Normal, true},
      {"btn_upgrade_damge/upgrade_damage_back/upgrade_item_back", B::Normal, true},
      {"btn_weapon_bucksgems_buy/weapon_buy_back", B::Normal, true},
      {"btn_weapon_equiped_button/weapon_equip_back", B::Normal, true},
      {"btn_weapon_upgrade_buttons/weapon_upgrade", B::Normal, true},
      {"weapon_skin_item2/weapon_skin_back", B::Normal, true},
      {"store_free_training_button/store_green", B::Normal, true},
  }};
  return copies;
}

bool MainUITutorialManager::IsTutoring() {
  const MainUITutorialManager* manager = Instance();
  return manager && manager->isTutoring;
}

void MainUITutorialManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  Build();
}

// Until the root is found, built_ stays false and the handles stay empty, which is why
// TriggerTutor and Hide call this again. Everything after that runs once, so the costs written
// into the labels are those read at that moment.
void MainUITutorialManager::Build() {
  if (built_) return;
  eng::SceneObject* root = Owner().FindChild(kPanelPath);
  if (!root) return;  // the overlay's children come with the object: try again on first use
  built_ = true;
  panel = eng::Handle<eng::SceneObject>(root);
  auto find = [root](const char* path) {
    return eng::Handle<eng::SceneObject>(root->FindChild(path));
  };
  // Gives an empty handle both for a missing object and for an object without a label, so each use
  // tests it first.
  auto label = [root](const std::string& path) {
    eng::SceneObject* o = root->FindChild(path);
    return eng::Handle<eng::UILabel>(o ? o->GetComponent<eng::UILabel>() : nullptr);
  };
  bg = find("bg");
  bgClickToNext = find("bg_click_to_next");
  girlLeft = find("girl_left");
  girlRight = find("girl_right");
  gpDialogueTop = find("dialogue_top");
  gpDialogueBottom = find("dialogue_bottom");
  lbDialoguetTop = label("dialogue_top/lb_text");
  lbDialogueBottom = label("dialogue_bottom/lb_text");
  lbTrainHPCost = label("store_max_hp/store_bucksgems_buy/store_num");
  if (lbTrainHPCost) lbTrainHPCost->SetText(std::to_string(Model().GetCostTrainHP()));

  if (bgClickToNext) {
    auto* button = dynamic_cast<eng::UIButton*>(qJ::SceneObjectHelper::AddButtonScript(
        *bgClickToNext, [this] { PressClickToNext(); }, B::None));
    if (button) {
      // An invisible full-screen tap area: every state keeps it clear.
      const eng::Color clear{1.0f, 1.0f, 1.0f, 1.0f / 255.0f};
      button->SetDefaultColor(clear);
      button->hover = button->pressed = button->disabledColor = clear;
    }
  }
  for (const Copy& copy : Copies()) {
    eng::Component* button = InitButton(copy);
    // Only the back copy's collider is kept, for FitBackCollider to resize on each step.
    if (button && std::string_view(copy.path).starts_with(kBackCopy))
      backCollider =
          eng::Handle<eng::UIBoxCollider>(button->Owner().GetComponent<eng::UIBoxCollider>());
  }

  const auto& tables = Database::PMConfig::PMConfigReader::Instance();
  if (auto cash = label("btn_upgrade_bucks_buy/upgrade_bucks_num")) {
    const auto* row =
        tables.upgrade.GetBean(std::string(Database::PMConfig::Weapon::kDefaultMachineGun),
                               Database::PMConfig::GunComponentType::Damage, 2);
    // A cost of 0 shows the free text, a cost of 250 shows "250", and a missing row leaves the
    // layout's text alone.
    if (row) cash->SetText(row->NumCash == 0 ? "FREE TO UPGRADE" : std::to_string(row->NumCash));
  }
  if (auto gold = label("btn_weapon_bucksgems_buy/weapon_bucks_num")) {
    const auto* weapon =
        tables.weapon.GetWeapon(std::string(Database::PMConfig::Weapon::kDefaultMachineGun));
    if (weapon) gold->SetText(weapon->NumGold == 0 ? "FREE" : std::to_string(weapon->NumGold));
  }
  // These groups share the map with the button copies, so SetTutor, HideAll and Follow treat them
  // alike. A group that is not found gets no entry.
  for (const char* key : kDisplayOnly)
    if (eng::SceneObject* group = root->FindChild(key))
      buttons[key] = eng::Handle<eng::SceneObject>(group);
}

// Registers the copy's group under its key and puts the press on the child. When the child is
// missing nothing is registered, and SetTutor later passes over that key.
eng::Component* MainUITutorialManager::InitButton(const Copy& copy) {
  eng::SceneObject* child = panel ? panel->FindChild(copy.path) : nullptr;
  if (!child) return nullptr;
  const std::string key = FirstSegment(copy.path);
  buttons[key] = eng::Handle<eng::SceneObject>(panel->FindChild(key));
  const bool triggerNext = copy.triggerNext;
  return qJ::SceneObjectHelper::AddButtonScript(
      *child, [this, key, triggerNext] { Press(key, triggerNext); }, copy.kind);
}

void MainUITutorialManager::Press(const std::string& key, bool triggerNext) {
  Database::GXModel& model = Model();
  // One operation per step: a second tap before the next step shows finds nothing armed.
  if (armedStep_ < 0 || armedStep_ != model.TutorialStep()) return;
  // Disarmed before the operation runs, so a second press arriving during it is refused. With step
  // 4 armed and saved, a press clears the arm, runs the operation and saves 5.
  armedStep_ = -1;
  if (const auto* entry = qJ::MenuTutorOperations::Of(GetWorld()).Find(key); entry && entry->run)
    entry->run();
  // The step moves on even when the key has no operation. The saved value is read again here, so a
  // change made by the operation is counted in.
  model.SetTutorialStep(model.TutorialStep() + 1);
  if (triggerNext) TriggerTutor();
}

// Same guard as Press, but there is no operation to run and the next step is always asked for.
void MainUITutorialManager::PressClickToNext() {
  Database::GXModel& model = Model();
  if (armedStep_ < 0 || armedStep_ != model.TutorialStep()) return;
  armedStep_ = -1;
  model.SetTutorialStep(model.TutorialStep() + 1);
  Show(bgClickToNext, false);
  TriggerTutor();
}

// Returns true for the offer step too, although SetTutor hides the overlay for it. With 20 rows,
// steps 0 to 19 can show and a saved step of 20 hides the tutorial.
bool MainUITutorialManager::TriggerTutor() {
  Build();
  Show(bgClickToNext, false);
  const auto& table = Database::PMConfig::PMConfigReader::Instance().tutorial;
  const int step = Model().TutorialStep();
  auto* menus = qJ::MainUIManager::Existing();
  if (!SceneManager::Instance().IsPlayingScene() && qJ::BrumblePlatform::isOpenTutorial() &&
      step >= 0 && step < table.Count() && menus) {
    const TutorialBean* row = table.GetBean(step);
    if (row && row->Panel == menus->CurrentStateKey()) {
      SetTutor(*row);
      return true;
    }
  }
  Hide();
  return false;
}

// Clearing the flag and the armed step also stops Follow and keeps a pending delayed tap area from
// appearing. The pieces below the panel keep their own active state until HideAll resets them.
void MainUITutorialManager::Hide() {
  Build();
  if (panel) panel->SetActive(false);
  isTutoring = false;
  armedStep_ = -1;
}

// Clears the pieces of the previous step only; the panel, the flag and the armed step are
// untouched.
void MainUITutorialManager::HideAll() {
  Show(bgClickToNext, false);
  Show(gpDialogueTop, false);
  Show(gpDialogueBottom, false);
  Show(girlLeft, false);
  Show(girlRight, false);
  for (auto& [key, group] : buttons) Show(group, false);
}

void MainUITutorialManager::SetTutor(const TutorialBean& row) {
  isTutoring = true;
  qJ::SkarrowLogger::Instance().Tutorial_start(std::to_string(row.Step));
  if (Lower(row.Event) == Database::PMConfig::Tutorial::kSaleEvent) {
    // Hiding comes first, so IsTutoring is false while the offer routine runs. The offerRunning_
    // test keeps a second arrival on the screen from starting another routine.
    Hide();
    if (!offerRunning_) StartRoutine(OfferC());
    return;
  }
  if (!panel) return;
  panel->SetActive(true);
  HideAll();
  Show(bg, true);
  // Press compares this with the saved step, so a row's buttons work only when its Order equals
  // the step it was looked up by.
  armedStep_ = row.Order;
  if (row.IsClickToNext == 1) {
    const int step = row.Order;
    // Only the step that asked for it: a step left meanwhile keeps the tap area hidden.
    qJ::Handler::Instance().ExecDelay(kClickToNextDelay, [this, step] {
      if (isTutoring && armedStep_ == step) Show(bgClickToNext, true);
    });
  }
  if (row.HasGirl == 1) Show(row.GirlDirection == 0 ? girlLeft : girlRight, true);
  if (row.HasDialogue == 1) {
    const bool bottom = row.DialogueDirection == 0;
    Show(bottom ? gpDialogueBottom : gpDialogueTop, true);
    if (auto& lb = bottom ? lbDialogueBottom : lbDialoguetTop) lb->SetText(row.DialogueContent);
  }
  // Button is a comma-separated list of keys: "btn_main_battlepanel, store_item" shows both
  // groups, the space being trimmed. Unknown keys are skipped, and find is used so that they add
  // nothing to the map.
  std::string_view keys = row.Button;
  while (!keys.empty()) {
    const auto comma = keys.find(',');
    const std::string key = Trim(keys.substr(0, comma));
    keys = comma == std::string_view::npos ? std::string_view() : keys.substr(comma + 1);
    if (auto it = buttons.find(key); it != buttons.end()) Show(it->second, true);
  }
  // Places the copies at once instead of leaving them at their old spots until the next late
  // frame.
  Follow();
  FitBackCollider();
}

// Makes the tap area larger than the artwork around the same centre: bounds of 100 by 40 give a
// collider of 150 by 84. Empty bounds leave the collider as it was.
void MainUITutorialManager::FitBackCollider() {
  if (!backCollider) return;
  eng::SceneObject& owner = backCollider->Owner();
  const eng::WidgetBounds bounds = eng::UIGeometry::RelativeWidgetBounds(owner, owner, true);
  if (bounds.empty) return;
  const eng::Vector3 size = bounds.Size();
  backCollider->center = bounds.Center();
  backCollider->size = {size.x * 1.5f, size.y * 2.1f, size.z};
}

// Copies the position only, not scale or rotation. A group with no entry, no target function or no
// widget at present stays where it is.
void MainUITutorialManager::Follow() {
  auto& operations = qJ::MenuTutorOperations::Of(GetWorld());
  for (auto& [key, group] : buttons) {
    if (!group || !group->ActiveSelf()) continue;
    const auto* entry = operations.Find(key);
    eng::SceneObject* real = entry && entry->target ? entry->target() : nullptr;
    if (real) group->SetPosition(real->Position());
  }
}

// Repeated each late frame so that a copy keeps up with a real widget that moves while the step
// shows.
void MainUITutorialManager::OnLateFrame() {
  if (isTutoring && panel && panel->ActiveSelf()) Follow();
}

// Stamps the offer's start time only if it has none, so a repeated run does not restart it. After
// a first wait of 0.3 seconds it asks up to 10 times, 0.3 seconds apart, and so gives up after
// about 3.3 seconds. An offer that is already current is not asked for at all.
eng::Routine MainUITutorialManager::OfferC() {
  offerRunning_ = true;
  offerTries_ = 0;
  Database::GXModel& model = Model();
  if (model.LtoStartTimeTicks() == Database::GXModel::kLtoNotStarted)
    model.SetLtoStartTimeTicks(DeviceUtcTicks());
  co_yield eng::WaitForSeconds{kOfferRetrySeconds};
  auto& menus = qJ::MainUIManager::Instance();
  // The offer dialog moves the step on itself when it opens. A dialog that will not open (the
  // menus are busy elsewhere, or there is no offer screen) is asked a bounded number of times;
  // the next arrival on the step's screen tries again.
  while (menus.CurrentStateKey() != qJ::MainUIManager::UI_SPECIAL_OFFER) {
    if (offerTries_ >= kOfferTries) {
      eng::Log::Warning("menu tutorial: the offer did not open after ", offerTries_, " tries");
      break;
    }
    ++offerTries_;
    // The result is not used; the loop's test of the current screen decides whether the offer
    // opened.
    menus.Next(qJ::MainUIManager::UI_SPECIAL_OFFER);
    co_yield eng::WaitForSeconds{kOfferRetrySeconds};
  }
  offerRunning_ = false;
}

}  // namespace mv::ui
