/*
 * Raises a weapon's damage, fire rate, reload and clip size one level at a time, for cash or gold.
 * Prepare must run first: it ties each component to its button and bar groups and wires the taps.
 * Reset takes the weapon from the message, redraws the page and selects the recommended component.
 * Select sets compType, which the prices, the power preview and both buy buttons work on. A
 * purchase goes from NextLevelBean through the controller's payment to UpgradeLevel, which raises
 * the level in the model and redraws. Levels aren't kept here but read from the model by
 * gunBean.StringID.
 */
#include "menu/UIUpgradeState.h"

#include <array>

#include "data/model/GXModel.h"
#include "data/model/GXWeapon.h"
#include "data/sound/SoundURI.h"
#include "data/tables/PMConfigReader.h"
#include "data/tables/UpgradeBean.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "menu/StoreWeaponShow.h"
#include "menu/UIWeaponState.h"
#include "menu/WeaponPageKit.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"

namespace mv::ui {
namespace {

using Database::PMConfig::PMConfigReader;
using Database::PMConfig::Upgrade;
using Kit = WeaponPageKit;
using Type = Database::PMConfig::GunComponentType;

constexpr eng::Color kSelected = Kit::Rgb(167, 92, 2);
constexpr eng::Color kDarkBlue = Kit::Rgb(0, 41, 105);

// The component's button group and bar group on the page.
struct Component {
  Type type;
  const char* button;
  const char* bar;
};
// Contract and Prepare both walk this table, so a group renamed here is required and bound under
// the same name. The strings must match the page's object names letter for letter.
constexpr Component kComponents[] = {
    {Type::Damage, "upgrade_damge", "upgrade_attr_panel/upgrade_damage"},
    {Type::FireRate, "upgrade_firerate", "upgrade_attr_panel/upgrade_fire"},
    {Type::Reload, "upgrade_reload", "upgrade_attr_panel/upgrade_reload"},
    {Type::ClipSize, "upgrade_clipsize", "upgrade_attr_panel/upgrade_clip"},
};

const Upgrade& Table() { return PMConfigReader::Instance().upgrade; }

void Show(const eng::Handle<eng::SceneObject>& object, bool on) {
  if (object) AbsBrumbleGameUIState::SetActiveAll(*object.Get(), on);
}

void Tint(const eng::Handle<eng::UILabel>& label, const eng::Color& color) {
  if (label) label->color = color;
}

}  // namespace

// --- a component's button ---

void UIUpgradeState::BtnUpgrade::Bind(UIUpgradeState& owner, eng::SceneObject* group,
                                      GunComponentType type) {
  // Owner and type are stored before the group is checked, because UnSelect and GetCostPerformance
  // read them even when the group wasn't found.
  uiUpgradeState = &owner;
  compType = type;
  typeName = Upgrade::Enum2Str(type);
  if (!group) return;
  // The four groups share one set of child names, so "upgrade_damage" is the caption in the reload
  // group too; its text is set from the type below.
  btn = group->FindChild("upgrade_damage_back/upgrade_item_back");
  select = group->FindChild("upgrade_damage_back/upgrade_item_back_selected");
  dot = group->FindChild("upgrade_recommend_1/upgrade_recommend");
  lbLv = Kit::LabelAt(*group, "upgrade_lv_damage");
  lbCompType = Kit::LabelAt(*group, "upgrade_damage");
  if (lbCompType) lbCompType->SetText(Kit::Upper(GetCompName(typeName)));
}

void UIUpgradeState::BtnUpgrade::AddButtonScript(std::function<void()> callback) {
  // The callback is kept as well as attached, because Reset calls it directly to select the
  // recommended component without a tap.
  selectCallback = std::move(callback);
  if (btn)
    qJ::SceneObjectHelper::AddButtonScript(*btn.Get(), selectCallback,
                                           qJ::SceneObjectHelper::BtnType::SwitchItem);
}

void UIUpgradeState::BtnUpgrade::Selected() {
  Show(select, true);
  Tint(lbCompType, kSelected);
  Tint(lbLv, kSelected);
}

void UIUpgradeState::BtnUpgrade::UnSelect() {
  Show(select, false);
  // At its top level a component shows its level in the same dark blue as its caption, below that
  // in white. The level is read from the model here, so a purchase must be stored before the
  // buttons are redrawn.
  Tint(lbLv, uiUpgradeState->AtMaxLevel(compType) ? kDarkBlue : eng::Color::White());
  Tint(lbCompType, kDarkBlue);
}

void UIUpgradeState::BtnUpgrade::Update() {
  if (!lbLv) return;
  const int level = model().Weapon().CurrentLevel(uiUpgradeState->gunBean.StringID, compType);
  lbLv->SetText(uiUpgradeState->AtMaxLevel(compType) ? "MAX" : "Lv." + std::to_string(level));
}

float UIUpgradeState::BtnUpgrade::GetCostPerformance() const {
  const std::string& id = uiUpgradeState->gunBean.StringID;
  const int level = model().Weapon().CurrentLevel(id, compType);
  // Recommend accepts values above 0 only, so -1 keeps a fully upgraded component from being
  // recommended. Below the top level the value also depends on the cash and gold held, so it has
  // to be asked again after each payment.
  if (level >= Table().MaxLevel(id, compType)) return -1.0f;
  return Table().GetCostPerformance(id, compType, level, model().Cash(), model().Gold());
}

void UIUpgradeState::BtnUpgrade::SetRecomment(bool active) { Show(dot, active); }

// A type name that matches none of the three comparisons comes out as "Reload", so a further
// component would need its own line.
std::string UIUpgradeState::BtnUpgrade::GetCompName(const std::string& type) {
  if (type == Upgrade::TYPE_CLIP_SIZE) return "Clip Size";
  if (type == Upgrade::TYPE_DAMAGE) return "Damage";
  if (type == Upgrade::TYPE_FIRE_RATE) return "Fire Rate";
  return "Reload";
}

// --- a component's bars ---

void UIUpgradeState::AttrSlider::Bind(UIUpgradeState& owner, eng::SceneObject* group,
                                      GunComponentType component) {
  state = &owner;
  type = component;
  if (!group) return;
  // The reload group has a down arrow and a down label where the others have up ones. Contract
  // requires the label but not the arrow, so iconArrow may be empty; Show passes over an empty
  // handle.
  const bool reload = type == Type::Reload;
  iconArrow = group->FindChild(reload ? "upgrade_down" : "upgrade_up");
  lbInc = Kit::LabelAt(*group, reload ? "upgrade_down1" : "upgrade_up1");
  lbCurrentValue = Kit::LabelAt(*group, "upgrade_damage_info");
  front_next = group->FindChild("upgrade_damage_bar/upgrade_attrprogress_mid");
  currentSlider = Kit::BarAt(*group, "upgrade_damage_bar/upgrade_attrprogress_back",
                             "upgrade_damage_bar/upgrade_attrprogress_front", 0.5f);
  nextSlider = Kit::BarAt(*group, "upgrade_damage_bar/upgrade_attrprogress_mid",
                          "upgrade_damage_bar/upgrade_attrprogress_mid", 0.9f);
}

std::string UIUpgradeState::AttrSlider::Text(int level) const {
  const std::string& id = state->gunBean.StringID;
  switch (type) {
    case Type::Damage:
      return std::to_string(Table().GetDamage(id, level));
    case Type::FireRate:
      return std::to_string(Table().GetFireRate(id, level));
    case Type::ClipSize:
      return std::to_string(Table().GetClipSize(id, level));
    // Reload leaves the switch for the return below, which formats it as a time; the other three
    // are plain numbers.
    case Type::Reload:
      break;
  }
  return Kit::Seconds(Table().GetReload(id, level));
}

float UIUpgradeState::AttrSlider::Bar(int level) const {
  const std::string& id = state->gunBean.StringID;
  // The cast comes before the division, since two ints would divide to 0 for any value below the
  // maximum: 30 of 120 gives 0.25. A maximum of 0 or less gives an empty bar instead of a division
  // by zero.
  auto share = [](int value, int max) {
    return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f;
  };
  switch (type) {
    case Type::Damage:
      return share(Table().GetDamage(id, level), Table().MaxDamage());
    case Type::FireRate:
      return share(Table().GetFireRate(id, level), Table().MaxFireRate());
    case Type::ClipSize:
      return share(Table().GetClipSize(id, level), Table().MaxClipSize());
    case Type::Reload:
      break;
  }
  return Kit::ReloadBar(Table().GetReload(id, level));
}

void UIUpgradeState::AttrSlider::SetMax() {
  Show(iconArrow, false);
  if (lbInc) lbInc->Owner().SetActive(false);
}

// Shows the component as it stands: value and bar of the present level, the next-level bar at
// zero, no arrow and no gain. UnselectAllBtn puts all four components in this state before Select
// builds a preview on one of them.
void UIUpgradeState::AttrSlider::SetCurrent() {
  if (state->AtMaxLevel(type)) SetMax();
  Show(iconArrow, false);
  if (lbInc) lbInc->Owner().SetActive(false);
  const int level = model().Weapon().CurrentLevel(state->gunBean.StringID, type);
  if (lbCurrentValue) lbCurrentValue->SetText(Text(level));
  if (currentSlider) currentSlider->SetValue(Bar(level));
  if (nextSlider) nextSlider->SetValue(0.0f);
}

void UIUpgradeState::AttrSlider::SetCurrentAndAfter() {
  // With no next level there is nothing to preview, so the value and bars stay as SetCurrent left
  // them. That is why Select calls UnselectAllBtn first.
  if (state->AtMaxLevel(type)) {
    SetMax();
    return;
  }
  Show(iconArrow, true);
  if (lbInc) lbInc->Owner().SetActive(true);
  Show(front_next, true);
  const std::string& id = state->gunBean.StringID;
  // The two bars show levels a and b, while the value label already shows level b and lbInc the
  // difference. With damage 40 at a and 46 at b, the label reads 46 and the gain 6.
  const int a = model().Weapon().CurrentLevel(id, type), b = a + 1;
  if (currentSlider) currentSlider->SetValue(Bar(a));
  if (nextSlider) nextSlider->SetValue(Bar(b));
  if (lbCurrentValue) lbCurrentValue->SetText(Text(b));
  if (!lbInc) return;
  switch (type) {
    case Type::Damage:
      lbInc->SetText(std::to_string(Table().GetDamage(id, b) - Table().GetDamage(id, a)));
      break;
    case Type::FireRate:
      lbInc->SetText(std::to_string(Table().GetFireRate(id, b) - Table().GetFireRate(id, a)));
      break;
    case Type::ClipSize:
      lbInc->SetText(std::to_string(Table().GetClipSize(id, b) - Table().GetClipSize(id, a)));
      break;
    case Type::Reload:
      // Subtracted the other way round from the rest, so that a shorter time gives a positive
      // gain: 25 at a and 22 at b pass 3 to Seconds.
      lbInc->SetText(Kit::Seconds(Table().GetReload(id, a) - Table().GetReload(id, b)));
      break;
  }
}

// --- the screen ---

UIUpgradeState::UIUpgradeState(std::string key, bool hasTopBar)
    : AbsPanelState(std::move(key), hasTopBar) {}

eng::PageContract UIUpgradeState::Contract() {
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("").Require<eng::UILabel>("upgrade_gun_name");
  c.Require<eng::UILabel>("upgrade_attr_panel/upgrade_power/upgrade_powernum1")
      .Require<eng::UIAnchor>("upgrade_attr_panel/upgrade_power/upgrade_powernum1");
  c.Require<eng::UILabel>("upgrade_attr_panel/upgrade_power/upgrade_powernum2")
      .Require<eng::UIAnchor>("upgrade_attr_panel/upgrade_power/upgrade_to");
  c.Require<eng::UILabel>("upgrade_gems_buy/upgrade_bucks_num")
      .Require<eng::UILabel>("upgrade_bucks_buy/upgrade_bucks_num");
  c.Require<eng::UIBoxCollider>(kCashBuy).Require<eng::UIBoxCollider>(kGoldBuy).Require(
      "upgrade_or");
  c.Require<eng::UIBoxCollider>("DragGun").Require<eng::UISprite>("PicGun").Require("bg_map");
  // These are the child paths that the two Bind methods look up. A path changed there must change
  // here too, or the contract checks for a part the screen no longer uses.
  for (const Component& component : kComponents) {
    const std::string b = std::string(component.button) + "/";
    c.Require<eng::UIBoxCollider>(b + "upgrade_damage_back/upgrade_item_back")
        .Require(b + "upgrade_damage_back/upgrade_item_back_selected")
        .Require<eng::UILabel>(b + "upgrade_lv_damage")
        .Require<eng::UILabel>(b + "upgrade_damage")
        .Require(b + "upgrade_recommend_1/upgrade_recommend");
    const std::string a = std::string(component.bar) + "/";
    const bool reload = component.type == Type::Reload;
    c.Require<eng::UILabel>(a + "upgrade_damage_info")
        .Require<eng::UILabel>(a + (reload ? "upgrade_down1" : "upgrade_up1"));
    for (const char* part :
         {"upgrade_attrprogress_back", "upgrade_attrprogress_front", "upgrade_attrprogress_mid"})
      c.Require<eng::UISprite>(a + "upgrade_damage_bar/" + part);
  }
  return c;
}

void UIUpgradeState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  lbGunName = Kit::LabelAt(*root, "upgrade_gun_name");
  lbCurrentPower = Kit::LabelAt(*root, "upgrade_attr_panel/upgrade_power/upgrade_powernum1");
  lbNextPower = Kit::LabelAt(*root, "upgrade_attr_panel/upgrade_power/upgrade_powernum2");
  if (lbCurrentPower) anchorCurrentPower = lbCurrentPower->Owner().GetComponent<eng::UIAnchor>();
  // Saved before RefreshPower first moves the label, as this is the place it returns to whenever
  // the next power is shown.
  if (anchorCurrentPower) originAnchorPower = anchorCurrentPower->relativeOffset;
  iconPowerArrow = root->FindChild("upgrade_attr_panel/upgrade_power/upgrade_to");
  if (iconPowerArrow) anchorPowerArrow = iconPowerArrow->GetComponent<eng::UIAnchor>();
  lbNumGold = Kit::LabelAt(*root, "upgrade_gems_buy/upgrade_bucks_num");
  lbNumCash = Kit::LabelAt(*root, "upgrade_bucks_buy/upgrade_bucks_num");
  gpGoldBuy = root->FindChild("upgrade_gems_buy");
  gpCashBuy = root->FindChild("upgrade_bucks_buy");
  gpOr = root->FindChild("upgrade_or");
  bgMap = root->FindChild("bg_map");
  if (eng::SceneObject* pic = root->FindChild("PicGun"))
    gunPic = pic->GetComponent<eng::UISprite>();
  // Binding comes before the AddButtonScript calls below, which attach each tap to the btn that
  // Bind has found.
  for (const Component& component : kComponents) {
    ButtonOf(component.type).Bind(*this, root->FindChild(component.button), component.type);
    BarOf(component.type).Bind(*this, root->FindChild(component.bar), component.type);
  }
  btnDamage.AddButtonScript([this] { SelectDamage(); });
  btnFireRate.AddButtonScript([this] { SelectFireRate(); });
  btnReload.AddButtonScript([this] { SelectReload(); });
  btnClipSize.AddButtonScript([this] { SelectClipSize(); });
  InitButton(kCashBuy, [this] { BtnUpgradeUseCash(); });
  InitButton(kGoldBuy, [this] { BtnUpgradeUseGold(); });
  if (eng::SceneObject* drag = root->FindChild("DragGun")) {
    eng::UIEventListener::Get(*drag).onDrag.Add([](eng::SceneObject& o, eng::Vector2 delta) {
      StoreWeaponShow::Instance().OnDragGun(o, delta);
    });
  }
  SetActiveAll(*root, false);
}

