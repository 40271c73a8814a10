/*
 * Runs the wheel from filling its slots to handing the won slot to the reward dialog. Reset fills
 * the slots and hooks the controller's two update callbacks; a button or a long enough drag pays
 * for a spin, Spin picks the slot by weight, and OnSpinFinished sends a copy of that slot on. The
 * amounts are drawn when slots are filled, so the wheel shows what will be won before it turns.
 * While Turning() is true the slots must not be refilled, since rewardIdx is read again only when
 * the wheel stops.
 */
#include "menu/UISpinState.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "data/model/GXModel.h"
#include "data/model/GXOneShot.h"
#include "data/model/GXWeapon.h"
#include "data/sound/SoundManager.h"
#include "data/sound/SoundURI.h"
#include "data/tables/NumberCast.h"
#include "data/tables/PMConfigReader.h"
#include "data/tables/WeightedPick.h"
#include "engine/core/Random.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "menu/UIWeaponState.h"
#include "menu/WeaponPageKit.h"
#include "platform/analytics/SkarrowLogger.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "ui/MainUIManager.h"
#include "ui/TweenHelper.h"
#include "ui/WinTopBar.h"

namespace mv::ui {
namespace {

using Database::PMConfig::PMConfigReader;
using Database::PMConfig::PMSpin;
using Database::PMConfig::SpinBean;
using Kit = WeaponPageKit;
using qJ::BrumblePlatform;

// Indexed like spinRewards. The two empty entries, 1 and 5, are kJackpotSlot and kWeaponSlot,
// which RefreshSpinRewards fills by their own rules; moving either constant means moving its gap
// here.
constexpr const char* kSlotRows[UISpinState::kSlots] = {"Spin_5", "", "Spin_4", "Spin_7",
                                                        "Spin_3", "", "Spin_2", "Spin_6"};

const SpinBean* Row(const std::string& id) { return PMConfigReader::Instance().spin.GetBean(id); }

// Turns a star count into a jackpot row and stops at the third: 0 stars give "Spin_1_1", 2 give
// "Spin_1_3", and 3 still give "Spin_1_3".
std::string JackpotRow(int stars) { return "Spin_1_" + std::to_string(std::min(2, stars) + 1); }

// The items of a ","-list, trimmed.
std::vector<std::string> Split(const std::string& text) {
  // Empty items are kept, so positions in the weapon list and the weight list stay aligned: "a,
  // ,b" gives "a", "" and "b". An empty text gives one empty item, not an empty list.
  std::vector<std::string> items;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::string item = text.substr(start, end - start);
    const auto first = item.find_first_not_of(" \t");
    const auto last = item.find_last_not_of(" \t");
    items.push_back(first == std::string::npos ? "" : item.substr(first, last - first + 1));
    start = end + 1;
  }
  return items;
}

// Leading spaces are skipped by hand because from_chars does not accept them. Parsing stops at the
// first character that is not a digit, so "25.5" gives 25, while text without a leading number or
// out of int range leaves 0.
int IntOf(const std::string& text) {
  int value = 0;
  const char* begin = text.data();
  while (begin != text.data() + text.size() && *begin == ' ') ++begin;
  std::from_chars(begin, text.data() + text.size(), value);
  return value;
}

void Show(eng::SceneObject* object, bool on) {
  if (object) UISpinState::SetActiveAll(*object, on);
}

void LoopSound(bool on) {
  auto* sound = Database::SoundManager::Instance();
  if (!sound) return;
  if (on)
    sound->PlayLoop(Database::SoundURI::fx_spin);
  else
    sound->StopLoop();
}

void LockTopBar(bool locked) {
  if (auto* bar = WinTopBar::Instance()) bar->canPress = !locked;
}

}  // namespace

// ---------------------------------------------------------------- the panel

eng::PageContract UISpinState::Contract() {
  // Lists the paths that Prepare and Init look up below, so a path changed there has to change
  // here too.
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("").Require<eng::UIBoxCollider>(kFreeSpin).Require<eng::UIBoxCollider>(
      kGoldSpin);
  c.Require<eng::UIBoxCollider>(kDrag).Require<eng::UILabel>(
      "spin_jackpot/spin_bucksgems_buy/spin_bucks_num");
  c.Require<eng::UILabel>("spin_jackpot/free_spin_button/spin_new/lb_num")
      .Require<eng::UILabel>("spin_jackpot/spin_jackpot_back_s/free_spin_time")
      .Require<eng::UILabel>("spin_jackpot/spin_jackpot/spin_bucks_num_jackpot");
  for (int n = 1; n <= 3; ++n) {
    const std::string star = "spin_jackpot/spin_jackpot/spin_star" + std::to_string(n);
    c.Require<eng::UILabel>("spin_jackpot/spin_star" + std::to_string(n) +
                            "/spin_bucks_num_jackpot");
    c.Require<eng::UISprite>(star + "/spin_star_filled")
        .Require<eng::UISprite>(star + "/spin_star_empty");
  }
  for (int i = 1; i <= kSlots; ++i) {
    const std::string slot = std::string(kWheel) + "/spin_reward/spin_reward_" + std::to_string(i);
    c.Require<eng::UISprite>(slot + "/spin_reward_gold")
        .Require<eng::UILabel>(slot + "/spin_reward_num")
        .Require<eng::UISprite>(slot + "/spin_reward_weapon");
  }
  return c;
}

