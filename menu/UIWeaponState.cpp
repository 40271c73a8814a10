/*
 * Runs the weapon page: a looping row of cards whose centred card decides what the info block and
 * the action buttons show. Prepare binds the nodes, builds the row and subscribes to the centring
 * event. On opening, Reset can put a requested weapon in the centre by exchanging data indexes
 * between cards, then repaints; later swipes arrive in CenterUpdate, which recycles cards and
 * refreshes the same block. The action area takes one of three states, locked, for sale or owned,
 * and after a purchase or an equip it calls back into the screen to repaint the marks on the
 * cards. chooseBean and lastCenter carry the selection between these steps.
 */
#include "menu/UIWeaponState.h"

#include <cstdio>
#include <iterator>

#include "data/model/GXModel.h"
#include "data/model/GXProps.h"
#include "data/model/GXWeapon.h"
#include "data/sound/SoundURI.h"
#include "data/tables/LevelBean.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICenterOnClick.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "framework/helpers/ISoundPlayer.h"
#include "menu/StoreWeaponShow.h"
#include "menu/WeaponPageKit.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "ui/MainUIManager.h"
#include "ui/TweenHelper.h"

namespace mv::ui {
namespace {

using Database::PMConfig::PMConfigReader;
using Database::PMConfig::WeaponBean;
using qJ::BrumblePlatform;
using qJ::MainUIManager;
using Kit = WeaponPageKit;

constexpr eng::Color kCardChosen = Kit::Rgb(255, 227, 76);
constexpr eng::Color kNameBlue = Kit::Rgb(9, 33, 73);

const Database::PMConfig::Upgrade& Table() { return PMConfigReader::Instance().upgrade; }

// An empty handle is skipped, so callers can switch optional nodes without a test of their own.
void Show(const eng::Handle<eng::SceneObject>& object, bool on) {
  if (object) AbsBrumbleGameUIState::SetActiveAll(*object.Get(), on);
}

}  // namespace

// --- one attribute bar ---

void UIWeaponState::GunAttr::Bind(eng::SceneObject* group) {
  if (!group) return;
  lbValue = Kit::LabelAt(*group, "weapon_damage_info");
  curSlider = Kit::BarAt(*group, "weapon_damage_bar/weapon_attrprogress_back",
                         "weapon_damage_bar/weapon_attrprogress_front", 0.5f);
  maxSlider = Kit::BarAt(*group, "weapon_damage_bar/weapon_attrprogress_mid",
                         "weapon_damage_bar/weapon_attrprogress_mid", 1.0f);
}

// Both bars share one scale, the best value of any weapon, so weapons can be compared by eye. With
// a current value of 30, a weapon maximum of 60 and an overall maximum of 120, the bars stand at
// 0.25 and 0.5 and the label reads 30/60.
void UIWeaponState::GunAttr::SetAttr(int curValue, int allMaxValue, int weaponMax) {
  // A table maximum of zero or less would make the division meaningless; 1 stands in for it.
  const float all = allMaxValue > 0 ? static_cast<float>(allMaxValue) : 1.0f;
  if (curSlider) curSlider->SetValue(static_cast<float>(curValue) / all);
  if (maxSlider) maxSlider->SetValue(static_cast<float>(weaponMax) / all);
  if (lbValue) lbValue->SetText(std::to_string(curValue) + "/" + std::to_string(weaponMax));
}

// Reload is a time in seconds, so it goes through Kit::ReloadBar instead of a share of a table
// maximum. Both bars use that same conversion, which keeps them comparable; the second one takes
// the value at this weapon's top reload level.
void UIWeaponState::GunAttr::SetReload(float curValue, const std::string& weaponID) {
  const auto& table = Table();
  const float best = table.GetReload(weaponID, table.MaxLevel(weaponID, GunComponentType::Reload));
  if (curSlider) curSlider->SetValue(Kit::ReloadBar(curValue));
  if (maxSlider) maxSlider->SetValue(Kit::ReloadBar(best));
  if (lbValue) lbValue->SetText(Kit::Seconds(curValue) + "/" + Kit::Seconds(best));
}

// --- the action area ---

void UIWeaponState::LockUpgradeManager::Bind(UIWeaponState& owner, eng::SceneObject& root) {
  // The handlers bound below capture this object and Buy and BtnEquip go through state, so the
  // manager must stay at its address as long as the buttons can fire.
  state = &owner;
  auto at = [&root](const char* path) {
    return eng::Handle<eng::SceneObject>(root.FindChild(path));
  };
  gpLock = at("weapon_lock");
  lbUpgrade = at("weapon_upgrade_buttons/weapon_lb_upgrade");
  lbMaxLevel = at("weapon_upgrade_buttons/weapon_max_level");
  upgradeRedpoint = at("weapon_upgrade_buttons/red_point");
  gpBtnUpgrade = at("weapon_upgrade_buttons");
  gpBtnGoldBuy = at("weapon_gold_buy");
  gpUnlockAtLevel = at("weapon_buttons/weapon_unlock_button");
  gpEquip = at("weapon_buttons/weapon_equip_button");
  gpEquiped = at("weapon_buttons/weapon_equiped_button");
  gpCashBuy = at("weapon_buttons/weapon_bucksgems_buy");
  bgCollider = at("weapon_lock/weapon_lock_di");
  dragGun = at(kDragGun);
  btnUpgradeBg = at(kUpgradeButton);
  lbUnlockLevel = Kit::LabelAt(root, "weapon_buttons/weapon_unlock_button/weapon_unlock_lv");
  if (gpCashBuy) lbCashNum = Kit::LabelAt(*gpCashBuy.Get(), "weapon_bucks_num");
  if (gpBtnGoldBuy) lbGoldNum = Kit::LabelAt(*gpBtnGoldBuy.Get(), "weapon_bucks_num");
  using Kind = qJ::SceneObjectHelper::BtnType;
  if (bgCollider) {
    eng::SceneObject& lock = *bgCollider.Get();
    // The backdrop takes taps only with a collider; one is added just where the page has none, so
    // a second is not stacked on it.
    if (!lock.GetComponent<eng::UIBoxCollider>()) lock.AddComponent<eng::UIBoxCollider>();
    qJ::SceneObjectHelper::AddButtonScript(
        lock, [this] { BtnUnlockWeapon(); }, Kind::Locked);
    if (auto* button = lock.GetComponent<eng::UIButton>())
      button->hover = button->pressed = button->disabledColor = eng::Color::White();
  }
  // A missing group or button is passed over in silence, leaving that one action without a handler
  // while the others still work.
  auto bind = [](const eng::Handle<eng::SceneObject>& group, const char* path,
                 std::function<void()> fn) {
    if (group)
      if (eng::SceneObject* button = group->FindChild(path))
        qJ::SceneObjectHelper::AddButtonScript(*button, std::move(fn), Kind::Normal);
  };
  bind(gpCashBuy, "weapon_buy_back", [this] { BtnBuyGunWithCash(); });
  bind(gpBtnGoldBuy, "weapon_buy_back", [this] { BtnBuyGunWithGold(); });
  bind(gpEquip, "weapon_equip_back", [this] { BtnEquip(); });
}

// Ownership overrides the level: a weapon with unlock level 10 is open to a level 7 player who
// already bought it. Reaching the level exactly is enough.
bool UIWeaponState::LockUpgradeManager::IsReachUnlockLevel(const WeaponBean& bean) {
  return model().UnlockLevelNum() >= bean.UnlockLevel || model().Weapon().IsBought(bean.StringID);
}

void UIWeaponState::LockUpgradeManager::SetPage(const WeaponBean& bean) {
  // A pointer is kept, not a copy, and the button handlers read it on later taps. The bean passed
  // in must therefore outlive this page's use of it, as the config table's beans do.
  currentBean = &bean;
  if (IsReachUnlockLevel(bean)) {
    StoreWeaponShow::Instance().ShowDepth(0);
    SetUnlockLevel(bean);
  } else {
    StoreWeaponShow::Instance().HideDepth();
    SetLockLevel(bean);
  }
}

// The locked, for sale and owned states each write the same eight nodes, so the page can go from
// any state to any other without a reset between them. A node added to one state has to be set in
// the other two as well.
void UIWeaponState::LockUpgradeManager::SetLockLevel(const WeaponBean& bean) {
  Show(dragGun, false);
  Show(gpLock, true);
  Show(gpUnlockAtLevel, true);
  if (lbUnlockLevel) lbUnlockLevel->SetText("UNLOCKS AT LV." + std::to_string(bean.UnlockLevel));
  for (const auto* group : {&gpCashBuy, &gpBtnGoldBuy, &gpEquip, &gpEquiped, &gpBtnUpgrade})
    Show(*group, false);
}

void UIWeaponState::LockUpgradeManager::SetUnlockLevel(const WeaponBean& bean) {
  Show(gpBtnUpgrade, true);
  if (model().Weapon().IsBought(bean.StringID))
    SetBought(bean);
  else
    SetUnBought(bean);
}

// The upgrade group goes off here although SetUnlockLevel has just switched it on, so this call
// must stay after that line.
void UIWeaponState::LockUpgradeManager::SetUnBought(const WeaponBean& bean) {
  Show(dragGun, true);
  for (const auto* group : {&gpLock, &gpUnlockAtLevel, &gpEquip, &gpEquiped, &gpBtnUpgrade})
    Show(*group, false);
  Show(gpCashBuy, true);
  Show(gpBtnGoldBuy, true);
  if (lbCashNum) lbCashNum->SetText(std::to_string(bean.NumCash));
  if (lbGoldNum) lbGoldNum->SetText(std::to_string(bean.NumGold));
}

void UIWeaponState::LockUpgradeManager::SetBought(const WeaponBean& bean) {
  const Database::GXWeapon& weapon = model().Weapon();
  Show(dragGun, true);
  for (const auto* group : {&gpLock, &gpUnlockAtLevel, &gpCashBuy, &gpBtnGoldBuy})
    Show(*group, false);
  const bool equipped = weapon.IsEquip(bean.StringID);
  Show(gpEquip, !equipped);
  Show(gpEquiped, equipped);
  // The group is switched on before its parts: the upgrade label, the maximum label and the red
  // dot are nodes inside it and get their own state afterwards. In the other order, activating the
  // group could undo them.
  Show(gpBtnUpgrade, true);
  const bool canUpgrade = weapon.CanUpgrade(bean.StringID);
  Show(lbUpgrade, canUpgrade);
  Show(lbMaxLevel, !canUpgrade);
  Show(btnUpgradeBg, canUpgrade);
  // The dot needs both a level left to buy and the currency for it, so a weapon at its top level
  // shows none however rich the player is.
  Show(upgradeRedpoint, canUpgrade && weapon.EnoughCurrencyUpgrade(bean.StringID));
}

void UIWeaponState::LockUpgradeManager::BtnUnlockWeapon() {
  // The bean travels by value inside the message, so the unlock screen holds its own copy and does
  // not depend on currentBean.
  if (currentBean) MainUIManager::Instance().Next(MainUIManager::UI_UNLOCK_WEAPON, {*currentBean});
}

// The shared purchase path; the caller supplies just the payment, which reports by its result
// whether the money was taken.
void UIWeaponState::LockUpgradeManager::Buy(const std::function<bool(const WeaponBean&)>& pay) {
  if (!currentBean) return;
  const WeaponBean& bean = *currentBean;
  // Only an unbought weapon is sold, and a double tap pays once.
  if (model().Weapon().IsBought(bean.StringID) || !Kit::FreshTap()) return;
  Play(Database::SoundURI::fx_purchased);
  // A refused payment ends here with nothing granted. After a successful one, ownership is stored
  // first because the card marks, SetPage and the offer check that follow all ask IsBought.
  if (!pay(bean)) return;
  model().Weapon().Buy(bean.StringID);
  model().Weapon().EquipWeapon(bean);
  state->RefreshGunEquip();
  SetPage(bean);
  state->SetLto2WeaponVisible();
}

void UIWeaponState::LockUpgradeManager::BtnBuyGunWithCash() {
  Buy([](const WeaponBean& bean) {
    // The price is passed as a negative change: a weapon costing 500 sends -500, with the weapon's
    // id in the reason text.
    return controller().ChangeCash(-bean.NumCash, "Buy:" + bean.StringID);
  });
}

void UIWeaponState::LockUpgradeManager::BtnBuyGunWithGold() {
  Buy([](const WeaponBean& bean) {
    return controller().ChangeGold(-bean.NumGold, {}, "Buy:" + bean.StringID);
  });
}

// Swaps the two buttons directly instead of calling SetPage, since nothing else in the action area
// depends on whether the weapon is equipped. RefreshGunEquip then moves the mark on the cards.
void UIWeaponState::LockUpgradeManager::BtnEquip() {
  if (!currentBean || !model().Weapon().IsBought(currentBean->StringID)) return;
  model().Weapon().EquipWeapon(*currentBean);
  Show(gpEquip, false);
  Show(gpEquiped, true);
  state->RefreshGunEquip();
  Play(Database::SoundURI::fx_equip_weapon);
}

// --- the info block ---

void UIWeaponState::WeaponInfo::Bind(UIWeaponState& owner, eng::SceneObject& root) {
  state = &owner;
  lbWeaponName = Kit::LabelAt(root, "weapon_gun_name");
  lbPower = Kit::LabelAt(root, "weapon_attr_panel/weapon_power/weapon_powernum");
  upgradeManagerLock.Bind(owner, root);
  if (eng::SceneObject* pic = root.FindChild("PicGun")) picGun = pic->GetComponent<eng::UISprite>();
  // The four groups repeat the same child names, so one binding serves them all. A group that is
  // not found gives null, which Bind accepts and the setters later skip.
  attrDamage.Bind(root.FindChild("weapon_attr_panel/weapon_damage"));
  attrFireRate.Bind(root.FindChild("weapon_attr_panel/weapon_fire"));
  attrReload.Bind(root.FindChild("weapon_attr_panel/weapon_reload"));
  attrClipSize.Bind(root.FindChild("weapon_attr_panel/weapon_clip"));
}

void UIWeaponState::WeaponInfo::SetInfo(const WeaponBean& bean) {
  // A capable phone gets the weapon view and hides the flat picture; otherwise the sprite named by
  // the weapon's id is shown.
  if (BrumblePlatform::IsGoodPhone()) {
    if (picGun) picGun->Owner().SetActive(false);
    StoreWeaponShow::Instance().ShowWeapon(bean);
  } else if (picGun) {
    picGun->Owner().SetActive(true);
    picGun->SetSpriteName(bean.StringID);
  }
  // Runs after ShowWeapon, so that its ShowDepth or HideDepth call comes last for the weapon just
  // shown.
  upgradeManagerLock.SetPage(bean);
  if (lbWeaponName) {
    lbWeaponName->SetText(Kit::Upper(bean.Name));
    lbWeaponName->color = kNameBlue;
  }
  const auto& table = Table();
  const Database::GXWeapon& levels = model().Weapon();
  const std::string& id = bean.StringID;
  auto best = [&](GunComponentType type) { return table.MaxLevel(id, type); };
  // The arguments are the value at the player's present level, the best of any weapon for the bar
  // scale, and this weapon's value at its own top level.
  attrDamage.SetAttr(table.GetCurrentDamage(id, levels), table.MaxDamage(),
                     table.GetDamage(id, best(GunComponentType::Damage)));
  attrFireRate.SetAttr(table.GetCurrentFireRate(id, levels), table.MaxFireRate(),
                       table.GetFireRate(id, best(GunComponentType::FireRate)));
  attrClipSize.SetAttr(table.GetCurrentClipSize(id, levels), table.MaxClipSize(),
                       table.GetClipSize(id, best(GunComponentType::ClipSize)));
  attrReload.SetReload(table.GetCurrentReload(id, levels), id);
  if (lbPower) {
    const int power = levels.Power(id);
    // The tag colours the current power and [-] ends that colour; the maximum gets a colour of its
    // own. Power 120 of 300 gives the tag, then 120[-][001f4d]/300[-].
    lbPower->SetText(Kit::PowerTag(power) + std::to_string(power) + "[-][001f4d]/" +
                     std::to_string(levels.MaxPower(id)) + "[-]");
  }
}

// --- the screen ---

UIWeaponState::UIWeaponState(std::string key, bool hasTopBar)
    : AbsPanelState(std::move(key), hasTopBar) {}

// The page outlives its screen when the manager builds its screens again: the centring must not
// call back into a screen that is gone.
UIWeaponState::~UIWeaponState() {
  if (center) center->onCenter.Remove(onCenterId);
}

// Declares the nodes and components that Prepare and the Bind methods look up by path. Those
// lookups skip a missing node without a word, so a path changed there must be changed here too.
eng::PageContract UIWeaponState::Contract() {
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("").Require<LoopUIGrid>(kGrid).Require<eng::UICenterOnChild>(kGrid);
  c.Require<eng::UIBoxCollider>(kDragGun).Require<eng::UIBoxCollider>(kUpgradeButton);
  c.Require<eng::UIBoxCollider>(kVipButton)
      .Require<eng::UIBoxCollider>("weapon_lock/weapon_lock_di");
  for (const char* group : {"weapon_buttons/weapon_bucksgems_buy", "weapon_gold_buy"})
    c.Require<eng::UIBoxCollider>(std::string(group) + "/weapon_buy_back")
        .Require<eng::UILabel>(std::string(group) + "/weapon_bucks_num");
  c.Require<eng::UIBoxCollider>("weapon_buttons/weapon_equip_button/weapon_equip_back");
  c.Require("weapon_buttons/weapon_equiped_button").Require("weapon_upgrade_buttons/red_point");
  c.Require("weapon_upgrade_buttons/weapon_lb_upgrade")
      .Require("weapon_upgrade_buttons/weapon_max_level");
  c.Require<eng::UILabel>("weapon_buttons/weapon_unlock_button/weapon_unlock_lv");
  c.Require<eng::UILabel>("weapon_gun_name")
      .Require<eng::UILabel>("weapon_attr_panel/weapon_power/weapon_powernum");
  c.Require<eng::UISprite>("PicGun").Require("bg_map");
  // The children of all four groups carry the weapon_damage names, whatever the attribute. For the
  // fire rate one path becomes
  // weapon_attr_panel/weapon_fire/weapon_damage_bar/weapon_attrprogress_mid.
  for (const char* group : {"weapon_damage", "weapon_fire", "weapon_reload", "weapon_clip"}) {
    const std::string at = std::string("weapon_attr_panel/") + group + "/";
    c.Require<eng::UILabel>(at + "weapon_damage_info");
    for (const char* part :
         {"weapon_attrprogress_back", "weapon_attrprogress_front", "weapon_attrprogress_mid"})
      c.Require<eng::UISprite>(at + "weapon_damage_bar/" + part);
  }
  c.Require<eng::UILabel>("main_lto/main_lto_time")
      .Require<eng::UIBoxCollider>("main_lto/main_lto_saleitem");
  c.Require<eng::UIBoxCollider>("main_lto/main_lto_saleitem_di");
  return c;
}

void UIWeaponState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  owner_ = root;
  firstClickSound = true;
  vipWeapon = root->FindChild(kVipButton);
  if (vipWeapon) TweenHelper::AddScaleTween(*vipWeapon.Get(), 1.0f, 1.05f, 1.0f);
  bgMap = root->FindChild("bg_map");
  spOffer.Bind(root->FindChild("main_lto"));
  weaponInfo.Bind(*this, *root);
  // The list holds pointers into the config table in table order. That order matters: a card's
  // dataIdx indexes this list, and SwapWeaponPosition writes table indexes into dataIdx.
  for (const WeaponBean& bean : PMConfigReader::Instance().weapon.ListBean())
    weaponList.push_back(&bean);
  if (eng::SceneObject* grid = root->FindChild(kGrid)) {
    uiGrid = grid->GetComponent<LoopUIGrid>();
    center = grid->GetComponent<eng::UICenterOnChild>();
  }
  if (uiGrid) {
    const eng::ScreenInfo& screen = root->GetWorld().Screen();
    const eng::UIRoot* uiRoot = eng::UIGeometry::RootOf(*root);
    // The screen width is converted to interface units and shared among the visible cards, plus
    // one unit. With an active height of 720 on a 1920 by 1080 screen the width is 1280 units;
    // four cards would get 321 each. A zero height skips the step and keeps the page's own cell
    // width. It has to precede the layout calls below, which place the cards.
    if (uiRoot && screen.height > 0)
      uiGrid->cellWidth = static_cast<float>(uiRoot->ActiveHeight()) /
                              static_cast<float>(screen.height) * static_cast<float>(screen.width) /
                              kCardsOnScreen +
                          1.0f;
  }
  InitButton(kUpgradeButton, [this] { BtnUpgrade(); });
  InitButton(kVipButton, [this] { BtnBuyVip(); });
  if (uiGrid) {
    uiGrid->dataCount = static_cast<int>(weaponList.size());
    uiGrid->Reposition();
    uiGrid->DoReposition();  // the list is built now, while the cards are still active
  }
  // Subscribed after the row is built, so a centring raised during the build does not reach
  // CenterUpdate. The id is kept for the destructor to remove.
  if (center)
    onCenterId = center->onCenter.Add([this](eng::SceneObject& card) { CenterUpdate(&card); });
  if (eng::SceneObject* drag = root->FindChild(kDragGun)) {
    // This handler captures nothing from the screen, so unlike the centring one it needs no
    // removal when the screen is destroyed.
    eng::UIEventListener::Get(*drag).onDrag.Add([](eng::SceneObject& o, eng::Vector2 delta) {
      StoreWeaponShow::Instance().OnDragGun(o, delta);
    });
  }
  SetActiveAll(*root, false);
}