// The enum numbers the components 0 to 3, in the order of these lists.
UIUpgradeState::BtnUpgrade& UIUpgradeState::ButtonOf(GunComponentType type) {
  // The index isn't checked, so a new enum value needs an entry at its own position both here and
  // in BarOf.
  const std::array<BtnUpgrade*, 4> byType{&btnDamage, &btnFireRate, &btnReload, &btnClipSize};
  return *byType[static_cast<std::size_t>(type)];
}

UIUpgradeState::AttrSlider& UIUpgradeState::BarOf(GunComponentType type) {
  const std::array<AttrSlider*, 4> byType{&attrDamage, &attrFireRate, &attrReload, &attrClipSize};
  return *byType[static_cast<std::size_t>(type)];
}

bool UIUpgradeState::AtMaxLevel(GunComponentType type) const {
  return model().Weapon().CurrentLevel(gunBean.StringID, type) >=
         Table().MaxLevel(gunBean.StringID, type);
}

// UnselectAllBtn resets every button and bar, so it must come before the chosen ones are
// highlighted. compType must be set before RefreshPower and SetPrice, which read it instead of
// taking the type as an argument.
void UIUpgradeState::Select(GunComponentType type) {
  UnselectAllBtn();
  compType = type;
  ButtonOf(type).Selected();
  BarOf(type).SetCurrentAndAfter();
  RefreshPower(true);
  SetPrice();
}