double UISpinState::CashRatio() {
  const int level = model().UnlockLevelNum();
  if (const auto* row = PMConfigReader::Instance().level.GetBean(level))
    return row->CashRewardRatio;
  return 1.0;  // amounts unscaled rather than zero when the table lacks the level
}

void UISpinState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  owner_ = root;
  // Init has to find the widgets before Reset can update them. The button callbacks capture this
  // state, so it must outlive its panel's buttons.
  spinManger.Init(*root);
  InitButton(
      kFreeSpin, [this] { spinManger.BtnFreeSpin(); }, BtnType::Normal);
  InitButton(
      kGoldSpin, [this] { spinManger.BtnGoldSpin(); }, BtnType::Normal);
  lbCurrentStarNum = Kit::LabelAt(*root, "spin_jackpot/spin_jackpot/spin_bucks_num_jackpot");
  for (int n = 0; n < 3; ++n) {
    const std::string num = std::to_string(n + 1);
    lbStarRewards[n] =
        Kit::LabelAt(*root, "spin_jackpot/spin_star" + num + "/spin_bucks_num_jackpot");
    currentStars[n] = root->FindChild("spin_jackpot/spin_jackpot/spin_star" + num);
  }
  SetActiveAll(*root, false);
}

void UISpinState::Reset(qJ::IUIState*, const qJ::UIMessages&) {
  // The buttons are brought up to date at once, because the callback assigned next runs only at
  // the controller's later updates.
  spinManger.Update();
  controller().freeSpinUpdate.Assign(owner_, [this] { spinManger.Update(); });
  controller().spinStarNumUpdate.Assign(owner_, [this] {
    // A refill during a turn would put the wheel back to angle zero and could replace the slot
    // that OnSpinFinished is about to award.
    if (spinManger.Turning()) return;
    spinManger.RefreshSpinRewards(true);
    UpdateStarRewards();
    SetCurrenStar(model().SpinStarNum());
  });
  // The first showing fills the whole wheel. Later ones redo just the jackpot and weapon slots, so
  // the other six keep the amounts drawn the first time.
  spinManger.RefreshSpinRewards(!isFirst);
  isFirst = false;
  UpdateStarRewards();
  SetCurrenStar(model().SpinStarNum());
}

void UISpinState::OnClose() {
  AbsPanelState::OnClose();
  // Both callbacks capture this state and are assigned again by the next Reset. The loop is
  // stopped here as well, for a panel that closes before the wheel has come to rest.
  controller().freeSpinUpdate.Clear();
  controller().spinStarNumUpdate.Clear();
  LoopSound(false);
}

// Stars fill from the left: with num 2, indexes 0 and 1 are filled and index 2 is empty. A num of
// 3 or more fills the whole row.
void UISpinState::SetCurrenStar(int num) {
  for (int i = 0; i < 3; ++i) {
    if (!currentStars[i]) continue;
    eng::SceneObject& star = *currentStars[i];
    Show(star.FindChild("spin_star_filled"), i < num);
    Show(star.FindChild("spin_star_empty"), i >= num);
  }
}

void UISpinState::UpdateStarRewards() {
  // Three stars share the last reward row with two, the same cap that JackpotRow uses.
  const int current = std::min(2, model().SpinStarNum());
  const double ratio = CashRatio();
  for (int i = 0; i < 3; ++i) {
    const SpinBean* row = Row("Spin_1_" + std::to_string(i + 1));
    if (!row) continue;
    if (lbStarRewards[i])
      lbStarRewards[i]->SetText(
          std::to_string(Database::PMConfig::TruncateToInt(row->MinAmount * ratio)));
    if (i == current && lbCurrentStarNum) lbCurrentStarNum->SetText(std::to_string(row->MinAmount));
  }
}

// ---------------------------------------------------------------- the wheel

