#pragma once
#include <array>
#include <memory>
#include <string>

#include "data/tables/PropBean.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "ui/AbsPanelState.h"

namespace eng {
class PageContract;
class UILabel;
class UISprite;
}  // namespace eng

namespace mv::ui {

// The menu's store ("storepanel") under the top bar: six items of "Excel/#Prop" (three boosters
// bought any number of times, three one-time items), the med kits and grenades owned, the best
// free-training score, and the maximum-HP training: paid trainings whose price rises with each
// (first cash, later gold) and free trainings that come back on the server clock and start a
// training level. Buying an item goes through the buy-booster dialog, refilling the free
// trainings through the free-training dialog.
class UIStoreState : public AbsPanelState {
 public:
  static constexpr const char* kKey = "storepanel";
  static constexpr int kTiles = 6;
  static constexpr const char* strOwnMedkit = "store_itemtop/store_health_kit_num";
  static constexpr const char* strOwnGrenade = "store_itemtop/store_grenade_num";
  static constexpr const char* strHighScore = "store_max_hp/store_power_back3/lb_high_score";
  static constexpr const char* strGold = "store_max_hp/store_bucksgems_buy";
  static constexpr const char* strGoldButton = "store_max_hp/store_bucksgems_buy/store_yellow";
  static constexpr const char* strHPIcon = "store_max_hp/store_body/store_body_front";
  static constexpr const char* strCurrentHP = "store_max_hp/store_body/store_maxhp_num";
  static constexpr const char* strHPAdd = "store_max_hp/store_maxhp_inc2";
  static constexpr const char* strWait = "store_max_hp/store_txt_free_training_time";
  static constexpr const char* strFreeTrain = "store_max_hp/store_free_training_button";
  static constexpr const char* strGrayButton =
      "store_max_hp/store_txt_free_training_time/store_gray";
  static constexpr const char* strGreenButton =
      "store_max_hp/store_free_training_button/store_green";
  static constexpr const char* strRemainTime =
      "store_max_hp/store_txt_free_training_time/store_free_trainingtime";
  static constexpr const char* strOffline =
      "store_max_hp/store_txt_free_training_time/store_free_training";
  static constexpr const char* strFreeRedDot =
      "store_max_hp/store_free_training_button/store_reddot";
  // Below each tile.
  static constexpr const char* strTileBuy = "store_bucksgems_buy_s/store_currency_back";
  static constexpr const char* strTilePrice = "store_bucksgems_buy_s/store_bucks_num";
  static constexpr const char* strTileCash = "store_bucksgems_buy_s/store_bucks_icon";
  static constexpr const char* strTileGold = "store_bucksgems_buy_s/store_gems_icon";
  static constexpr const char* strTileHot = "store_hot";
  static constexpr const char* strTileNum = "store_num";
  static constexpr const char* strTileOwned = "store_item_back_owned";
  static constexpr const char* strTileDesc = "store_desc";
  static constexpr std::array<int, 3> kTrainingLevels{1000, 1001, 1002};

  // A tile of an item bought any number of times.
  class CommonStoreItem {
   public:
    CommonStoreItem(eng::SceneObject& tile, Database::PMConfig::PropBean bean);
    virtual ~CommonStoreItem() = default;
    // The currency icon of the price and the "hot" mark.
    virtual void Update();
    // Opens the buy-booster dialog on the item.
    void Buy();

    Database::PMConfig::PropBean propBean;
    eng::Handle<eng::SceneObject> iconHot, iconCash, iconGold;
  };

  // A tile of a one-time item: once owned it turns its colour and its overlay takes the taps.
  class OneTimeStoreItem : public CommonStoreItem {
   public:
    OneTimeStoreItem(eng::SceneObject& tile, Database::PMConfig::PropBean bean);
    void Update() override;
    bool IsOwned() const;

    eng::Handle<eng::SceneObject> bgOwned;
    eng::Handle<eng::UILabel> lbDesc, lbNum;
  };

  // The paid training: its price in cash or gold by its count, disabled at the maximum.
  class HPGoldManager {
   public:
    void Bind(eng::SceneObject& root);
    void Update();
    void UpgradeUseGold();

    eng::Handle<eng::UISprite> iconHP, iconCost;
    eng::Handle<eng::UILabel> lbNumCost, lbMax, lbCurrentHP, lbHPAdd;
    eng::Handle<eng::Component> button;
    eng::Handle<eng::SceneObject> gpGold;
  };

  // The free trainings: how many are left, else the time to the next one on the server clock.
  class HPFreeManager {
   public:
    void Bind(UIStoreState& store, eng::SceneObject& root);
    // Nothing while the store is hidden.
    void Update();
    // Spends one free training and starts a training level; one per showing of the store.
    void UpgradeFree();
    void FreeTrainWithGold();

    UIStoreState* state = nullptr;
    eng::Handle<eng::SceneObject> gpFreeTrain, gpWait, root, freeRedDot;
    eng::Handle<eng::UILabel> lbRemainTime, lbOffline, lbFreeNum;
  };

  static inline eng::Handle<eng::SceneObject> gpAddHPEffect;  // "AddHPCamera"; none without it

  eng::Handle<eng::UILabel> lbOwnMedkit, lbOwnGrenade, lbHighScore;
  std::array<std::unique_ptr<CommonStoreItem>, kTiles> storeItems;
  HPGoldManager hpGoldManager;
  HPFreeManager hpFreeManager;

  UIStoreState(std::string key, bool hasTopBar);
  ~UIStoreState() override;

  static eng::PageContract Contract();
  // The tile's path below the panel (index 0 to 5).
  static std::string TilePath(int index);
  // "HHHMMMSSS" as "{h:02}H{m:02}M{s:02}S".
  static std::string FormatRemain(int seconds);

  // Builds the tiles and the training blocks and hides the panel.
  void Prepare() override;
  // The counts, the best score and every tile.
  void UpdateStoreData();
  // The menu tutorial's free training.
  void FreeTrain() { hpFreeManager.UpgradeFree(); }

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;

 private:
  bool freeTrainTaken_ = false;  // a free training has started from this showing
};

}  // namespace mv::ui