// Returns the price row of the level to be bought, not of the present one: with a maximum of 5,
// level 4 gives the row for 5 and level 5 gives null. Callers take null to mean that nothing is
// for sale.
const Database::PMConfig::UpgradeBean* UIUpgradeState::NextLevelBean() const {
  const int level = model().Weapon().CurrentLevel(gunBean.StringID, compType);
  if (level >= Table().MaxLevel(gunBean.StringID, compType)) return nullptr;
  return Table().GetBean(gunBean.StringID, compType, level + 1);
}

void UIUpgradeState::BtnUpgradeUseCash() {
  const auto* row = NextLevelBean();
  if (!row || !Kit::FreshTap()) return;  // at the top level there is nothing to pay for
  // The price is passed negated, so 300 goes in as -300. The level rises only when the payment
  // returns true, and the row is fetched before that, while the model still holds the old level.
  if (controller().ChangeCash(-row->NumCash, "Upgrade:" + gunBean.StringID)) UpgradeLevel();
}

void UIUpgradeState::BtnUpgradeUseGold() {
  const auto* row = NextLevelBean();
  // The row is tested first, so at the top level FreshTap isn't called at all.
  if (!row || !Kit::FreshTap()) return;
  if (controller().ChangeGold(-row->NumGold, {}, "Upgrade:" + gunBean.StringID)) UpgradeLevel();
}