// Maps a card to its weapon through dataIdx, so changing that index gives the card another weapon
// without moving it. Returns null for an object that is no list card or whose index is out of
// range; callers have to test for it.
const WeaponBean* UIWeaponState::BeanOf(const eng::SceneObject& card) const {
  const auto* item = card.GetComponent<MvDragScrollView>();
  if (!item || item->dataIdx < 0 || item->dataIdx >= static_cast<int>(weaponList.size()))
    return nullptr;
  return weaponList[static_cast<std::size_t>(item->dataIdx)];
}

// Asks the centring component first, then takes the last card CenterUpdate handled, then the
// middle of the row. Null comes back only when none of these yields a card.
eng::SceneObject* UIWeaponState::CenteredCard() const {
  if (eng::SceneObject* card = center ? center->CenteredObject() : nullptr) return card;
  if (lastCenter) return lastCenter.Get();
  if (!uiGrid || uiGrid->ItemItemList().empty()) return nullptr;
  auto middle = uiGrid->ItemItemList().begin();  // before the first centring: the middle card
  // For seven cards this steps 3 from the start and lands on the fourth.
  std::advance(middle, uiGrid->ItemItemList().size() / 2);
  return middle->Get() ? &(*middle)->Owner() : nullptr;
}

void UIWeaponState::Reset(qJ::IUIState*, const qJ::UIMessages& messages) {
  curLevelBean_ = PMConfigReader::Instance().level.GetBean(model().UnlockLevelNum());
  // Hidden until SetLto2WeaponVisible decides at the end, so an early return below leaves the
  // button off.
  Show(vipWeapon, false);
  Show(bgMap, !BrumblePlatform::IsGoodPhone());
  if (eng::SceneObject* root = GetPanel())
    if (eng::SceneObject* drag = root->FindChild(kDragGun))
      StoreWeaponShow::Instance().SetViewArea(drag->GetComponent<eng::UIWidget>());
  // The type of the first message selects the action: a bool asks for a recommendation, a
  // WeaponBean names the weapon to show. Both change only indexes and chooseBean; the painting
  // follows below.
  if (!messages.empty()) {
    if (uiGrid) uiGrid->Reposition();
    if (const bool* strongest = std::any_cast<bool>(&messages.front()))
      RecommendChoose(*strongest);
    else if (const WeaponBean* bean = std::any_cast<WeaponBean>(&messages.front()))
      SwapWeaponPosition(*bean);
  }
  // Read after the index exchange, so BeanOf now yields the requested weapon for the centred card.
  eng::SceneObject* centred = CenteredCard();
  if (!centred) return;
  if (const WeaponBean* bean = BeanOf(*centred)) chooseBean = bean;
  const auto* centredItem = centred->GetComponent<MvDragScrollView>();
  if (uiGrid)
    for (const auto& item : uiGrid->ItemItemList()) {
      // A second card may carry the same weapon as the centre after an exchange. If the centre
      // went from index 2 to 5 and another card also holds 5, that card takes 2, the index that
      // left the centre.
      if (!item) continue;
      if (&item->Owner() != centred && centredItem && item->dataIdx == centredItem->dataIdx)
        item->dataIdx = oldCenterBak;
      SetWeaponCardSelect(&item->Owner(), ItemState::Unchoose);
    }
  // Comes after the loop, which has painted every card, the centred one included, as not chosen.
  SetWeaponCardSelect(centred, ItemState::Choose);
  if (chooseBean) weaponInfo.SetInfo(*chooseBean);
  if (center && !center->CenteredObject()) center->CenterOn(*centred);  // the first opening
  spOffer.UpdateRemainTime();
  SetLto2WeaponVisible();
}