void UISpinState::BtnSpinManager::Init(eng::SceneObject& panel) {
  root = &panel;
  gpFreeSpin = panel.FindChild("spin_jackpot/free_spin_button");
  gpGoldSpin = panel.FindChild("spin_jackpot/spin_bucksgems_buy");
  redPoint = panel.FindChild("spin_jackpot/free_spin_button/spin_new");
  lbFreeSpinNum = Kit::LabelAt(panel, "spin_jackpot/free_spin_button/spin_new/lb_num");
  lbGoldCost = Kit::LabelAt(panel, "spin_jackpot/spin_bucksgems_buy/spin_bucks_num");
  lbFreeSpinRemainTime = Kit::LabelAt(panel, "spin_jackpot/spin_jackpot_back_s/free_spin_time");
  if (gpFreeSpin) TweenHelper::AddScaleTween(*gpFreeSpin, 1.0f, 1.05f, 1.0f);
  spinPanel = panel.FindChild(kWheel);
  if (spinPanel) {
    spinRotation = spinPanel->GetComponent<SpinRotation>();
    // The component is added only when the wheel object does not carry one yet, so an existing one
    // is reused.
    if (!spinRotation) spinRotation = &spinPanel->AddComponent<SpinRotation>();
    // The objects are numbered from 1 and the array from 0: spinRewards[5], the weapon slot, is
    // "spin_reward_6". A slot that is not found keeps a default SpinReward with weight 0.
    for (int i = 0; i < kSlots; ++i)
      if (eng::SceneObject* slot =
              spinPanel->FindChild("spin_reward/spin_reward_" + std::to_string(i + 1)))
        spinRewards[i] = SpinReward(*slot);
  }
  if (eng::SceneObject* drag = panel.FindChild(kDrag)) {
    eng::UIEventListener& events = eng::UIEventListener::Get(*drag);
    events.onDrag.Add([this](eng::SceneObject&, eng::Vector2 delta) { DragSpinPanel(delta); });
    events.onDragStart.Add([this](eng::SceneObject&) {
      if (spinRotation) spinRotation->DragStart();
    });
    events.onDragEnd.Add([this](eng::SceneObject&) {
      if (spinRotation) spinRotation->DragOut();
    });
    // The press flag is ignored, so both pressing and letting go clear dragOffset, and one drag
    // cannot add to the distance of the one before.
    events.onPress.Add([this](eng::SceneObject&, bool) { OnSpinPanelPress(); });
  }
}

bool UISpinState::BtnSpinManager::Turning() const {
  return spinRotation && spinRotation->Spinning();
}

bool UISpinState::BtnSpinManager::IsFreeSpin() {
  return model().FreeSpinManager().RemainNum() >= 1;
}

// Does nothing while the panel is hidden; the controller's update callback can therefore call it
// freely, and Reset brings the buttons up to date at the next showing.
void UISpinState::BtnSpinManager::Update() {
  if (!root || !root->ActiveInHierarchy()) return;
  if (IsFreeSpin())
    SetFreeSpin();
  else
    SetGoldSpin();
}

void UISpinState::BtnSpinManager::SetFreeSpin() {
  if (lbFreeSpinRemainTime) Show(lbFreeSpinRemainTime->Owner().Parent(), false);
  Show(gpFreeSpin.Get(), true);
  Show(gpGoldSpin.Get(), false);
  Show(redPoint.Get(), true);
  if (lbFreeSpinNum) lbFreeSpinNum->SetText(std::to_string(model().FreeSpinManager().RemainNum()));
}

void UISpinState::BtnSpinManager::SetGoldSpin() {
  Show(redPoint.Get(), false);
  Show(gpFreeSpin.Get(), false);
  Show(gpGoldSpin.Get(), true);
  // Hidden after the whole block was shown, so that the call above cannot bring the icon back.
  if (gpGoldSpin) Show(gpGoldSpin->FindChild("spin_bucks_icon"), false);
  if (lbGoldCost) lbGoldCost->SetText(std::to_string(model().GetCostSpinWithGold()));
  if (!lbFreeSpinRemainTime) return;
  Show(lbFreeSpinRemainTime->Owner().Parent(), true);
  // Without synchronised server time no countdown is shown, just the offline text.
  if (!BrumblePlatform::IsSynServerTime()) {
    lbFreeSpinRemainTime->SetText("Unable to refresh free states offline");
    return;
  }
  // A negative remainder is shown as zero. For 3725 seconds the hours are 3725 / 3600 = 1, the
  // minutes 62 - 60 = 2 and the seconds 5, giving "01 h 02 m 05 s".
  const int s = std::max(0, model().FreeSpinManager().RemainRecoveryTimeSec());
  char text[64];
  std::snprintf(text, sizeof text, "FREE SPIN: %02d h %02d m %02d s", s / 3600,
                s / 60 - (s / 3600) * 60, s % 60);
  lbFreeSpinRemainTime->SetText(Kit::Upper(text));
}