void UIUpgradeState::UpgradeLevel() {
  // The model is raised first because everything after it reads the level from there. Select then
  // moves the preview and price on to the following level, or hides the price at the top, and
  // UpdateButtons renews the level texts and the recommendation, which the payment may have
  // changed.
  model().Weapon().UpgradeLevel(gunBean.StringID, compType);
  Select(compType);
  UpdateButtons();
  StoreWeaponShow::Instance().Upgrade();
  UIWeaponState::Play(Database::SoundURI::fx_upgrade);
}

void UIUpgradeState::RefreshPower(bool selected) {
  const Database::GXWeapon& weapon = model().Weapon();
  const int power = weapon.Power(gunBean.StringID);
  if (lbCurrentPower) lbCurrentPower->SetText(Kit::PowerTag(power) + std::to_string(power) + "[-]");
  // The next power and its arrow appear only when the caller asks for them and compType is below
  // its top level. The label's text is set in either case, even while it is hidden.
  bool shown = false;
  if (AtMaxLevel(compType)) {
    if (lbNextPower) lbNextPower->SetText(std::to_string(power));
  } else {
    if (lbNextPower)
      lbNextPower->SetText(std::to_string(weapon.NextLevelPower(gunBean.StringID, compType)));
    shown = selected;
  }
  if (lbNextPower) lbNextPower->Owner().SetActive(shown);
  if (iconPowerArrow) iconPowerArrow->SetActive(shown);
  // While the arrow is hidden, the current power takes over the arrow's offset; once it is shown
  // again, the label goes back to the offset saved in Prepare.
  if (anchorCurrentPower)
    anchorCurrentPower->relativeOffset =
        shown || !anchorPowerArrow ? originAnchorPower : anchorPowerArrow->relativeOffset;
}

