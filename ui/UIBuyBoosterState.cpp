/*
 * Shows one prop row for sale and buys it on request. Prepare binds the page's widgets, and each
 * Reset copies the row from the opening message into bean and redraws the price, amount, texts and
 * icon from it. BtnBuy works from that same bean, so what is bought is the row last shown. Widgets
 * that were not found stay null and are skipped.
 */
#include "ui/UIBuyBoosterState.h"

#include "data/model/GXModel.h"
#include "data/sound/SoundManager.h"
#include "data/sound/SoundURI.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "platform/controller/GXController.h"
#include "ui/StoreTexts.h"
#include "ui/WinTopBar.h"

namespace mv::ui {
namespace {

using Database::PMConfig::Prop;
using Database::PMConfig::PropBean;

// The cast matches the exact stored type, so the sender must pass a PropBean or a const PropBean*;
// a message of another type gives null. A null pointer sent as the message comes back as null too,
// and Reset then keeps the previous row.
const PropBean* BeanOf(const qJ::UIMessages& messages) {
  if (messages.empty()) return nullptr;
  if (const auto* bean = std::any_cast<PropBean>(&messages.front())) return bean;
  if (const auto* pointer = std::any_cast<const PropBean*>(&messages.front())) return *pointer;
  return nullptr;
}

// A one-time item the player already has: it is never sold twice.
bool IsOwnedOneTime(const Database::GXModel& model, const std::string& id) {
  const Database::GXProps& props = model.Props();
  if (id == Prop::kDoubleEnergy) return props.IsDoubleEnergy();
  if (id == Prop::kDoubleTrain) return props.IsDoubleTrain();
  if (id == Prop::kAllGun) return props.IsUnlockAllGun();
  return false;
}

}  // namespace

// Paths whose component the code uses are required with that component; the back object and the
// icons that are only switched on and off are required as plain objects.
eng::PageContract UIBuyBoosterState::Contract() {
  eng::PageContract c("UIPage/buyboosterpanel");
  c.Require<eng::UIPanel>("").Require(strBack);
  for (const char* button : {strClose, strBuy}) c.Require<eng::UIBoxCollider>(button);
  for (const char* label : {strCostNum, strNumProp, strTitle, strDesc, strOriginPrice})
    c.Require<eng::UILabel>(label);
  for (const char* sprite : {strCurrencyIcon, strIconGrenade, strIconProp})
    c.Require<eng::UISprite>(sprite);
  for (const char* icon :
       {strOnSale, strOnSaleGold, strIconDailyTrain, strIconAllWeapon, strIconEnergy})
    c.Require(icon);
  return c;
}

// The energy refill and the double-energy item share one picture. An id outside this list gives an
// empty name.
std::string UIBuyBoosterState::GetSpriteName(std::string_view stringID) {
  if (stringID == Prop::kEnergy || stringID == Prop::kDoubleEnergy) return "double_energy";
  if (stringID == Prop::kGrenade) return "grenade_b";
  if (stringID == Prop::kMedKit) return "health_kit_b";
  if (stringID == Prop::kMedkitGrenade) return "health_kitgrenade_big";
  if (stringID == Prop::kDoubleTrain) return "training";
  if (stringID == Prop::kAllGun) return "allweapons";
  return {};
}

void UIBuyBoosterState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  SwallowTouches(strBack);
  iconOnSale = At(strOnSale);
  iconGold = At(strOnSaleGold);
  lbOriginPrice = LabelAt(strOriginPrice);
  iconDailyTrain = At(strIconDailyTrain);
  iconAllWeapon = At(strIconAllWeapon);
  iconEnergy = At(strIconEnergy);
  // Gives a null handle when the path or its sprite is absent, which is why Reset tests each
  // sprite before using it.
  const auto sprite = [this](const char* path) -> eng::Handle<eng::UISprite> {
    eng::SceneObject* child = At(path);
    return child ? child->GetComponent<eng::UISprite>() : nullptr;
  };
  iconGrenade = sprite(strIconGrenade);
  iconProp = sprite(strIconProp);
  iconCurrencyType = sprite(strCurrencyIcon);
  lbNumProp = LabelAt(strNumProp);
  lbTitle = LabelAt(strTitle);
  lbDesc = LabelAt(strDesc);
  lbCostNum = LabelAt(strCostNum);
  // Set once here because the sum comes from the weapon table and not from the row; Reset only
  // shows or hides it.
  SetText(lbOriginPrice,
          std::to_string(Database::PMConfig::PMConfigReader::Instance().weapon.TotalGold()));
  InitCloseButton(strClose, [this] { BtnClose(); });
  InitButton(strBuy, [this] { BtnBuy(); });
  SetActiveAll(*root, false);
}