void UISpinState::BtnSpinManager::RefreshSpinRewards(bool onlyWeapon) {
  // Slot positions are judged from angle zero, so the turn left over from the last spin is taken
  // out before the slots are filled.
  if (spinPanel) spinPanel->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  if (!onlyWeapon)
    for (int i = 0; i < kSlots; ++i)
      if (*kSlotRows[i])
        if (const SpinBean* row = Row(kSlotRows[i])) spinRewards[i].SetReward(*row);
  // Done even with onlyWeapon set, because the jackpot's row depends on the current star count.
  if (const SpinBean* jackpot = Row(JackpotRow(model().SpinStarNum())))
    spinRewards[kJackpotSlot].SetReward(*jackpot);
  if (const SpinBean* weapons = Row(PMSpin::kWeaponSlot)) {
    const std::vector<std::string> ids = Split(weapons->ItemID);
    const std::vector<std::string> weights = Split(weapons->Probability);
    for (std::size_t i = 0; i < ids.size(); ++i) {
      // List order decides: the first weapon not owned yet takes the slot together with the weight
      // at the same position. With "A,B,C", weights "5,8,2" and A owned, the slot gets B with
      // weight 8.
      if (ids[i].empty() || model().Weapon().IsBought(ids[i])) continue;
      // A weight list shorter than the weapon list gives the weapons past its end no chance.
      spinRewards[kWeaponSlot].SetWeapon(ids[i], *weapons,
                                         i < weights.size() ? IntOf(weights[i]) : 0);
      return;
    }
  }
  // Reached when the weapon row is absent or has no unowned weapon left; the slot then offers the
  // gold row instead.
  if (const SpinBean* gold = Row(PMSpin::kWeaponSlotGold)) spinRewards[kWeaponSlot].SetGold(*gold);
}

void UISpinState::BtnSpinManager::BtnFreeSpin() {
  if (Turning()) return;
  // The free spin is taken before anything else happens, and a refusal ends the call without a log
  // entry or a turn.
  if (!model().FreeSpinManager().ChangeRemainNum(-1)) return;
  qJ::SkarrowLogger::Instance().Spin("free");
  // Counted before Spin, which hands this total to GetRandomReward: an install's first free spin
  // must already read 1 to land on kFirstSpinSlot.
  model().OneShot().SetSpinTotNum(model().OneShot().SpinTotNum() + 1);
  Spin();
}

void UISpinState::BtnSpinManager::BtnGoldSpin() {
  // Checked before the controller is asked for the gold, so a press during a turn costs nothing.
  if (Turning()) return;
  if (!controller().SpinWithGold()) return;
  qJ::SkarrowLogger::Instance().Spin("Pay" + std::to_string(model().SpinWithGoldNum()));
  Spin();
}

int UISpinState::BtnSpinManager::GetRandomReward(int spinTotNum, std::span<const int> weights) {
  if (spinTotNum == 1) return kFirstSpinSlot;
  if (spinTotNum == 2) return kSecondSpinSlot;
  std::array<int, kSlots> all{};
  // Copies at most kSlots weights and leaves the rest at 0: {5, 15} becomes 5, 15 and six zeros,
  // with a total of 20.
  std::copy_n(weights.begin(), std::min<std::size_t>(weights.size(), kSlots), all.begin());
  const auto total = Database::PMConfig::WeightedPick::Total(all);
  // The total is a 64-bit value, cut to INT32_MAX before the cast so that it cannot overflow an
  // int. With a total of zero no random number is drawn, and slot 0 is the answer if no index is
  // found.
  const int draw =
      total > 0 ? eng::Random::Range(0, static_cast<int>(std::min<std::int64_t>(total, INT32_MAX)))
                : 0;
  return static_cast<int>(Database::PMConfig::WeightedPick::Index(all, draw).value_or(0));
}

void UISpinState::BtnSpinManager::Spin() {
  LoopSound(true);
  std::array<int, kSlots> weights{};
  for (int i = 0; i < kSlots; ++i) weights[i] = spinRewards[i].probability;
  rewardIdx = GetRandomReward(model().OneShot().SpinTotNum(), weights);
  // Locked before the wheel starts, because without a SpinRotation the finish runs right here and
  // its unlocking has to come last. That direct call also makes sure a paid spin still gives its
  // reward.
  LockTopBar(true);
  if (spinRotation)
    spinRotation->Rotate(rewardIdx, [this] { OnSpinFinished(); });
  else
    OnSpinFinished();
}