void UIUpgradeState::SetPrice() {
  const auto* row = NextLevelBean();
  SetButtonUpgradeVisible(row != nullptr);
  // The price labels keep their old numbers here, which don't show because their groups have just
  // been hidden.
  if (!row) return;
  if (lbNumCash) lbNumCash->SetText(std::to_string(row->NumCash));
  if (lbNumGold) lbNumGold->SetText(std::to_string(row->NumGold));
}

void UIUpgradeState::SetButtonUpgradeVisible(bool visible) {
  for (const auto* group : {&gpGoldBuy, &gpCashBuy, &gpOr}) Show(*group, visible);
}

void UIUpgradeState::UnselectAllBtn() {
  for (BtnUpgrade* button : allButtons) button->UnSelect();
  for (AttrSlider* bar : {&attrDamage, &attrFireRate, &attrClipSize, &attrReload})
    bar->SetCurrent();
}

// Returns the recommended button so that Reset can select it; UpgradeLevel ignores the result and
// leaves the player's selection alone.
UIUpgradeState::BtnUpgrade* UIUpgradeState::UpdateButtons() {
  for (BtnUpgrade* button : allButtons) button->Update();
  return Recommend();
}

UIUpgradeState::BtnUpgrade* UIUpgradeState::Recommend() {
  BtnUpgrade* best = nullptr;
  float bestValue = 0.0f;
  for (BtnUpgrade* button : allButtons) {
    const float p = button->GetCostPerformance();
    button->SetRecomment(false);
    // The comparison is strict, so the earlier button in allButtons wins a tie: values of -1, 0.2,
    // 0.5 and 0.5 pick the third. If none is above 0, best stays null and no dot is shown.
    if (p > 0 && p > bestValue) best = button, bestValue = p;
  }
  if (best) best->SetRecomment(true);
  return best;
}

