#pragma once
#include <array>
#include <functional>
#include <string>

#include "data/tables/GunComponentType.h"
#include "data/tables/WeaponBean.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "ui/AbsPanelState.h"

namespace Database::PMConfig {
struct UpgradeBean;
}

namespace mv::ui {

// The upgrade screen: the four components of one owned weapon, each raised a level at a time
// for cash or gold. The selected component shows its value now and at the next level; the power
// line shows the weapon's power now and after the step; a dot recommends the component with the
// most power per cash the player can pay.
class UIUpgradeState : public AbsPanelState {
 public:
  static constexpr const char* kKey = "upgradepanel";
  static constexpr const char* kCashBuy = "upgrade_bucks_buy/upgrade_buy_back";
  static constexpr const char* kGoldBuy = "upgrade_gems_buy/upgrade_buy_back";

  using GunComponentType = Database::PMConfig::GunComponentType;

  // One component's tap face, level label and recommendation dot.
  class BtnUpgrade {
   public:
    UIUpgradeState* uiUpgradeState = nullptr;
    eng::Handle<eng::SceneObject> btn, select, dot;
    eng::Handle<eng::UILabel> lbLv, lbCompType;
    std::string typeName;
    GunComponentType compType = GunComponentType::Damage;
    std::function<void()> selectCallback;

    void Bind(UIUpgradeState& owner, eng::SceneObject* group, GunComponentType type);
    void AddButtonScript(std::function<void()> callback);
    void Selected();
    void UnSelect();
    void Update();
    float GetCostPerformance() const;
    void SetRecomment(bool active);
    static std::string GetCompName(const std::string& type);
  };

  // One component's two bars: the value now and, when selected, at the next level.
  class AttrSlider {
   public:
    UIUpgradeState* state = nullptr;
    GunComponentType type = GunComponentType::Damage;
    eng::Handle<eng::SceneObject> iconArrow, front_next;
    eng::Handle<eng::UIProgressBar> currentSlider, nextSlider;
    eng::Handle<eng::UILabel> lbInc, lbCurrentValue;

    void Bind(UIUpgradeState& owner, eng::SceneObject* group, GunComponentType component);
    void SetCurrent();
    void SetCurrentAndAfter();
    void SetMax();

   private:
    // The component's value at a level as its label shows it, and as a bar share.
    std::string Text(int level) const;
    float Bar(int level) const;
  };

  Database::PMConfig::WeaponBean gunBean;
  eng::Handle<eng::UILabel> lbGunName, lbCurrentPower, lbNextPower, lbNumGold, lbNumCash;
  eng::Vector2 originAnchorPower;
  eng::Handle<eng::UIAnchor> anchorCurrentPower, anchorPowerArrow;
  eng::Handle<eng::SceneObject> iconPowerArrow, gpGoldBuy, gpCashBuy, gpOr, bgMap;
  eng::Handle<eng::UISprite> gunPic;
  BtnUpgrade btnDamage, btnFireRate, btnClipSize, btnReload;
  std::array<BtnUpgrade*, 4> allButtons{&btnDamage, &btnClipSize, &btnFireRate, &btnReload};
  AttrSlider attrDamage, attrFireRate, attrClipSize, attrReload;
  GunComponentType compType = GunComponentType::Damage;

  UIUpgradeState(std::string key, bool hasTopBar);

  static eng::PageContract Contract();

  void Prepare() override;

  void SelectDamage() { Select(GunComponentType::Damage); }
  void SelectFireRate() { Select(GunComponentType::FireRate); }
  void SelectReload() { Select(GunComponentType::Reload); }
  void SelectClipSize() { Select(GunComponentType::ClipSize); }
  void BtnUpgradeUseCash();
  void BtnUpgradeUseGold();
  void UpgradeLevel();
  // The next level's row of the selected component; none at its top level.
  const Database::PMConfig::UpgradeBean* NextLevelBean() const;
  void RefreshPower(bool selected);
  void SetPrice();
  void SetButtonUpgradeVisible(bool visible);
  void UnselectAllBtn();
  BtnUpgrade* UpdateButtons();
  BtnUpgrade* Recommend();
  bool AtMaxLevel(GunComponentType type) const;

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  void OnClose() override;

 private:
  void Select(GunComponentType type);
  BtnUpgrade& ButtonOf(GunComponentType type);
  AttrSlider& BarOf(GunComponentType type);
};

}  // namespace mv::ui