void UIWeaponState::OnShow(const qJ::UIMessages& messages) {
  AbsPanelState::OnShow(messages);
  Kit::SkyCamera(true);
  // While the page is open the controller's offer tick refreshes the remaining time. OnClose
  // clears this hook and turns the sky camera off again, so the two methods must stay paired.
  controller().mainPageSpecialOfferUpdate.Assign(owner_, [this] { spOffer.UpdateRemainTime(); });
}

void UIWeaponState::OnClose() {
  AbsPanelState::OnClose();
  StoreWeaponShow::Instance().Hide();
  Kit::SkyCamera(false);
  controller().mainPageSpecialOfferUpdate.Clear();
}

void UIWeaponState::AfterTutorial(bool isShowTutor) {
  if (isShowTutor) Show(vipWeapon, false);
}

void UIWeaponState::CenterUpdate(eng::SceneObject* card) {
  // The same card centred again changes nothing and is ignored, which also avoids a repeated
  // sound. The grid is required because the recycling below dereferences it.
  if (!card || card == lastCenter.Get() || !uiGrid) return;
  // The first centring comes from opening the page rather than from a swipe, so it stays silent.
  if (firstClickSound)
    firstClickSound = false;
  else
    Play(Database::SoundURI::fx_switch_item);
  const WeaponBean* bean = BeanOf(*card);
  if (!bean) return;
  chooseBean = bean;
  // Marks the weapon as seen, but only once its level is reached; a locked weapon keeps its badge
  // for the day it opens. This has to precede the repaint below, which reads that mark.
  if (model().UnlockLevelNum() >= bean->UnlockLevel) model().Weapon().Check(bean->StringID);
  SetLto2WeaponVisible();
  SetWeaponCardSelect(card, ItemState::Choose);
  // The component needs no test here: BeanOf returned a weapon, which it can do only for a card
  // that has one.
  const int s = card->GetComponent<MvDragScrollView>()->seq;
  LoopUIGrid& grid = *uiGrid.Get();
  // Moves cards from the longer side to the shorter until the centre has enough on both. With
  // cards 0 to 6 and the centre at 5, one card lies to the right and five to the left; if each
  // move shifts both ends by one, two moves give 2 to 8, three on each side. A moved card shows
  // another weapon and is repainted; a null result stops the loop.
  if (grid.LastNo() - s < s - grid.FirstNo()) {
    while (grid.LastNo() - s < s - grid.FirstNo())
      if (eng::SceneObject* moved = grid.FirstToLast())
        SetWeaponCardSelect(moved, ItemState::Unchoose);
      else
        break;
  } else {
    // The mirror case, which also receives an already balanced row and then does nothing.
    while (s - grid.FirstNo() < grid.LastNo() - s)
      if (eng::SceneObject* moved = grid.LastToFirst())
        SetWeaponCardSelect(moved, ItemState::Unchoose);
      else
        break;
  }
  // lastCenter still names the previous card here, so it must be overwritten only after this line.
  // If that card was recycled above, it is simply painted again for its new weapon.
  if (lastCenter) SetWeaponCardSelect(lastCenter.Get(), ItemState::Unchoose);
  weaponInfo.SetInfo(*chooseBean);
  lastCenter = card;
}

