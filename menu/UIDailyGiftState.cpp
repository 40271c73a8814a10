/*
 * Lays out seven login gifts and pays them when tapped. Prepare builds one gift object per day,
 * copies its table row into it and ties the tile's marker button to it. Every Reset asks the gifts
 * to compare themselves with the login-bonus model, which decides which markers show. A tap goes
 * through the model's ClaimDay, and the rewards are added from its callback.
 */
#include "menu/UIDailyGiftState.h"

#include "data/model/GXDailyBonus.h"
#include "data/model/GXModel.h"
#include "data/model/GXProps.h"
#include "data/sound/SoundURI.h"
#include "data/tables/PMConfigReader.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "menu/UIWeaponState.h"
#include "menu/WeaponPageKit.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "ui/MainUIManager.h"

namespace mv::ui {
namespace {

using qJ::BrumblePlatform;

std::string Tile(int day) { return "dailygift_day" + std::to_string(day); }
// Day 7's tile names its widgets differently. ClaimPath(3) is
// "dailygift_day3/dailygift_daily_item_active", while ClaimPath(7) ends in
// "dailygift_daily_item_active2".
const char* Marker(int day) {
  return day == 7 ? "dailygift_daily_item_active2" : "dailygift_daily_item_active";
}

void Show(const eng::Handle<eng::SceneObject>& object, bool on) {
  if (object) AbsDialogState::SetActiveAll(*object.Get(), on);
}

void Write(eng::SceneObject& tile, const char* path, int num) {
  if (eng::UILabel* label = WeaponPageKit::LabelAt(tile, path)) label->SetText(std::to_string(num));
}

}  // namespace

eng::PageContract UIDailyGiftState::Contract() {
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("").Require<eng::UIBoxCollider>(kClose);
  for (int day = 1; day <= kDays; ++day) {
    c.Require<eng::UIBoxCollider>(ClaimPath(day)).Require(Tile(day) + "/dailygift_collected");
    // Days 1 to 6 need one amount label; day 7 needs two, because its tile writes both of the
    // row's amounts.
    if (day < 7)
      c.Require(Tile(day) + "/dailygift_daily_item_claimed")
          .Require<eng::UILabel>(Tile(day) + "/dailygift_num_reward");
    else
      c.Require(Tile(day) + "/dailygift_daily_item_claimed2")
          .Require<eng::UILabel>(Tile(day) + "/dailygift_number2")
          .Require<eng::UILabel>(Tile(day) + "/dailygift_number");
  }
  return c;
}

std::string UIDailyGiftState::ClaimPath(int day) { return Tile(day) + "/" + Marker(day); }

void UIDailyGiftState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  const auto& table = Database::PMConfig::PMConfigReader::Instance().dailyBonus;
  for (int day = 1; day <= kDays; ++day) {
    // Days count from 1 and the array from 0, so day 7 sits at index 6.
    auto& gift = gifts[day - 1];
    if (day < 7)
      gift = std::make_unique<Day1to6Gift>();
    else
      gift = std::make_unique<Day7Gift>();
    // The row must be copied before Init, which writes the amounts from the bean.
    if (const auto* row = table.GetBean(day)) gift->bean = *row;
    eng::SceneObject* tile = root->FindChild(Tile(day));
    // A day without a tile keeps its gift object with empty handles, so later Update calls pass
    // over it harmlessly, and no button is made.
    if (!tile) continue;
    gift->Init(*tile);
    // The button holds a plain pointer while the gifts array owns the object, so the gift must not
    // be replaced as long as its button can be tapped.
    IGift* target = gift.get();
    InitButton(ClaimPath(day), [target] { target->BtnClaim(); });
  }
  InitCloseButton(kClose, [] { qJ::MainUIManager::Instance().Last("", {}); });
  SetActiveAll(*root, false);
}

