#pragma once
#include <array>
#include <span>
#include <string>

#include "data/tables/SpinBean.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/AbsPanelState.h"
#include "ui/SpinRotation.h"

namespace mv::ui {

// The reward wheel: eight slots from the spin table, one a jackpot that grows with the spin
// stars and one a weapon not owned yet. A spin is free while free spins are left, else it costs
// gold; the slot is chosen before the wheel turns, and the reward dialog grants it.
class UISpinState : public AbsPanelState {
 public:
  static constexpr const char* kKey = "spinpanel";
  static constexpr const char* kFreeSpin = "spin_jackpot/free_spin_button/free_spin_back";
  static constexpr const char* kGoldSpin = "spin_jackpot/spin_bucksgems_buy/spin_buy_back";
  static constexpr const char* kDrag = "drag_spin";
  static constexpr const char* kWheel = "Panel";
  static constexpr int kSlots = 8;
  static constexpr int kJackpotSlot = 1;
  static constexpr int kWeaponSlot = 5;
  static constexpr int kFirstSpinSlot = 4;      // an install's first spin always lands here...
  static constexpr int kSecondSpinSlot = 6;     // ...and its second here
  static constexpr float kDragToSpin = 120.0f;  // UI units of a drag that spins the wheel

  // One slot of the wheel and the amount drawn for it when the slots were filled.
  class SpinReward {
   public:
    eng::Handle<eng::SceneObject> gp;
    eng::Handle<eng::UISprite> icon;
    eng::Handle<eng::UILabel> lbNum;
    int rewardNum = 0;
    Database::PMConfig::SpinBean bean;
    int probability = 0;
    std::string weaponID;

    SpinReward() = default;
    explicit SpinReward(eng::SceneObject& slot);
    int RewardNum() const { return rewardNum; }
    const std::string& WeaponId() const { return weaponID; }
    void SetReward(const Database::PMConfig::SpinBean& row);
    void SetWeapon(const std::string& id, const Database::PMConfig::SpinBean& row, int weight);
    void SetGold(const Database::PMConfig::SpinBean& row);

   private:
    void SetCommonReward(const Database::PMConfig::SpinBean& row);
    void ShowWeapon(bool on);
  };

  // The wheel's buttons, its slots, the countdown to the next free spin and the drag that spins.
  class BtnSpinManager {
   public:
    eng::Handle<eng::SceneObject> root;
    eng::Handle<eng::SceneObject> gpFreeSpin, gpGoldSpin, redPoint, spinPanel;
    eng::Handle<eng::UILabel> lbFreeSpinRemainTime, lbGoldCost, lbFreeSpinNum;
    eng::Handle<SpinRotation> spinRotation;
    std::array<SpinReward, kSlots> spinRewards;
    eng::Vector2 dragOffset{};
    int rewardIdx = 0;

    // Finds the widgets below the panel and wires the drag area (once, when the panel is made).
    void Init(eng::SceneObject& panel);
    void Update();
    static bool IsFreeSpin();
    void RefreshSpinRewards(bool onlyWeapon);
    void BtnFreeSpin();
    void BtnGoldSpin();
    bool Turning() const;
    void DragSpinPanel(eng::Vector2 delta);
    void OnSpinPanelPress() { dragOffset = {}; }

    // The slot a spin lands on: the install's first two spins are fixed; later ones draw by the
    // slots' weights (a weight list too short counts the missing weights as 0).
    static int GetRandomReward(int spinTotNum, std::span<const int> weights);

   private:
    void SetFreeSpin();
    void SetGoldSpin();
    void Spin();
    void OnSpinFinished();
  };

  bool isFirst = true;
  BtnSpinManager spinManger;
  eng::Handle<eng::UILabel> lbCurrentStarNum;
  std::array<eng::Handle<eng::UILabel>, 3> lbStarRewards;
  std::array<eng::Handle<eng::SceneObject>, 3> currentStars;

  UISpinState(std::string key, bool hasTopBar) : AbsPanelState(std::move(key), hasTopBar) {}

  static eng::PageContract Contract();
  // The level row that scales the wheel's amounts: the one of the highest unlocked level.
  static double CashRatio();

  void Prepare() override;
  void SetCurrenStar(int num);
  void UpdateStarRewards();

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  void OnClose() override;

 private:
  eng::Handle<eng::SceneObject> owner_;  // the clock slots' owner: the panel
};

}  // namespace mv::ui
