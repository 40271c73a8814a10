/*
 * Connects the level's HUD widgets to the gameplay singletons and brings them in line with the
 * running level. Prepare calls Build, which caches handles, wires buttons and sets callbacks.
 * Reset then runs at each entry and applies tips, level-dependent visibility and stored anchors.
 * Build has to come first, because the anchor pass works on the HudWidget components it attaches.
 * PushOut and ShowAll share markerStates_ to carry marker visibility across a hide, while
 * LevelHelper runs the timed tips and BoosterButton spends an item or opens the purchase dialog.
 */
#include "ui/UIPlayingState.h"

#include "data/model/GXModel.h"
#include "data/sound/SoundManager.h"
#include "data/sound/SoundURI.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/World.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "flow/GameLoop.h"
#include "framework/routine/Handler.h"
#include "framework/time/TimeCounter.h"
#include "level/LevelLoader.h"
#include "level/PlayingUIManager.h"
#include "level/ScoreManager.h"
#include "level/radar/MapSystem.h"
#include "player/effects/AimCrossEffect.h"
#include "player/hands/HandAnimationController.h"
#include "player/health/PlayerBloodBarManager.h"
#include "player/health/PlayerHealth.h"
#include "player/hooks/IPlayingTutorial.h"
#include "player/input/DragCamera.h"
#include "player/input/JoyStick.h"
#include "player/motor/PlayerMotor.h"
#include "player/motor/PlayerMovementEffect.h"
#include "player/weapon/FireButtonHandler.h"
#include "player/weapon/GunParm.h"
#include "player/weapon/PlayerDecor.h"
#include "player/zoom/GunCameraSwich.h"
#include "ui/BloodBar.h"
#include "ui/HitWarnManager.h"
#include "ui/HudWidget.h"
#include "ui/UIDangerWarn.h"
#include "ui/UIManager.h"
#include "ui/UIPauseState.h"
#include "ui/UIStretch.h"
#include "ui/WorldObjectUIManager.h"