void UISpinState::BtnSpinManager::OnSpinFinished() {
  LoopSound(false);
  const SpinReward& won = spinRewards[rewardIdx];
  UIWeaponState::Play(won.bean.Type == "0_Jackpot" ? Database::SoundURI::fx_spin_jackpot
                                                   : Database::SoundURI::fx_spin_reward);
  LockTopBar(false);
  // The message carries a copy of the slot, so refilling the wheel later does not change the
  // reward. The dialog reads it with any_cast to SpinReward; sending another type would leave the
  // dialog with its earlier reward.
  qJ::MainUIManager::Instance().Next(qJ::MainUIManager::UI_SPIN_REWARD, {won});
}

void UISpinState::BtnSpinManager::DragSpinPanel(eng::Vector2 delta) {
  if (delta.x < 0.0f || delta.y > 0.0f) return;  // only a drag to the right and/or down turns it
  // Distances add up over the accepted steps of one drag and are compared by length: 90 right and
  // 90 down come to about 127, more than 120, and start a spin.
  dragOffset = dragOffset + delta;
  if (!Turning() && dragOffset.Length() > kDragToSpin) {
    // Cleared before the spin is tried, so if it is refused for lack of currency the finger has to
    // travel the full distance again before the next try.
    dragOffset = {};
    if (IsFreeSpin())
      BtnFreeSpin();
    else
      BtnGoldSpin();
    return;
  }
  if (spinRotation) spinRotation->Drag(delta.x, delta.y);
}

// ---------------------------------------------------------------- one slot

UISpinState::SpinReward::SpinReward(eng::SceneObject& slot) : gp(&slot) {
  if (eng::SceneObject* o = slot.FindChild("spin_reward_gold"))
    icon = o->GetComponent<eng::UISprite>();
  lbNum = Kit::LabelAt(slot, "spin_reward_num");
}

// Fills a slot from an ordinary row. The weight is read as a decimal and cut to a whole number, so
// "12.7" counts as 12 and text that is no number as 0. Clearing weaponID keeps an earlier weapon
// from staying attached to the slot.
void UISpinState::SpinReward::SetReward(const SpinBean& row) {
  bean = row;
  probability = Database::PMConfig::TruncateToInt(std::strtod(row.Probability.c_str(), nullptr));
  weaponID.clear();
  ShowWeapon(false);
  SetCommonReward(row);
}

// The weight is passed in because the row holds a list with one weight per weapon. rewardNum is
// left as it was, since a weapon is identified by weaponID and its amount label is hidden.
void UISpinState::SpinReward::SetWeapon(const std::string& id, const SpinBean& row, int weight) {
  bean = row;
  weaponID = id;
  probability = weight;
  ShowWeapon(true);
  if (gp)
    if (eng::SceneObject* pic = gp->FindChild("spin_reward_weapon"))
      if (auto* sprite = pic->GetComponent<eng::UISprite>()) sprite->SetSpriteName(id);
}

void UISpinState::SpinReward::SetGold(const SpinBean& row) {
  bean = row;
  weaponID.clear();
  probability = IntOf(row.Probability);
  ShowWeapon(false);
  SetCommonReward(row);
}

// The weapon picture and the icon with its amount exclude each other, so a slot that changes from
// weapon to gold shows no remains of the weapon.
void UISpinState::SpinReward::ShowWeapon(bool on) {
  if (icon) Show(&icon->Owner(), !on);
  if (lbNum) Show(&lbNum->Owner(), !on);
  if (gp) Show(gp->FindChild("spin_reward_weapon"), on);
}

void UISpinState::SpinReward::SetCommonReward(const SpinBean& row) {
  // Drawn once per fill and kept, so the number on the wheel is the number paid out.
  rewardNum = eng::Random::Range(row.MinAmount, row.MaxAmount);
  // Scaled after the draw and cut, not rounded: 37 at a ratio of 1.5 is 55.5 and becomes 55.
  if (row.IsInflation == 1) rewardNum = Database::PMConfig::TruncateToInt(CashRatio() * rewardNum);
  if (!lbNum) return;
  const char* prefix = row.Type == "2_Energy" ? "+" : row.Type == "3_InGameBooster" ? "x" : "";
  lbNum->SetText(std::string(prefix).append(std::to_string(rewardNum)));
  // Has to come after ShowWeapon(false), which turned the label on. The jackpot slot shows no
  // number; UpdateStarRewards writes the jackpot amounts to labels of their own.
  if (row.Type == "0_Jackpot") Show(&lbNum->Owner(), false);
}

}  // namespace mv::ui