// Repaints the whole card from its current weapon, not just the highlight, which is why it is also
// the call to make after a card's dataIdx has changed.
void UIWeaponState::SetWeaponCardSelect(eng::SceneObject* card, ItemState itemState) {
  if (!card) return;
  const WeaponBean* w = BeanOf(*card);
  if (!w) return;
  const Database::GXWeapon& weapon = model().Weapon();
  const bool chosen = itemState == ItemState::Choose;
  auto show = [card](const char* path, bool on) {
    if (eng::SceneObject* o = card->FindChild(path)) SetActiveAll(*o, on);
  };
  show("weapon_gun_selected", chosen);
  show("weapon_skin_back", !chosen);
  // The badge shows for a weapon whose level is reached and that has not yet been centred since
  // then.
  show("weapon_new", model().UnlockLevelNum() >= w->UnlockLevel && !weapon.IsCheck(w->StringID));
  show("weapon_upgrade_new",
       weapon.IsBought(w->StringID) && weapon.EnoughCurrencyUpgrade(w->StringID));
  const int power = weapon.Power(w->StringID);
  // Name and power share one loop because both take the same colour. The [-] ends the power tag,
  // so in 120[-]/300 the maximum falls back to the label colour set below.
  for (const auto& [path, text] :
       {std::pair<const char*, std::string>{"weapon_name", w->Name},
        {"weapon_power", Kit::PowerTag(power) + std::to_string(power) + "[-]/" +
                             std::to_string(weapon.MaxPower(w->StringID))}})
    if (eng::UILabel* label = Kit::LabelAt(*card, path)) {
      label->SetText(text);
      label->color = chosen ? kCardChosen : eng::Color::White();
    }
  if (eng::SceneObject* pic = card->FindChild("weapon_gun_pic"))
    if (auto* sprite = pic->GetComponent<eng::UISprite>()) sprite->SetSpriteName(w->StringID);
  SetCardEquip(*card, *w);
}