namespace mv::ui {

using Database::GXHudPosition;

namespace {

constexpr const char* kWaveKill = "Bot_WaveKill";
constexpr const char* kFindAndKill = "Bot_FindAndKill";
constexpr const char* kFreeTraining = "Bot_FreeTraining";

// Null when no loader exists or it has no level, so callers test the result before reading a
// field.
const Database::PMConfig::LevelBean* Level() {
  qJ::LevelLoader* loader = qJ::LevelLoader::Existing();
  return loader ? loader->LevelBean() : nullptr;
}

// Without a loader the answer is KillAllEnemy, which makes ResetUI hide the radar and leave the
// training-only widget filter off.
qJ::LevelType TypeOfLevel() {
  qJ::LevelLoader* loader = qJ::LevelLoader::Existing();
  return loader ? loader->GetCurrentLevelInfo().type : qJ::LevelType::KillAllEnemy;
}

// Returns an empty string when there is no level. That equals none of the mission names compared
// here, so callers fall into their default branch without a null test.
std::string MissionType() {
  const Database::PMConfig::LevelBean* level = Level();
  return level ? level->MissionType : std::string();
}

void PlaySound(std::string_view clip) {
  if (Database::SoundManager* sound = Database::SoundManager::Instance()) sound->Play(clip);
}

// Missing hands count as not reloading, so a switch or a grenade press is not held back by their
// absence.
bool HandsReloading() {
  const qJ::HandAnimationController* hands = qJ::HandAnimationController::Instance();
  return hands && hands->IsReloading();
}

// A missing motor counts as able to move: ResetUI takes controls away only when a motor exists and
// refuses movement.
bool PlayerCanMove() {
  const qJ::PlayerMotor* motor = qJ::PlayerMotor::Instance();
  return !motor || motor->CanMove();
}

// A missing child and a child without the component both give an empty handle. The setters below
// skip empty handles, so one absent widget does not stop the rest of the page from being bound.
template <class T>
eng::Handle<T> Find(eng::SceneObject& root, const char* path) {
  eng::SceneObject* child = root.FindChild(path);
  return eng::Handle<T>(child ? child->GetComponent<T>() : nullptr);
}

eng::Handle<eng::SceneObject> FindObject(eng::SceneObject& root, const char* path) {
  return eng::Handle<eng::SceneObject>(root.FindChild(path));
}

void SetLabel(const eng::Handle<eng::UILabel>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetActive(const eng::Handle<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Unlike SetActive, this also switches the descendants, which matters for groups whose children
// carry their own active flag.
void SetActiveWithChildren(const eng::Handle<eng::SceneObject>& object, bool active) {
  if (object) AbsBrumbleGameUIState::SetActiveAll(*object, active);
}

}  // namespace

// The list is built on the first call and then shared by Contract and Build, so a control added
// here is both required on the page and given a HudWidget.
const std::vector<UIPlayingState::Control>& UIPlayingState::Controls() {
  static const std::vector<Control> controls{
      {"gameplay_edit_ui/gameplay_couch_stand/gameplay_booster_back",
       GXHudPosition::KEY_POS_CROUCH},
      {"gameplay_edit_ui/gameplay_grenade/gameplay_booster_back", GXHudPosition::KEY_POS_GRENADE},
      {"gameplay_edit_ui/gameplay_health_kit/gameplay_booster_back",
       GXHudPosition::KEY_POS_HEALTHKIT},
      {kJoystickRing, GXHudPosition::KEY_POS_JOYSTICK},
      {"gameplay_edit_ui/gameplay_jump/gameplay_booster_back", GXHudPosition::KEY_POS_JUMP},
      {kReloadButton, GXHudPosition::KEY_POS_RELOAD},
      {kShootButton, GXHudPosition::KEY_POS_SHOOT},
      {kSwitchButton, GXHudPosition::KEY_POS_SWITCH_GUN},
      {"gameplay_edit_ui/gameplay_radar/gameplay_radar", GXHudPosition::KEY_POS_RADAR},
  };
  return controls;
}

UIPlayingState::UIPlayingState(std::string key, bool hasTopBar)
    : AbsPanelState(std::move(key), hasTopBar) {}

// Lists what the page must already contain. Components that Build attaches itself through
// GetOrAddComponent, such as the time counter, the drag camera or the health slider, are left out.
// A new lookup in Build that relies on the page needs its entry here too.
eng::PageContract UIPlayingState::Contract() {
  eng::PageContract c(std::string("UIPage/") + qJ::PlayingUIManager::UI_PLAYING);
  c.Require<eng::UIPanel>("").Require<UIManager>("").Require<UIDangerWarn>("");
  c.Require<HitWarnManager>("").Require<WorldObjectUIManager>("");
  for (const char* label : {kMissionTarget, kTimeLabel, kDda, kFps, kHpNum, kScore, kTrainScoreDesc,
                            kAmmo, LevelHelper::kTipLabel, LevelHelper::kTrainHp,
                            LevelHelper::kBossTitle, LevelHelper::kBossTip})
    c.Require<eng::UILabel>(label);
  for (const char* sprite :
       {kTimeBack, kTimeIcon, kMissionIcon, kIconCrouch, kIconStand, kBgBlood, kAimCircle,
        kAimCross, kHpBack, kHpFront, LevelHelper::kWhite, LevelHelper::kTip})
    c.Require<eng::UISprite>(sprite);
  c.Require(kPlayerHp)
      .Require(kArrowHealth)
      .Require<eng::UIWidget>(kHpBar)
      .Require(kTrainScore)
      .Require<eng::UIBoxCollider>(kDragArea);
  for (const char* button :
       {kCrouchButton, kJumpButton, kSwitchButton, kReloadButton, kPauseButton})
    c.Require<eng::UIBoxCollider>(button);
  // Both boosters have the same button and plus icon below their roots; only the count labels have
  // different names, so those follow separately.
  for (const char* booster : {kGrenadeRoot, kMedKitRoot}) {
    c.Require<eng::UIBoxCollider>(std::string(booster) + "/" + kBoosterButton);
    c.Require<eng::UISprite>(std::string(booster) + "/gameplay_booster_plus");
  }
  c.Require<eng::UILabel>(std::string(kGrenadeRoot) + "/gameplay_num_slow");
  c.Require<eng::UILabel>(std::string(kMedKitRoot) + "/gameplay_num_pirece");
  c.Require<qJ::FireButtonHandler>(kShootButton).Require<eng::UIBoxCollider>(kShootButton);
  c.Require<qJ::JoyStick>(kJoystickRing);
  // InitHudWidget adjusts the stretch on a control's parent, so the parent's layout is required
  // along with the control itself.
  for (const Control& control : Controls()) HudWidget::RequireParentLayout(c, control.path);
  for (const char* warn : HitWarnManager::kPaths) c.Require<eng::UISprite>(warn);
  return c;
}

// Adds the HUD's tint, white at 0.8 alpha, to what the base class wires. The child is looked up
// again without a null test, so a non-null button is taken to mean that the path exists.
eng::Component* UIPlayingState::InitButton(const std::string& path, std::function<void()> callback,
                                           BtnType kind) {
  eng::Component* button = AbsPanelState::InitButton(path, std::move(callback), kind);
  if (eng::SceneObject* root = GetPanel(); button && root)
    if (auto* sprite = root->FindChild(path)->GetComponent<eng::UISprite>())
      sprite->color = kButtonColor;
  return button;
}

// With no panel it returns before setting any callback. The ammo callback captures this, so the
// screen has to outlive its use by the fire button handler.
void UIPlayingState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  if (qJ::FireButtonHandler* fire = qJ::FireButtonHandler::Instance())
    fire->updateAmmo = [this] { UpdateAmmo(); };
  Build(*root);
  // Hiding comes after Build, once the lookups and bindings are done; ShowAll makes the page
  // visible later.
  SetActiveAll(*root, false);
}

void UIPlayingState::Build(eng::SceneObject& root) {
  const Database::PMConfig::PMConfigReader& tables = Database::PMConfig::PMConfigReader::Instance();
  lbScore = Find<eng::UILabel>(root, kScore);
  SetLabel(lbScore, qJ::ScoreManager::kLabelPrefix + std::string("0"));
  // The score manager receives the same label handle, so it can write later scores itself; this
  // class only sets the starting 0.
  if (qJ::ScoreManager* score = qJ::ScoreManager::Instance()) score->lbScore = lbScore;
  lbTrainScoreDesc = Find<eng::UILabel>(root, kTrainScoreDesc);
  // The bracketed codes are label markup: [ffc000] and [00ff00] start a colour and [-] ends it.
  // The score values come from the global table, so the text follows the table's numbers.
  SetLabel(lbTrainScoreDesc, "BODY SHOT:+" + std::to_string(tables.exGlobal.BodyshotScore()) +
                                 " HEAD SHOT:[ffc000]+" +
                                 std::to_string(tables.exGlobal.HeadshotScore()) +
                                 "[-], ONE SHOT KILL:[00ff00]+" +
                                 std::to_string(tables.exGlobal.OneShotKillScore()) + "[-]");

  levelHelper = LevelHelper(root);
  Database::GXProps& props = model().Props();
  // Item changes now reach the booster buttons through UpdateProps, and the general onChange
  // callback is cleared while this HUD is being set up.
  props.playingOnChange = [this] { UpdateProps(); };
  props.onChange = nullptr;

  timeBg = FindObject(root, kTimeBack);
  if (timeBg) timeBg->GetOrAddComponent<qJ::TimeCounter>();  // blinks through the last seconds
  timeIcon = FindObject(root, kTimeIcon);
  timeLabel = FindObject(root, kTimeLabel);
  iconEnemyType = Find<eng::UISprite>(root, kMissionIcon);
  // A booster is built only if both its table row and its page object exist. Otherwise the member
  // stays default-constructed, and its Update does nothing visible because its handles are empty.
  if (const auto* grenade = tables.prop.Grenade(); grenade)
    if (eng::SceneObject* booster = root.FindChild(kGrenadeRoot))
      boosterGrenade = BoosterButton(*this, *booster, *grenade);
  if (const auto* medKit = tables.prop.MedKit(); medKit)
    if (eng::SceneObject* booster = root.FindChild(kMedKitRoot))
      boosterMedkit = BoosterButton(*this, *booster, *medKit);
  lbMissionTarget = Find<eng::UILabel>(root, kMissionTarget);
  iconCrouch = FindObject(root, kIconCrouch);
  iconStand = FindObject(root, kIconStand);
  lbAmmo = Find<eng::UILabel>(root, kAmmo);
  lbDDA = Find<eng::UILabel>(root, kDda);
  lbFps = Find<eng::UILabel>(root, kFps);
  gpArrowHealth = FindObject(root, kArrowHealth);
  gpPlayerHP = FindObject(root, kPlayerHp);
  gpTrainScore = FindObject(root, kTrainScore);

  BindPressButton(root, kCrouchButton, [] {
    if (qJ::PlayerMovementEffect* stance = qJ::PlayerMovementEffect::Instance()) stance->Crouch();
  });
  BindPressButton(root, kJumpButton, [] {
    if (qJ::PlayerMotor* motor = qJ::PlayerMotor::Instance()) motor->Jump();
  });
  InitButton(
      kSwitchButton, [this] { BtnSwitchGun(); }, BtnType::None);
  InitButton(
      kPauseButton, [this] { BtnPause(); }, BtnType::Normal);
  InitButton(
      kReloadButton,
      [] {
        if (qJ::FireButtonHandler* fire = qJ::FireButtonHandler::Instance()) fire->Reload();
      },
      BtnType::None);

  bgBlood = FindObject(root, kBgBlood);
  aimCircle = FindObject(root, kAimCircle);
  aimCross = FindObject(root, kAimCross);
  if (aimCross) aimCross->GetOrAddComponent<qJ::AimCrossEffect>();
  if (eng::SceneObject* drag = root.FindChild(kDragArea)) drag->GetOrAddComponent<qJ::DragCamera>();

  // Runs over all the movable controls before anything asks for HudWidgets, whose one-time
  // collection must find these components already attached.
  for (const Control& control : Controls()) InitHudWidget(root, control.path, control.key);
  WireHealthBar(root);
}

void UIPlayingState::BindPressButton(eng::SceneObject& root, const char* path,
                                     std::function<void()> action) {
  eng::SceneObject* button = root.FindChild(path);
  if (!button) return;  // a missing press button binds nothing
  // A press needs a collider to land on. If the page has none, one is added and sized to the
  // widget, so a 120 by 80 widget gets a 120 by 80 box. Without a widget the collider keeps its
  // default size.
  if (!button->GetComponent<eng::UIBoxCollider>()) {
    eng::UIBoxCollider& box = button->AddComponent<eng::UIBoxCollider>();
    if (auto* widget = button->GetComponent<eng::UIWidget>())
      box.size = eng::Vector3{static_cast<float>(widget->Width()),
                              static_cast<float>(widget->Height()), 0.0f};
  }
  // It acts as the finger lands, not on release: a jump or a crouch must not lag the thumb.
  eng::UIEventListener::Get(*button).onPress.Add(
      [action = std::move(action)](eng::SceneObject&, bool pressed) {
        // The listener reports both press and release; acting only on true keeps one touch from
        // triggering the action twice.
        if (pressed) action();
      });
}

// Makes one control movable in principle but not during play: the key ties it to its stored
// position, and dragging is off. A missing control is logged and skipped, so the others are still
// set up.
void UIPlayingState::InitHudWidget(eng::SceneObject& root, const char* path, const char* key) {
  eng::SceneObject* object = root.FindChild(path);
  if (!object) {
    eng::Log::Error("UIPage/", qJ::PlayingUIManager::UI_PLAYING, ": no control '", path, "'");
    return;
  }
  HudWidget& widget = object->GetOrAddComponent<HudWidget>();
  widget.key = key;
  widget.enableDrag = false;
  // Wrapping the key in a string_view compares the text; comparing two plain character pointers
  // would compare addresses. The health kit's handle is kept for the blink methods.
  if (std::string_view(key) == GXHudPosition::KEY_POS_HEALTHKIT)
    healthKit = eng::Handle<HudWidget>(&widget);
  // Square on screen, except the wide reload control.
  if (std::string_view(key) != GXHudPosition::KEY_POS_RELOAD)
    if (UIStretch* stretch = widget.ParentStretch()) {
      const eng::ScreenInfo& screen = object->GetWorld().Screen();
      // Widths and heights are fractions of different screen sides, so an equal pixel size needs
      // this ratio. On a 1920 by 1080 screen a height of 0.2 gives a width of 0.1125, and both
      // come to 216 pixels. The casts to float avoid integer division, which would give 0 on a
      // landscape screen.
      stretch->relativeSize.x = stretch->relativeSize.y * static_cast<float>(screen.height) /
                                static_cast<float>(screen.width);
    }
}

// Assembles the bar from two objects: the background carries the slider and the BloodBar, and the
// group around it carries the manager that gets handles to them and to the number label. If either
// object is missing nothing is wired.
void UIPlayingState::WireHealthBar(eng::SceneObject& root) {
  eng::SceneObject* back = root.FindChild(kHpBack);
  eng::SceneObject* group = root.FindChild(kHpBar);
  if (!back || !group) return;
  eng::UISlider& slider = back->GetOrAddComponent<eng::UISlider>();
  if (eng::SceneObject* front = root.FindChild(kHpFront))
    slider.foregroundWidget = eng::Handle<eng::UIWidget>(front->GetComponent<eng::UIWidget>());
  slider.backgroundWidget = eng::Handle<eng::UIWidget>(back->GetComponent<eng::UIWidget>());
  BloodBar& bar = back->GetOrAddComponent<BloodBar>();
  bar.autoHide = false;
  bar.showDuration = 100000.0f;
  qJ::PlayerBloodBarManager& manager = group->GetOrAddComponent<qJ::PlayerBloodBarManager>();
  manager.gpVehicleHP = eng::Handle<eng::UIWidget>(group->GetComponent<eng::UIWidget>());
  manager.bloodbar = eng::Handle<eng::SceneObject>(back);
  manager.lbNum = Find<eng::UILabel>(root, kHpNum);
  manager.foreSprite = eng::Handle<eng::UISprite>(bar.GetForeSprite());
}

// A flag marks the list as collected, because an empty list can be a valid result. If the panel is
// not there yet the flag stays false and a later call tries again. The entries are handles, so
// callers test each one.
const std::vector<eng::Handle<HudWidget>>& UIPlayingState::HudWidgets() {
  if (!hudWidgetsCollected_)
    if (eng::SceneObject* root = GetPanel()) {
      hudWidgetsCollected_ = true;
      hudWidgets_ = HudWidget::CollectUnder(*root);
    }
  return hudWidgets_;
}

eng::Routine UIPlayingState::PushOut(qJ::IUIState* next, const qJ::UIMessages& messages) {
  // Leaving hides the whole page with the markers kept over the world below it: remember which
  // of them their owners show, for the page's next showing.
  markerStates_.clear();
  // The states are read before the base class starts leaving, since hiding the page would
  // overwrite them. This function only returns the base routine, so the reading happens at the
  // call itself and not when the routine is stepped.
  if (WorldObjectUIManager* world = WorldObjectUIManager::Instance())
    for (const WorldObjectUIManager::Record& record : world->records)
      if (record.ui) markerStates_.emplace_back(record.ui, record.ui->ActiveSelf());
  return AbsPanelState::PushOut(next, messages);
}

// The base class activates the whole page, markers included, so the saved states are applied after
// it. Markers destroyed in the meantime are skipped. Clearing the list keeps a later showing from
// applying old states; on the first showing it is already empty.
void UIPlayingState::ShowAll() {
  AbsPanelState::ShowAll();
  for (const auto& [marker, active] : markerStates_)
    if (marker) marker->SetActive(active);
  markerStates_.clear();
}

// Brings the HUD up to date at every entry, whatever screen came before. The callbacks are
// assigned, not added, so repeated entries replace them instead of stacking them.
void UIPlayingState::Reset(qJ::IUIState*, const qJ::UIMessages&) {
  // The player is built after the screens: its stance reaches the HUD from the first entry on.
  if (qJ::PlayerMovementEffect* stance = qJ::PlayerMovementEffect::Instance())
    stance->standOrCrouchFinished = [this] { UpdateStandOrCrouch(); };
  if (UIDangerWarn* warn = UIDangerWarn::Instance()) {
    warn->healthKitBlink = [this] { BlinkHealthKit(); };
    warn->healthKitStopBlink = [this] { StopBlinkHealkit(); };
  }
  if (HitWarnManager* warns = HitWarnManager::Instance()) warns->HideAll();
  SetLabel(lbDDA, "DDA:" + std::to_string(model().Train().PlayerDDA()));
  // Only the first entry opens with the level's tip. A return, for instance from the pause screen,
  // hides whatever tip was still showing.
  if (fistReset) {
    fistReset = false;
    levelHelper.ShowStart();
    // Each of the first four levels unlocks its successor as soon as it is played.
    if (const Database::PMConfig::LevelBean* level = Level(); level && level->Order <= 4)
      model().UpdateUnlockLevelNum(level->Order - 1);
  } else {
    levelHelper.Hide();
  }
  ResetUI();
  // Picks one of three icons: crates, training target, or the wave icon for every other mission,
  // including no level at all. Mission names and sprite names are separate strings and need not be
  // spelled alike.
  if (iconEnemyType) {
    const std::string mission = MissionType();
    iconEnemyType->SetSpriteName(mission == "DestroyCrates" ? "DestoryCrates"
                                 : mission == kFreeTraining ? "Bot_target"
                                                            : "Bot_WaveKill");
  }
  GXHudPosition& layout = model().GxHudPosition();
  // Positions are read from the stored layout at each entry, so changes made in the layout editor
  // apply as soon as the player returns.
  for (const eng::Handle<HudWidget>& widget : HudWidgets()) {
    if (!widget) continue;
    widget->SetAnchor(layout.GetPrefV2(widget->key));
    // The aim widget first gets its stored anchor like the rest, then is moved to -100, -100 and
    // hidden.
    if (widget->key == GXHudPosition::KEY_POS_AIM) {
      widget->SetAnchor({-100.0f, -100.0f});
      widget->Hide();
    }
  }
  // The joystick keeps an origin of its own, so moving the widget's anchor alone is not enough.
  if (qJ::JoyStick* stick = qJ::JoyStick::Instance())
    stick->SetJoyStickOriginPos(layout.JoyStick());
  // The handle is built from the label's owner, or left empty when the label is missing. Both
  // debug labels must be hidden at each entry, because showing the page activates its objects.
  SetActive(eng::Handle<eng::SceneObject>(lbFps ? &lbFps->Owner() : nullptr), false);
  SetActive(eng::Handle<eng::SceneObject>(lbDDA ? &lbDDA->Owner() : nullptr), false);
  StopBlinkHealkit();
  if (qJ::PlayerHealth* health = qJ::PlayerHealth::Instance()) health->OnCurrentBloodChange();
  // A pause or a dialog over the HUD stopped game time; the HUD runs it again.
  eng::World::Current()->GetTime().SetTimeScale(1.0f);
}

// Clears state left from earlier play: the zoomed view, the aim display, the blood background and
// the stance icons.
void UIPlayingState::ResetWidget() {
  if (qJ::GunCameraSwich* scope = qJ::GunCameraSwich::Existing()) scope->NormalMode();
  if (UIManager* ui = UIManager::Instance()) ui->setAimCross();
  SetActive(bgBlood, false);
  UpdateStandOrCrouch();
}

// Sets visibility from the level's type and mission. It dereferences GetPanel() without a test, so
// the panel must exist by the time of an entry.
void UIPlayingState::ResetUI() {
  ResetWidget();
  const Database::PMConfig::LevelBean* level = Level();
  if (level) SetLabel(lbMissionTarget, level->MissionTarget);
  const bool canMove = PlayerCanMove();
  if (!canMove)
    if (qJ::JoyStick* stick = qJ::JoyStick::Instance()) stick->Disable();
  const qJ::LevelType type = TypeOfLevel();
  // The radar stays only on wave levels (the page's showing made it active again).
  if (type != qJ::LevelType::ZombieMode) {
    if (qJ::MapSystem* radar = qJ::MapSystem::Instance()) radar->Hide();
    SetActiveWithChildren(FindObject(*GetPanel(), "gameplay_edit_ui/gameplay_radar"), false);
  }
  // Only a level with a positive time limit shows the timer; a TimeSec of 0 hides its background,
  // icon and label together.
  SetGpTimeActive(level && level->TimeSec > 0);
  UpdateProps();
  for (const eng::Handle<HudWidget>& widget : HudWidgets()) {
    if (!widget) continue;
    // On TrainHP levels only shooting and reloading stay; the other movable controls are hidden.
    // On other types this block leaves the widgets as they are.
    if (type == qJ::LevelType::TrainHP) {
      if (widget->key == GXHudPosition::KEY_POS_SHOOT ||
          widget->key == GXHudPosition::KEY_POS_RELOAD)
        widget->Show();
      else
        widget->Hide();
    }
    if (!canMove && widget->key == GXHudPosition::KEY_POS_JUMP) widget->Hide();
  }
  // Free training shows the score group and no health bar, so it returns before the swap below,
  // which does the opposite for all other missions.
  if (MissionType() == kFreeTraining) {
    SetActiveWithChildren(gpPlayerHP, false);
    return;
  }
  SetActiveWithChildren(gpTrainScore, false);
  SetActiveWithChildren(gpPlayerHP, true);
  if (gpPlayerHP)
    for (UIStretch* stretch : gpPlayerHP->GetComponentsInChildren<UIStretch>(true))
      stretch->SetEnabled(true);
}

// Camera rotation is closed on the motor as well, since the drag area that feeds the look input
// goes away with the page.
void UIPlayingState::OnClose() {
  AbsPanelState::OnClose();
  if (qJ::PlayerMotor* motor = qJ::PlayerMotor::Instance()) motor->CloseRotate();
}

// Writes rounds left and clip size, for example 12/30. With no player or no gun in hand the label
// keeps its last text.
void UIPlayingState::UpdateAmmo() {
  qJ::PlayerDecor* decor = qJ::PlayerDecor::Instance();
  qJ::GunParm* gun = decor ? decor->CurrentGunParm() : nullptr;
  if (gun)
    SetLabel(lbAmmo, std::to_string(gun->currentAmmo) + "/" + std::to_string(gun->ClipSize()));
}

void UIPlayingState::UpdateProps() {
  boosterGrenade.Update();
  boosterMedkit.Update();
}

// The icon shows what a press would do, not the current stance: standing shows the crouch icon,
// crouched shows the stand icon. A missing stance component counts as standing.
void UIPlayingState::UpdateStandOrCrouch() {
  const qJ::PlayerMovementEffect* stance = qJ::PlayerMovementEffect::Instance();
  const bool crouched = stance && stance->IsCrouched();
  // Only while the crouch button (the icons' parent) shows.
  if (iconCrouch && iconCrouch->Parent() && !iconCrouch->Parent()->ActiveSelf()) return;
  SetActive(iconCrouch, !crouched);
  SetActive(iconStand, crouched);
}

// Does nothing while the health kit control is hidden, as on TrainHP levels. The arrow helps new
// players: it appears while the tutorial count is 3 or less, and from 4 on only the control
// blinks.
void UIPlayingState::BlinkHealthKit() {
  if (!healthKit || !healthKit->Owner().ActiveInHierarchy()) return;
  if (model().OneShot().TutorUseHealthKitCount() <= 3) SetActiveWithChildren(gpArrowHealth, true);
  healthKit->Blink();
}

void UIPlayingState::StopBlinkHealkit() {
  SetActiveWithChildren(gpArrowHealth, false);
  if (healthKit) healthKit->StopBlink();
}

void UIPlayingState::BtnPause() { qJ::GameLoop::Instance().Pause(); }

// A switch is refused during a reload or while a grenade is pulled. The tutorial signal comes
// last, so a refused press does not complete the tutorial's step.
void UIPlayingState::BtnSwitchGun() {
  const qJ::FireButtonHandler* fire = qJ::FireButtonHandler::Instance();
  if (HandsReloading() || (fire && fire->IsGrenadePull())) return;
  qJ::PlayerDecor* decor = qJ::PlayerDecor::Instance();
  if (!decor) return;
  decor->SwitchGun();
  qJ::IPlayingTutorial::Of(*eng::World::Current()).Signal("switch_gun");
}

void UIPlayingState::SetGpTimeActive(bool active) {
  // The array holds pointers to the members, so the loop reads the handles in place without
  // copying them.
  for (const auto* part : {&timeBg, &timeIcon, &timeLabel}) SetActive(*part, active);
}

// --- LevelHelper ---

UIPlayingState::LevelHelper::LevelHelper(eng::SceneObject& root)
    : bgWhite(FindObject(root, kWhite)),
      bgTip(FindObject(root, kTip)),
      bossTitle(FindObject(root, kBossTitle)),
      bossTip(FindObject(root, kBossTip)),
      lbTip(Find<eng::UILabel>(root, kTipLabel)),
      lbTrainHP(Find<eng::UILabel>(root, kTrainHp)),
      lbBossTip(Find<eng::UILabel>(root, kBossTip)) {}

void UIPlayingState::LevelHelper::Show(const eng::Handle<eng::SceneObject>& object, bool shown) {
  SetActive(object, shown);
}

void UIPlayingState::LevelHelper::Show(const eng::Handle<eng::UILabel>& label, bool shown) {
  if (label) label->Owner().SetActive(shown);
}

// An empty result also serves as the test in ShowStart: a mission without text here gets no boss
// tip.
const char* UIPlayingState::LevelHelper::BossTipText(const std::string& missionType) {
  if (missionType == "ProtectAndKillAllEnemy") return "Progect the hostages";
  if (missionType == "DestroyCrates") return "Destory the crates";
  if (missionType == "StopEnemy") return "Safeguard the bombsite";
  return "";
}

// Chooses the opening tip. Branches that return through Hide skip the sound at the end, so a level
// without a tip starts silently.
void UIPlayingState::LevelHelper::ShowStart() {
  const Database::PMConfig::LevelBean* level = Level();
  const std::string mission = level ? level->MissionType : std::string();
  if (mission == kWaveKill || mission == kFindAndKill) {
    // Reading level without a null test works here because a missing level leaves mission empty,
    // which cannot match either name. Fewer than two waves means there is nothing to number, so no
    // tip is shown.
    if (level->EnemyWave < 2) return Hide();
    ShowNext(1);
  } else if (*BossTipText(mission)) {
    ShowBossTip(mission);
  } else if (mission == kFreeTraining) {
    TrainHP();
  } else {
    return Hide();
  }
  PlaySound(Database::SoundURI::fx_new_round);
}

// Sets each tip object explicitly, so remains of a boss or training tip cannot show beneath the
// wave tip.
void UIPlayingState::LevelHelper::ShowNext(int wave) {
  Show(bossTitle, false);
  Show(bossTip, false);
  Show(lbTip, true);
  Show(bgTip, true);
  Show(bgWhite, true);
  Show(lbTrainHP, false);
  if (MissionType() == kWaveKill) {
    SetLabel(lbTip, "WAVE " + std::to_string(wave));
  } else {
    SetLabel(lbTip, "FIND NEXT TARGET");
    // The first target needs no hint: wave 1 hides the tip again at once, while wave 2 shows FIND
    // NEXT TARGET until the delay ends.
    if (wave <= 1) Hide();
  }
  // The delayed call works on a copy of the handles, so it does not depend on this helper still
  // existing. The lambda is mutable because Hide is not const.
  LevelHelper copy = *this;
  qJ::Handler::Instance().ExecDelay(kWaveTipSeconds, [copy]() mutable { copy.Hide(); });
}

void UIPlayingState::LevelHelper::ShowBossTip(const std::string& missionType) {
  Show(lbTip, false);
  Show(bossTitle, true);
  Show(bossTip, true);
  Show(bgWhite, true);
  Show(bgTip, true);
  Show(lbTrainHP, false);
  SetLabel(lbBossTip, BossTipText(missionType));
  LevelHelper copy = *this;
  // Uses the real-time delay, unlike the wave tip, so this tip ends on schedule even when game
  // time is slowed or stopped.
  qJ::Handler::Instance().ExecRealTimeDelay(kBossTipSeconds, [copy]() mutable { copy.Hide(); });
}

// Shows the training text already on the page's label, over the tip background but without the
// white one.
void UIPlayingState::LevelHelper::TrainHP() {
  Show(bossTitle, false);
  Show(bgWhite, false);
  Show(bossTip, false);
  Show(lbTip, false);
  Show(bgTip, true);
  Show(lbTrainHP, true);
  LevelHelper copy = *this;
  qJ::Handler::Instance().ExecRealTimeDelay(kBossTipSeconds, [copy]() mutable { copy.Hide(); });
}

// Also the end of every timed tip, so it may run long after the tip was shown and must check the
// pause state before touching the clock.
void UIPlayingState::LevelHelper::Hide() {
  // A tip on real time ends while the game may be paused: the pause keeps its stopped clock.
  if (!UIPauseState::isPausing) eng::World::Current()->GetTime().SetTimeScale(1.0f);
  Show(lbTip, false);
  Show(bgTip, false);
  Show(bgWhite, false);
  Show(lbTrainHP, false);
  Show(bossTitle, false);
  Show(bossTip, false);
}

// --- BoosterButton ---

UIPlayingState::BoosterButton::BoosterButton(UIPlayingState& screen, eng::SceneObject& root,
                                             const Database::PMConfig::PropBean& row)
    : bean(row),
      lbNum(Find<eng::UILabel>(root, IsGrenade() ? "gameplay_num_slow" : "gameplay_num_pirece")),
      iconPlus(FindObject(root, "gameplay_booster_plus")),
      button(FindObject(root, kBoosterButton)) {
  const std::string path = root.Name() == "gameplay_grenade" ? kGrenadeRoot : kMedKitRoot;
  // Build creates this object as a temporary and assigns it to a member of the screen. The
  // callback therefore points to that member; capturing this would leave it pointing at the
  // destroyed temporary.
  BoosterButton* self = &(IsGrenade() ? screen.boosterGrenade : screen.boosterMedkit);
  screen.InitButton(
      path + "/" + kBoosterButton, [self] { self->BtnPress(); }, BtnType::None);
}

bool UIPlayingState::BoosterButton::IsGrenade() const {
  return bean.StringID == Database::PMConfig::Prop::kGrenade;
}

int UIPlayingState::BoosterButton::RemainNum() const {
  return model().Props().NumInGameProp(bean.StringID);
}

// Shows either the count or the plus sign: a count of 3 shows the label, 0 shows the plus. Both
// stay hidden while the label's parent is inactive, and a missing label counts as an inactive
// parent, so the plus is hidden then too.
void UIPlayingState::BoosterButton::Update() {
  const int count = RemainNum();
  eng::SceneObject* parent = lbNum ? lbNum->Owner().Parent() : nullptr;
  const bool parentShown = parent && parent->ActiveSelf();
  if (lbNum) {
    lbNum->SetText(std::to_string(count));
    lbNum->Owner().SetActive(count > 0 && parentShown);
  }
  SetActive(iconPlus, count == 0 && parentShown);
}

// Only a count of exactly 0 opens the purchase dialog, which receives the item row to offer. Any
// other count goes to UseBooster, which makes its own checks.
void UIPlayingState::BoosterButton::BtnPress() {
  if (RemainNum() != 0) {
    UseBooster();
    return;
  }
  qJ::PlayingUIManager::Instance().Next(qJ::PlayingUIManager::UI_BUY_BOOSTER, {bean});
}

void UIPlayingState::BoosterButton::UseBooster() {
  if (IsGrenade()) {
    qJ::PlayerDecor* decor = qJ::PlayerDecor::Instance();
    // Only takes the grenade in hand; the count is not reduced here, unlike the health kit below.
    if (RemainNum() > 0 && !HandsReloading() && decor) decor->SwitchGrenade();
    return;
  }
  qJ::PlayerHealth* health = qJ::PlayerHealth::Instance();
  // At full health the press is ignored, so no kit is wasted.
  if (RemainNum() <= 0 || !health || health->CurrentHealth() >= health->TotalHealth()) return;
  PlaySound(Database::SoundURI::fx_HP_restore);
  // Attribute is a percentage of total health. With a total of 150 and an attribute of 25 this
  // gives 37.5, cut to 37 by the cast below, so a health of 100 becomes 137.
  const float heal =
      static_cast<float>(health->TotalHealth()) * static_cast<float>(bean.Attribute) / 100.0f;
  health->SetCurrentHealth(health->CurrentHealth() + static_cast<int>(heal));  // the setter caps it
  health->ShowBloodBar();
  // The kit is taken only after the healing, past all the early returns, so a refused press costs
  // nothing.
  model().Props().ChangeMedKit(-1);
}

}  // namespace mv::ui
