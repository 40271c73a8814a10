/*
 * Shows the store page: six item tiles, health training paid with currency, and free training that
 * leads into a training level. Prepare builds the tiles from the prop table and binds the two
 * training managers; Reset refreshes them at each showing, and the props' change callback
 * refreshes counts and tiles in between. A tile sells nothing itself but passes its table row to
 * the buying dialog. The managers and tiles register callbacks that capture their own address, so
 * they must stay where they were built for as long as the page lives.
 */
#include "menu/UIStoreState.h"

#include <cstdio>
#include <memory>

#include "data/model/GXModel.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "flow/TransitionManager.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"
#include "framework/scene/SceneSwitcher.h"
#include "platform/analytics/SkarrowLogger.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "ui/MainUIManager.h"
#include "ui/StoreTexts.h"
#include "ui/TweenHelper.h"

namespace mv::ui {
namespace {

using Database::PMConfig::PMConfigReader;
using Database::PMConfig::Prop;
using Database::PMConfig::PropBean;

// A missing child and a child without the component both give an empty handle, which SetText and
// the null checks below pass over.
template <class T>
eng::Handle<T> ComponentAt(eng::SceneObject& root, const std::string& path) {
  eng::SceneObject* child = root.FindChild(path);
  return child ? child->GetComponent<T>() : nullptr;
}

void SetText(const eng::Handle<eng::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void Show(const eng::Handle<eng::SceneObject>& object, bool shown) {
  if (object) AbsBrumbleGameUIState::SetActiveAll(*object.Get(), shown);
}

// The table's row of each tile, in tile order, and whether it is a one-time item.
struct TileRow {
  const char* id;
  bool oneTime;
};
// The position is the link to the page: entry 0 belongs to "store_item_1" and entry 5 to
// "store_item_6". The flag picks the tile class in Prepare and the extra widgets asked for in
// Contract, so reordering the rows means reordering the tiles.
constexpr TileRow kTileRows[UIStoreState::kTiles] = {
    {Prop::kMedKit, false},      {Prop::kGrenade, false},    {Prop::kMedkitGrenade, false},
    {Prop::kDoubleEnergy, true}, {Prop::kDoubleTrain, true}, {Prop::kAllGun, true},
};

// The pulse of a block that asks to be tapped; stopping it puts the block back to its size.
void Pulse(const eng::Handle<eng::SceneObject>& object, bool on) {
  if (!object) return;
  if (on) {
    TweenHelper::AddScaleTween(*object.Get(), 0.98f, 1.04f, 1.0f);
    return;
  }
  if (auto* tween = object->GetComponent<eng::TweenScale>())
    tween->Owner().GetWorld().Destroy(tween);
  // The tween may be stopped in the middle of a pulse, so the scale is set back by hand; otherwise
  // the block could stay at, say, 1.04.
  object->SetLocalScale(eng::Vector3::One());
}

}  // namespace

// ---------------------------------------------------------------- tiles

UIStoreState::CommonStoreItem::CommonStoreItem(eng::SceneObject& tile, PropBean bean)
    : propBean(std::move(bean)) {
  iconCash = tile.FindChild(strTileCash);
  iconGold = tile.FindChild(strTileGold);
  iconHot = tile.FindChild(strTileHot);
  // The callback holds this tile's address. Prepare therefore creates tiles on the heap, where
  // handing over the pointer does not move them.
  if (eng::SceneObject* buy = tile.FindChild(strTileBuy))
    qJ::SceneObjectHelper::AddButtonScript(*buy, [this] { Buy(); });
  SetText(ComponentAt<eng::UILabel>(tile, strTilePrice), std::to_string(propBean.NumCurrency));
  // Rows of this type get no "times" count; their label keeps the text it came with.
  if (propBean.PropType != "3_StoreBoosterPlus")
    SetText(ComponentAt<eng::UILabel>(tile, strTileNum), StoreTexts::Times(propBean.NumItem));
}

void UIStoreState::CommonStoreItem::Update() {
  // Compared in lower case, so "Cash" and "CASH" are the same. Any currency other than cash shows
  // the gold icon.
  const std::string currency = StoreTexts::Lower(propBean.CurrencyType);
  if (iconCash) iconCash->SetActive(currency == "cash");
  if (iconGold) iconGold->SetActive(currency != "cash");
  if (iconHot) iconHot->SetActive(propBean.IsHot == 1);
}

// Opens the confirmation dialog and changes no balance. The row goes along by value, so the dialog
// does not depend on this tile.
void UIStoreState::CommonStoreItem::Buy() {
  qJ::MainUIManager::Instance().Next(qJ::MainUIManager::UI_BUY_BOOSTER, {propBean});
}

UIStoreState::OneTimeStoreItem::OneTimeStoreItem(eng::SceneObject& tile, PropBean bean)
    : CommonStoreItem(tile, std::move(bean)) {
  bgOwned = tile.FindChild(strTileOwned);
  // An existing collider is left as it is. A new one takes the widget's width and height, so the
  // owned cover blocks the whole tile; without a widget the size is not set.
  if (bgOwned && !bgOwned->GetComponent<eng::UIBoxCollider>()) {
    eng::UIBoxCollider& box =
        bgOwned->AddComponent<eng::UIBoxCollider>();  // an owned tile takes no taps
    if (auto* widget = bgOwned->GetComponent<eng::UIWidget>())
      box.size = {static_cast<float>(widget->Width()), static_cast<float>(widget->Height()), 0.0f};
  }
  lbDesc = ComponentAt<eng::UILabel>(tile, strTileDesc);
  SetText(lbDesc, propBean.Name);
  lbNum = ComponentAt<eng::UILabel>(tile, strTileNum);
  // Sets the owned look straight away. The class is named because a constructor does not dispatch
  // to further derived classes, and the qualified call makes that plain.
  OneTimeStoreItem::Update();
}

// Maps a row's id to the matching flag in the props. An id not listed here counts as not owned, so
// a new one-time item needs a line of its own or its tile stays buyable.
bool UIStoreState::OneTimeStoreItem::IsOwned() const {
  const Database::GXProps& props = model().Props();
  if (propBean.StringID == Prop::kDoubleEnergy) return props.IsDoubleEnergy();
  if (propBean.StringID == Prop::kDoubleTrain) return props.IsDoubleTrain();
  if (propBean.StringID == Prop::kAllGun) return props.IsUnlockAllGun();
  return false;
}

void UIStoreState::OneTimeStoreItem::Update() {
  CommonStoreItem::Update();
  const bool owned = IsOwned();
  // The cover is switched along with the text colours, brown for owned and dark blue for not
  // owned, so a purchase changes the tile at the next refresh.
  if (bgOwned) bgOwned->SetActive(owned);
  const eng::Color colour = owned ? eng::Color{107.0f / 255, 58.0f / 255, 0.0f, 1.0f}
                                  : eng::Color{0.0f, 31.0f / 255, 78.0f / 255, 1.0f};
  if (lbDesc) lbDesc->color = colour;
  if (lbNum) lbNum->color = colour;
}

// ---------------------------------------------------------------- paid training

void UIStoreState::HPGoldManager::Bind(eng::SceneObject& root) {
  gpGold = root.FindChild(strGold);
  iconCost = ComponentAt<eng::UISprite>(root, std::string(strGold) + "/store_gems_icon");
  lbNumCost = ComponentAt<eng::UILabel>(root, std::string(strGold) + "/store_num");
  lbMax = ComponentAt<eng::UILabel>(root, std::string(strGold) + "/store_lb_max");
  iconHP = ComponentAt<eng::UISprite>(root, strHPIcon);
  lbCurrentHP = ComponentAt<eng::UILabel>(root, strCurrentHP);
  lbHPAdd = ComponentAt<eng::UILabel>(root, strHPAdd);
  if (iconHP) {
    // SetFillAmount in Update needs a sprite of the filled type; the vertical direction makes the
    // icon fill along its height as health grows.
    iconHP->type = eng::UISprite::Type::Filled;
    iconHP->fillDirection = eng::UISprite::FillDirection::Vertical;
  }
  SetText(lbHPAdd,
          "MAX HP +" + std::to_string(PMConfigReader::Instance().exGlobal.HPPerTraining()));
  eng::Component* b = nullptr;
  if (eng::SceneObject* at = root.FindChild(strGoldButton))
    b = qJ::SceneObjectHelper::AddButtonScript(*at, [this] { UpgradeUseGold(); });
  // Stored before Update runs, because Update disables the button when health is already at its
  // maximum.
  button = b;
  Update();
}

void UIStoreState::HPGoldManager::Update() {
  const Database::GXModel& m = model();
  SetText(lbCurrentHP, std::to_string(m.HP()));
  const bool atMax = m.IsReachMaxHP();
  if (iconCost) {
    // Cost type 1 shows the gold picture and any other value the cash picture. Price and icon give
    // way to the "max" label once health can grow no further.
    iconCost->SetSpriteName(m.GetCostTypeTrainHP() == 1 ? "gems_icon" : "bucks_icon");
    iconCost->Owner().SetActive(!atMax);
  }
  SetText(lbNumCost, std::to_string(m.GetCostTrainHP()));
  if (lbNumCost) lbNumCost->Owner().SetActive(!atMax);
  if (lbMax) lbMax->Owner().SetActive(atMax);
  if (atMax && button) button->SetEnabled(false);  // not enabled again by this screen
  const int maxHP = PMConfigReader::Instance().exGlobal.MaxHP();
  if (iconHP)
    iconHP->SetFillAmount(maxHP > 0 ? static_cast<float>(m.HP()) / static_cast<float>(maxHP)
                                    : 1.0f);
  // The paid block pulses only when no free training is left, so it does not compete with the free
  // button, which pulses by itself.
  Pulse(gpGold, m.RemainFreeHPNum() <= 0);
}

void UIStoreState::HPGoldManager::UpgradeUseGold() {
  if (!controller().UpgradeHPWithGold()) return;  // at the maximum, or the no-currency dialog
  if (gpAddHPEffect) SetActiveAll(*gpAddHPEffect.Get(), true);
  // The count is read after the upgrade and lowered by one for the log, so a count of 3 is written
  // as "Pay2".
  qJ::SkarrowLogger::Instance().HPTraining("Pay" +
                                           std::to_string(model().NumHPUpgradeWithGold() - 1));
  Update();
}

// ---------------------------------------------------------------- free training

void UIStoreState::HPFreeManager::Bind(UIStoreState& store, eng::SceneObject& panel) {
  // The store is kept because the flag that limits free training to one per showing lives there,
  // where Reset can clear it.
  state = &store;
  root = &panel;
  gpFreeTrain = panel.FindChild(strFreeTrain);
  gpWait = panel.FindChild(strWait);
  freeRedDot = panel.FindChild(strFreeRedDot);
  lbRemainTime = ComponentAt<eng::UILabel>(panel, strRemainTime);
  lbOffline = ComponentAt<eng::UILabel>(panel, strOffline);
  lbFreeNum = ComponentAt<eng::UILabel>(panel, std::string(strFreeRedDot) + "/lb_num");
  if (gpFreeTrain) TweenHelper::AddScaleTween(*gpFreeTrain.Get(), 0.98f, 1.04f, 1.0f);
  if (eng::SceneObject* green = panel.FindChild(strGreenButton))
    qJ::SceneObjectHelper::AddButtonScript(*green, [this] { UpgradeFree(); });
  if (eng::SceneObject* gray = panel.FindChild(strGrayButton))
    qJ::SceneObjectHelper::AddButtonScript(*gray, [this] { FreeTrainWithGold(); });
}

void UIStoreState::HPFreeManager::Update() {
  // The controller's callback stays assigned after the page closes, so a hidden page has to be
  // left untouched here.
  if (!root || !root->ActiveSelf()) return;
  const Database::GXModel& m = model();
  const int left = m.RemainFreeHPNum();
  if (left > 0) {
    // The blocks are switched only when their state differs from the wanted one, since this runs
    // again at each update of the free training clock.
    if (gpFreeTrain && !gpFreeTrain->ActiveSelf()) Show(gpFreeTrain, true);
    if (freeRedDot) Show(freeRedDot, true);
    SetText(lbFreeNum, std::to_string(left));
    if (gpWait && gpWait->ActiveSelf()) Show(gpWait, false);
    return;
  }
  if (gpFreeTrain && gpFreeTrain->ActiveSelf()) Show(gpFreeTrain, false);
  if (gpWait && !gpWait->ActiveSelf()) Show(gpWait, true);
  if (freeRedDot) Show(freeRedDot, false);
  // The remaining time is shown only with synchronised server time; otherwise both labels say that
  // the page is offline.
  if (!qJ::BrumblePlatform::IsSynServerTime()) {
    SetText(lbOffline, "Unable to refresh free states");
    SetText(lbRemainTime, "OFFLINE");
    return;
  }
  SetText(lbRemainTime, FormatRemain(m.FreeHPManager().RemainRecoveryTimeSec()));
  SetText(lbOffline, "FREE TRAINING:");
}

void UIStoreState::HPFreeManager::UpgradeFree() {
  // One training per showing, and none while a fade already leads somewhere.
  qJ::TransitionManager* fade = qJ::TransitionManager::Instance();
  if (!state || state->freeTrainTaken_ || (fade && fade->IsFading())) return;
  // Takes the free training after the guards above, so a refused tap uses none up. The flag is set
  // only once this has succeeded, which leaves the button usable after a failure.
  if (!controller().UseFreeHPUpgrade()) return;
  state->freeTrainTaken_ = true;
  qJ::SkarrowLogger::Instance().HPTraining("free");
  const int levelId = kTrainingLevels[static_cast<std::size_t>(eng::Random::Range(0, 3))];
  // A missing row is logged and does not stop the change of scene.
  if (!PMConfigReader::Instance().level.GetLevel(levelId))
    eng::Log::Error("Excel/#Level: no training row ", levelId,
                    ": the level falls back to the menus");
  // levelId is captured by value, because the fade may run this after the method has returned. The
  // scene parameter is set first so that it is in place when the scene is entered.
  const auto go = [levelId] {
    SceneManager::Instance().SetSceneParam(SceneName::Play,
                                           std::make_shared<MySceneParm>(levelId, false));
    SceneSwitcher::Instance().EnterScene(SceneName::Play);
  };
  // Without a fade object, or when it declines, the scene is entered directly; the free training
  // is already used up by now and must not end without a level.
  if (!fade || !fade->Transition(go, true)) go();
}

// Leads to the dialog for training during the wait; nothing is charged here.
void UIStoreState::HPFreeManager::FreeTrainWithGold() {
  qJ::MainUIManager::Instance().Next(qJ::MainUIManager::UI_FREE_TRAIN);
}

// ---------------------------------------------------------------- the store

UIStoreState::UIStoreState(std::string key, bool hasTopBar)
    : AbsPanelState(std::move(key), hasTopBar) {
  Database::GXProps& props = model().Props();
  // Set before Prepare has built the tiles. UpdateStoreData can cope with a change that early,
  // since it skips empty labels and tiles that do not exist yet.
  props.onChange = [this] { UpdateStoreData(); };
  props.playingOnChange = nullptr;
  if (eng::World* world = eng::World::Current()) {
    gpAddHPEffect = world->Find("AddHPCamera");
    // The effect stays hidden until UpgradeUseGold shows it after a paid training.
    if (gpAddHPEffect) SetActiveAll(*gpAddHPEffect.Get(), false);
  }
}

UIStoreState::~UIStoreState() {
  // The props outlive the menu scene: their refresh must not call into a store that is gone.
  if (auto* c = Database::GXController::Existing(); c && c->model)
    c->model->Props().onChange = nullptr;
}

eng::PageContract UIStoreState::Contract() {
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("");
  for (const char* label : {strOwnMedkit, strOwnGrenade, strHighScore, strCurrentHP, strHPAdd,
                            strRemainTime, strOffline})
    c.Require<eng::UILabel>(label);
  c.Require<eng::UISprite>(strHPIcon).Require<eng::UISprite>(std::string(strGold) +
                                                             "/store_gems_icon");
  c.Require<eng::UILabel>(std::string(strGold) + "/store_num")
      .Require<eng::UILabel>(std::string(strGold) + "/store_lb_max");
  c.Require<eng::UILabel>(std::string(strFreeRedDot) + "/lb_num");
  for (const char* button : {strGoldButton, strGrayButton, strGreenButton})
    c.Require<eng::UIBoxCollider>(button);
  for (int i = 0; i < kTiles; ++i) {
    const std::string at = TilePath(i) + "/";
    c.Require<eng::UIBoxCollider>(at + strTileBuy).Require<eng::UILabel>(at + strTilePrice);
    c.Require<eng::UILabel>(at + strTileNum);
    c.Require(at + strTileCash).Require(at + strTileGold).Require(at + strTileHot);
    // Just the one-time tiles need an owned cover and a description, matching what
    // OneTimeStoreItem looks up.
    if (kTileRows[i].oneTime) c.Require(at + strTileOwned).Require<eng::UILabel>(at + strTileDesc);
  }
  return c;
}

std::string UIStoreState::TilePath(int index) {
  return "store_item/store_item_" + std::to_string(index + 1);
}

// Splits seconds into hours, minutes and seconds of at least two digits: 7384 gives 2 hours, 123 -
// 120 = 3 minutes and 4 seconds, so "02H03M04S". From 100 hours on the first part simply grows
// wider.
std::string UIStoreState::FormatRemain(int seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%02dH%02dM%02dS", seconds / 3600,
                seconds / 60 - (seconds / 3600) * 60, seconds % 60);
  return text;
}

void UIStoreState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  lbOwnMedkit = ComponentAt<eng::UILabel>(*root, strOwnMedkit);
  lbOwnGrenade = ComponentAt<eng::UILabel>(*root, strOwnGrenade);
  lbHighScore = ComponentAt<eng::UILabel>(*root, strHighScore);
  const Prop& table = PMConfigReader::Instance().prop;
  for (int i = 0; i < kTiles; ++i) {
    eng::SceneObject* tile = root->FindChild(TilePath(i));
    const PropBean* row = table.GetBean(kTileRows[i].id);
    // A tile that cannot be built leaves an empty entry at its own index, so the tiles after it
    // keep their places and UpdateStoreData passes over the gap.
    if (!tile || !row) {
      eng::Log::Error("store: no tile '", TilePath(i), "' or no row '", kTileRows[i].id,
                      "' in Excel/#Prop");
      continue;
    }
    if (kTileRows[i].oneTime)
      storeItems[static_cast<std::size_t>(i)] = std::make_unique<OneTimeStoreItem>(*tile, *row);
    else
      storeItems[static_cast<std::size_t>(i)] = std::make_unique<CommonStoreItem>(*tile, *row);
  }
  // This Bind ends with an update of its own, while the free manager waits for Reset. Both look up
  // their widgets before the page is hidden below.
  hpGoldManager.Bind(*root);
  hpFreeManager.Bind(*this, *root);
  SetActiveAll(*root, false);
}

void UIStoreState::Reset(qJ::IUIState*, const qJ::UIMessages&) {
  // Allows one free training again for this showing; without it the button would stay dead after
  // the first use.
  freeTrainTaken_ = false;
  UpdateStoreData();
  hpGoldManager.Update();
  hpFreeManager.Update();
  // Kept after the store closes (the refresh does nothing while the panel is hidden); the scene
  // switch empties it with every other clock slot.
  controller().freeHPUpdate.Assign(GetPanel(), [this] { hpFreeManager.Update(); });
}

// Runs at each showing and at each change of the props, so counts and owned covers follow a
// purchase made while the page is open. Update also refreshes the currency and hot icons, which
// the base tile's constructor only looks up.
void UIStoreState::UpdateStoreData() {
  Database::GXModel& m = model();
  SetText(lbOwnMedkit, StoreTexts::Times(m.Props().NumMedKit()));
  SetText(lbOwnGrenade, StoreTexts::Times(m.Props().NumGrenade()));
  SetText(lbHighScore, "BEST SCORE:" + std::to_string(m.Train().BestScore()));
  for (const auto& item : storeItems)
    if (item) item->Update();
}

}  // namespace mv::ui