void UIBuyBoosterState::Reset(qJ::IUIState*, const qJ::UIMessages& messages) {
  // The row is copied, so the dialog does not depend on the sender's object staying alive until
  // the buy button is pressed.
  if (const PropBean* row = BeanOf(messages)) bean = *row;
  PauseInLevel();
  SetText(lbCostNum, std::to_string(bean.NumCurrency));
  // The currency name is compared in lower case, so "Gold" and "gold" both give the gems icon; any
  // other name gives the bucks icon.
  if (iconCurrencyType)
    iconCurrencyType->SetSpriteName(StoreTexts::Lower(bean.CurrencyType) == "gold" ? "gems_icon"
                                                                                   : "bucks_icon");
  const bool doubled = bean.StringID == Prop::kDoubleEnergy || bean.StringID == Prop::kDoubleTrain;
  if (lbNumProp) {
    // A row with NumItem 0 hides its amount, except the two doubling items, which read "x2"
    // whatever their NumItem is.
    lbNumProp->Owner().SetActive(bean.NumItem != 0 || doubled);
    lbNumProp->SetText(doubled ? "x2" : StoreTexts::Times(bean.NumItem));
  }
  SetText(lbDesc, bean.Description);
  SetText(lbTitle, StoreTexts::Upper(bean.Name));

  const bool grenade = bean.StringID == Prop::kGrenade;
  const bool allWeapons = bean.StringID == Prop::kAllGun;
  const bool energy = bean.StringID == Prop::kDoubleEnergy;
  const bool training = bean.StringID == Prop::kDoubleTrain;
  // Exactly one of these five flags is true, so one item icon shows at a time. A med kit, for
  // example, lands in other and uses the shared iconProp, whose sprite is chosen by id. The plain
  // energy refill lands there as well, since energy covers only the double-energy item. A new id
  // needs an entry in GetSpriteName, or the shared icon is given an empty name.
  const bool other = !grenade && !allWeapons && !energy && !training;
  SetActive(iconOnSale.Get(), allWeapons);
  SetActive(iconGold.Get(), allWeapons);
  SetActive(lbOriginPrice ? &lbOriginPrice->Owner() : nullptr, allWeapons);
  SetActive(iconEnergy.Get(), energy);
  SetActive(iconGrenade ? &iconGrenade->Owner() : nullptr, grenade);
  SetActive(iconAllWeapon.Get(), allWeapons);
  SetActive(iconDailyTrain.Get(), training);
  SetActive(iconProp ? &iconProp->Owner() : nullptr, other);
  if (other && iconProp) iconProp->SetSpriteName(GetSpriteName(bean.StringID));
}

void UIBuyBoosterState::BtnBuy() {
  if (!TakeThePurchase()) return;
  Last();
  Database::GXController& c = controller();
  // Ownership is read at the moment of buying, not when the dialog opened. An owned item ends here
  // with no charge, and the dialog has already been closed.
  if (IsOwnedOneTime(model(), bean.StringID)) {
    eng::Log::Warning("buy booster: '", bean.StringID, "' is owned already: not sold again");
    return;
  }
  // The energy refill has a controller call of its own that takes no row; other ids are bought by
  // passing the whole row.
  const bool paid = bean.StringID == Prop::kEnergy ? c.BuyEnergy() : c.BuyProps(bean);
  if (!paid) return;  // the controller has asked for the no-currency dialog
  // Only after a grant: the top bar's next showing keeps the counters for the change label.
  WinTopBar::isNextTimeRefresh = false;
  if (auto* sound = Database::SoundManager::Instance())
    sound->Play(bean.PropType == "3_StoreBoosterPlus" ? Database::SoundURI::fx_purchased
                                                      : Database::SoundURI::fx_add_item);
}

}  // namespace mv::ui