// An equipped weapon lights both marks, an owned but unequipped one only the first, an unbought
// one neither. The result tells whether it is equipped.
bool UIWeaponState::SetCardEquip(eng::SceneObject& card, const WeaponBean& bean) {
  const Database::GXWeapon& weapon = model().Weapon();
  const bool bought = weapon.IsBought(bean.StringID);
  const bool equipped = bought && weapon.IsEquip(bean.StringID);
  if (eng::SceneObject* o = card.FindChild("weapon_own_unselected")) SetActiveAll(*o, bought);
  if (eng::SceneObject* o = card.FindChild("weapon_own_selected")) SetActiveAll(*o, equipped);
  return equipped;
}

// Goes over all the cards, because equipping one weapon can take the mark from another. It leaves
// names, badges and highlight alone.
void UIWeaponState::RefreshGunEquip() {
  if (!uiGrid) return;
  for (const auto& item : uiGrid->ItemItemList())
    if (item)
      if (const WeaponBean* bean = BeanOf(item->Owner())) SetCardEquip(item->Owner(), *bean);
}

// Returns the first card showing the weapon. Failing that, it returns the last centred card, or
// null before any centring, so a result need not show weaponID.
eng::SceneObject* UIWeaponState::getWeponTransform(const std::string& weaponID) {
  if (uiGrid)
    for (const auto& item : uiGrid->ItemItemList())
      if (item)
        if (const WeaponBean* bean = BeanOf(item->Owner()); bean && bean->StringID == weaponID)
          return &item->Owner();
  return lastCenter.Get();
}