void UIDailyGiftState::Reset(qJ::IUIState*, const qJ::UIMessages& messages) {
  if (!messages.empty())
    if (const bool* automatic = std::any_cast<bool>(&messages.front()); automatic && *automatic) {
      BrumblePlatform::ShowAds(true);
      BrumblePlatform::FlushMainPageAdTime();
    }
  // Read afresh at each showing, since the login day or the claims may have changed since the last
  // one.
  for (auto& gift : gifts)
    if (gift) gift->Update();
  BrumblePlatform::ShowFeatureviewRect(BrumblePlatform::LAND_TOP);
}

void UIDailyGiftState::OnClose() {
  AbsDialogState::OnClose();
  // Takes down the feature view that Reset put up, so it does not outlast the dialog.
  BrumblePlatform::HideFeatureview();
}

void UIDailyGiftState::Day1to6Gift::Init(eng::SceneObject& tile) {
  tick = tile.FindChild("dailygift_collected");
  waitClaim = tile.FindChild("dailygift_daily_item_active");
  claimed = tile.FindChild("dailygift_daily_item_claimed");
  bg = tile.FindChild("dailygift_daily_item_back");
  Write(tile, "dailygift_num_reward", bean.nReward1);
}

void UIDailyGiftState::Day7Gift::Init(eng::SceneObject& tile) {
  tick = tile.FindChild("dailygift_collected");
  waitClaim = tile.FindChild("dailygift_daily_item_active2");
  claimed = tile.FindChild("dailygift_daily_item_claimed2");
  Write(tile, "dailygift_number2", bean.nReward1);
  Write(tile, "dailygift_number", bean.nReward2);
}

// With a login count of 3, days 1 to 3 show as waiting or claimed and days 4 to 7 show no marker
// at all.
void UIDailyGiftState::IGift::Update() {
  const auto& bonus = model().DailyBonus();
  if (bonus.NumConsecutiveLoginDay() < bean.Day)
    Disable();
  else
    SetIsClaimed(bonus.IsClaimed(bean.Day));
}

void UIDailyGiftState::IGift::Disable() {
  Show(tick, false);
  Show(claimed, false);
  Show(waitClaim, false);
}

// The waiting marker is the opposite of the claimed picture and the tick, so one flag keeps the
// three consistent. Hiding the waiting marker also hides the object that carries the claim button.
void UIDailyGiftState::IGift::SetIsClaimed(bool isClaimed) {
  Show(waitClaim, !isClaimed);
  Show(claimed, isClaimed);
  Show(tick, isClaimed);
}

void UIDailyGiftState::IGift::BtnClaim() {
  // The model pays and marks the day in one step, and refuses a day already claimed, so a
  // second tap before the marker hides pays nothing.
  const bool paid =
      model().DailyBonus().ClaimDay(bean.Day, [](const Database::PMConfig::DailyBonusBean& row) {
        AddReward(row.Reward1, row.nReward1);
        AddReward(row.Reward2, row.nReward2);
      });
  // The markers change at once, without waiting for the next Reset; a refused claim leaves them as
  // they were.
  if (paid) SetIsClaimed(true);
}

// Each reward is credited and sounded by its table name. A name outside these four adds nothing
// and plays nothing.
void UIDailyGiftState::IGift::AddReward(const std::string& type, int num) {
  if (type == "Cash") {
    controller().ChangeCash(num);
    UIWeaponState::Play(Database::SoundURI::fx_get_buck);
  } else if (type == "Gold") {
    controller().ChangeGold(num);
    UIWeaponState::Play(Database::SoundURI::fx_get_gold);
  } else if (type == "Booster_HealthKit") {
    model().Props().ChangeMedKit(num);
    UIWeaponState::Play(Database::SoundURI::fx_add_item);
  } else if (type == "Booster_Grenade") {
    model().Props().ChangeGrenade(num);
    UIWeaponState::Play(Database::SoundURI::fx_add_item);
  }
}

}  // namespace mv::ui
