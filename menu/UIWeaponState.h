#pragma once
#include <string>
#include <vector>

#include "data/tables/GunComponentType.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "menu/LoopUIGrid.h"
#include "menu/UIMainPageState.h"
#include "ui/AbsPanelState.h"

namespace Database::PMConfig {
struct LevelBean;
struct WeaponBean;
}  // namespace Database::PMConfig

namespace mv::ui {

// The weapon screen: every weapon as a card on an endless carousel; the centred card is the
// chosen weapon, whose name, power, four attribute bars, turning 3-D preview and actions (early
// unlock, buy for cash or gold, equip, upgrade) show below it.
class UIWeaponState : public AbsPanelState {
 public:
  static constexpr const char* kKey = "weaponpanel";
  static constexpr const char* kTutorialWeapon = "Weapon_1";  // the card the tutorial centres
  static constexpr const char* kGrid = "weapon_scroll/weapon_grid";
  static constexpr const char* kDragGun = "DragGun";
  static constexpr const char* kUpgradeButton = "weapon_upgrade_buttons/weapon_upgrade";
  static constexpr const char* kVipButton = "vip_weapon";
  static constexpr int kCardsOnScreen = 5;

  using GunComponentType = Database::PMConfig::GunComponentType;
  enum class ItemState { Choose, Unchoose };

  // One attribute bar: the weapon's value now against its best.
  class GunAttr {
   public:
    eng::Handle<eng::UILabel> lbValue;
    eng::Handle<eng::UIProgressBar> curSlider, maxSlider;
    void Bind(eng::SceneObject* group);
    void SetAttr(int curValue, int allMaxValue, int weaponMax);
    void SetReload(float curValue, const std::string& weaponID);
  };

  // The action area: what the chosen weapon's state lets the player do.
  class LockUpgradeManager {
   public:
    UIWeaponState* state = nullptr;
    eng::Handle<eng::SceneObject> gpLock, lbUpgrade, lbMaxLevel, upgradeRedpoint, gpBtnUpgrade,
        gpBtnGoldBuy, gpUnlockAtLevel, gpEquip, gpEquiped, gpCashBuy, bgCollider, dragGun,
        btnUpgradeBg;
    eng::Handle<eng::UILabel> lbUnlockLevel, lbCashNum, lbGoldNum;
    const Database::PMConfig::WeaponBean* currentBean = nullptr;

    void Bind(UIWeaponState& owner, eng::SceneObject& root);
    void SetPage(const Database::PMConfig::WeaponBean& bean);
    static bool IsReachUnlockLevel(const Database::PMConfig::WeaponBean& bean);
    void SetLockLevel(const Database::PMConfig::WeaponBean& bean);
    void SetUnlockLevel(const Database::PMConfig::WeaponBean& bean);
    void SetBought(const Database::PMConfig::WeaponBean& bean);
    void SetUnBought(const Database::PMConfig::WeaponBean& bean);
    void BtnUnlockWeapon();
    void BtnBuyGunWithCash();
    void BtnBuyGunWithGold();
    void BtnEquip();

   private:
    // Pays with `pay` and, once paid, owns and equips the shown weapon; a bought weapon is
    // never paid for again.
    void Buy(const std::function<bool(const Database::PMConfig::WeaponBean&)>& pay);
  };

  // The info block under the carousel.
  class WeaponInfo {
   public:
    UIWeaponState* state = nullptr;
    eng::Handle<eng::UILabel> lbWeaponName, lbPower;
    LockUpgradeManager upgradeManagerLock;
    eng::Handle<eng::UISprite> picGun;
    GunAttr attrDamage, attrFireRate, attrReload, attrClipSize;
    void Bind(UIWeaponState& owner, eng::SceneObject& root);
    void SetInfo(const Database::PMConfig::WeaponBean& bean);
  };

  eng::Handle<LoopUIGrid> uiGrid;
  eng::Handle<eng::UICenterOnChild> center;
  int onCenterId = 0;  // this screen's handler on the page's centring
  std::vector<const Database::PMConfig::WeaponBean*> weaponList;
  const Database::PMConfig::WeaponBean* chooseBean = nullptr;
  eng::Handle<eng::SceneObject> lastCenter;
  WeaponInfo weaponInfo;
  bool firstClickSound = true;
  UIMainPageState::SpecialOffer spOffer;
  eng::Handle<eng::SceneObject> bgMap, vipWeapon;
  int oldCenterBak = 0;

  UIWeaponState(std::string key, bool hasTopBar);
  ~UIWeaponState() override;

  static eng::PageContract Contract();

  void Prepare() override;

  // --- the carousel ---
  void CenterUpdate(eng::SceneObject* card);
  void SetWeaponCardSelect(eng::SceneObject* card, ItemState state);
  static bool SetCardEquip(eng::SceneObject& card, const Database::PMConfig::WeaponBean& bean);
  void RefreshGunEquip();
  eng::SceneObject* getWeponTransform(const std::string& weaponID);
  void RecommendChoose(bool priorityPowMax);
  void SwapWeaponPosition(const Database::PMConfig::WeaponBean& select);
  void SetLto2WeaponVisible();
  const Database::PMConfig::LevelBean* CurLevelBean() const { return curLevelBean_; }
  // The weapon a card shows; none for a card of no grid item.
  const Database::PMConfig::WeaponBean* BeanOf(const eng::SceneObject& card) const;
  eng::SceneObject* CenteredCard() const;

  // --- buttons ---
  void BtnUpgrade();
  void BtnBuyVip();
  void BtnTutorialSelect();
  void BtnBuyGun();
  void BtnEquip() { weaponInfo.upgradeManagerLock.BtnEquip(); }

  static void Play(std::string_view clip);

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  void OnShow(const qJ::UIMessages& messages) override;
  void OnClose() override;
  void AfterTutorial(bool isShowTutor) override;

 private:
  const Database::PMConfig::LevelBean* curLevelBean_ = nullptr;
  eng::Handle<eng::SceneObject> owner_;  // the clock slot's owner: the panel
};

}  // namespace mv::ui