// Picks between the equipped pistol and machine gun: the stronger when the flag is true, the
// weaker when it is false. Powers of 120 and 90 give the pistol for true and the gun for false; a
// tie gives the gun for true and the pistol for false. With one of them equipped that one is
// taken, and with neither the row stays as it is.
void UIWeaponState::RecommendChoose(bool priorityPowMax) {
  const auto& table = PMConfigReader::Instance().weapon;
  const Database::GXWeapon& weapon = model().Weapon();
  const WeaponBean* pistol = table.GetWeapon(weapon.PistolEuip());
  const WeaponBean* gun = table.GetWeapon(weapon.MachineGunEuip());
  const WeaponBean* choice = pistol ? pistol : gun;
  if (pistol && gun) {
    const int p = weapon.Power(pistol->StringID), g = weapon.Power(gun->StringID);
    choice = priorityPowMax ? (p > g ? pistol : gun) : (g < p ? gun : pistol);
  }
  if (choice) SwapWeaponPosition(*choice);
}

// Brings a weapon to the centre without scrolling, by trading data indexes with the card that
// shows it. Nothing is repainted here, so the caller has to do that, as Reset does.
void UIWeaponState::SwapWeaponPosition(const WeaponBean& select) {
  eng::SceneObject* a = chooseBean ? getWeponTransform(chooseBean->StringID) : CenteredCard();
  if (!a) a = CenteredCard();
  if (!a) return;
  auto* aItem = a->GetComponent<MvDragScrollView>();
  if (const WeaponBean* bean = BeanOf(*a)) chooseBean = bean;
  eng::SceneObject* b = getWeponTransform(select.StringID);
  auto* bItem = b ? b->GetComponent<MvDragScrollView>() : nullptr;
  if (!aItem) return;
  // Saved before the exchange for Reset, which gives it to a further card that repeats the new
  // centre's weapon. A centre at 2 and a target at 5 end up as 5 and 2.
  oldCenterBak = aItem->dataIdx;
  if (bItem && aItem->dataIdx != bItem->dataIdx)
    std::swap(aItem->dataIdx, bItem->dataIdx);
  else if (!bItem)  // the weapon is on no card: the centred card shows it
    if (auto idx = PMConfigReader::Instance().weapon.stringID2Idx(select.StringID))
      aItem->dataIdx = *idx;
}