void UIUpgradeState::Reset(qJ::IUIState*, const qJ::UIMessages& messages) {
  const bool good = qJ::BrumblePlatform::IsGoodPhone();
  Show(bgMap, !good);
  Kit::SkyCamera(true);
  // A message of another type gives null here, and without a usable message the screen keeps the
  // weapon it had. This must come before the calls below, which all look up levels by gunBean.
  if (!messages.empty())
    if (const auto* bean = std::any_cast<Database::PMConfig::WeaponBean>(&messages.front()))
      gunBean = *bean;
  if (lbGunName) lbGunName->SetText(Kit::Upper(gunBean.Name));
  BtnUpgrade* rec = UpdateButtons();
  SetButtonUpgradeVisible(false);
  UnselectAllBtn();
  // Selecting the recommended component brings back the buy buttons hidden above. Without a
  // recommendation they stay hidden and no component is highlighted until the player taps one.
  if (rec && rec->selectCallback) rec->selectCallback();
  // Called after the selection, so the screen opens with the current power alone, even if a
  // component has just been selected. The next power can appear from the following Select on.
  RefreshPower(false);
  // On a good phone StoreWeaponShow presents the weapon, with DragGun's widget as its view area
  // and the flat picture hidden. Otherwise the sprite named by the weapon's StringID stands in for
  // it, over the bg_map shown above.
  if (good) {
    if (gunPic) gunPic->Owner().SetActive(false);
    StoreWeaponShow::Instance().ShowWeapon(gunBean);
    if (eng::SceneObject* root = GetPanel())
      if (eng::SceneObject* drag = root->FindChild("DragGun"))
        StoreWeaponShow::Instance().SetViewArea(drag->GetComponent<eng::UIWidget>());
  } else if (gunPic) {
    gunPic->Owner().SetActive(true);
    gunPic->SetSpriteName(gunBean.StringID);
  }
  StoreWeaponShow::Instance().ShowDepth(0);
}

// Undoes what Reset switched on: the weapon show and the sky camera. Both calls are made whichever
// way the weapon was displayed.
void UIUpgradeState::OnClose() {
  AbsPanelState::OnClose();
  StoreWeaponShow::Instance().Hide();
  Kit::SkyCamera(false);
}

}  // namespace mv::ui