// The limited offer and the all-guns button share the spot, so at most one is shown. The offer
// wins when the chosen weapon is its reward, is unlocked by level and is not yet bought; otherwise
// the button appears unless all guns are already unlocked. Call it again whenever the selection or
// ownership changes.
void UIWeaponState::SetLto2WeaponVisible() {
  const auto* offer = PMConfigReader::Instance().ltOffer.GetLtoBean();
  if (chooseBean && offer && chooseBean->StringID == offer->Reward2 &&
      model().UnlockLevelNum() >= chooseBean->UnlockLevel &&
      !model().Weapon().IsBought(chooseBean->StringID)) {
    spOffer.SetEntrance();
    Show(vipWeapon, false);
    return;
  }
  spOffer.Hide();
  Show(vipWeapon, !model().Props().IsUnlockAllGun());
}

// Opens the upgrade screen only for a weapon with a level left, and hands it a copy of the bean.
void UIWeaponState::BtnUpgrade() {
  if (chooseBean && model().Weapon().CanUpgrade(chooseBean->StringID))
    MainUIManager::Instance().Next(MainUIManager::UI_UPGRADE, {*chooseBean});
}

void UIWeaponState::BtnBuyVip() {
  if (const auto* pack = PMConfigReader::Instance().prop.AllGun())
    MainUIManager::Instance().Next(MainUIManager::UI_BUY_BOOSTER, {*pack});
}

void UIWeaponState::BtnTutorialSelect() {
  // The card is centred through the component, so the selection is updated by the same event as
  // after a swipe.
  eng::SceneObject* card = getWeponTransform(kTutorialWeapon);
  if (card && center) center->CenterOn(*card);
}

void UIWeaponState::BtnBuyGun() {
  weaponInfo.upgradeManagerLock.BtnBuyGunWithCash();
  // Buy returns early when nothing was bought, so the offer area is brought up to date here in
  // either case.
  SetLto2WeaponVisible();
}

// Needs a current world; when that world has no sound service the clip is dropped.
void UIWeaponState::Play(std::string_view clip) {
  if (auto* sound = eng::World::Current()->GetService<qJ::ISoundPlayer>()) sound->PlayOneShot(clip);
}

}  // namespace mv::ui
