/*
 * Runs the paged level list. SetPage fills the eight tiles from the level table and the model's
 * stars and unlocks, SelectEntrance makes one tile's level the current one and hands it to the
 * detail block, and BtnStart acts on the power status worked out there. Tiles and selection keep
 * plain pointers to table rows, so those rows must stay in place while the screen lives. Prepare
 * has to bind the tiles before Reset fills them. The start lock is static, shared by every
 * instance, and Reset releases it.
 */
#include "menu/UILevelModeState.h"

#include <algorithm>
#include <any>
#include <cctype>

#include "data/model/GXModel.h"
#include "data/model/GXWeapon.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "flow/LevelStart.h"
#include "framework/helpers/ISoundPlayer.h"
#include "framework/routine/Handler.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "ui/MainUIManager.h"

namespace mv::ui {
namespace {

using Database::PMConfig::LevelBean;
using qJ::BrumblePlatform;
using qJ::MainUIManager;

// The tints of a tile: locked grey, stars won yellow, stars still to win dark blue.
constexpr eng::Color kLockedGrey{0.703125f, 0.703125f, 0.703125f};
// The float divisor matters: in integers 235 / 255 would be 0.
constexpr eng::Color kStarWon{255 / 255.0f, 235 / 255.0f, 4 / 255.0f};
constexpr eng::Color kStarDark{14 / 255.0f, 43 / 255.0f, 83 / 255.0f};

// A child that is not found gives an empty handle. The setters test for that, so a missing widget
// costs only its own display.
template <class C>
eng::Handle<C> Find(eng::SceneObject& root, const std::string& path) {
  eng::SceneObject* o = root.FindChild(path);
  return o ? o->GetComponent<C>() : nullptr;
}

// The sprite's own alpha stays: a tint only colours it.
void Tint(eng::Handle<eng::UISprite>& sprite, const eng::Color& color) {
  if (sprite) sprite->color = eng::Color(color.r, color.g, color.b, sprite->color.a);
}

// The map's picture; any other map leaves the picture as it was.
void SetMapPicture(eng::Handle<eng::UISprite>& picture, const std::string& map) {
  // Names are compared whole and case-sensitively, so "0_City" picks "mission_pic_city" while
  // "City" matches nothing.
  static constexpr std::array<std::pair<const char*, const char*>, 3> kPictures{
      {{"0_City", "mission_pic_city"},
       {"1_Dust", "mission_pic_dust"},
       {"2_Battlefield", "mission_pic_battlefield"}}};
  if (!picture) return;
  for (const auto& [name, sprite] : kPictures)
    if (map == name) picture->SetSpriteName(sprite);
}

void SetMissionIcon(eng::Handle<eng::UISprite>& icon, const LevelBean& level) {
  if (icon) icon->SetSpriteName(level.MissionType);
}

void Say(eng::Handle<eng::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Silent when the world has no sound service. A current world must exist, since its pointer is
// used without a test.
void PlaySound(const char* clip) {
  if (auto* sound = eng::World::Current()->GetService<qJ::ISoundPlayer>()) sound->PlayOneShot(clip);
}

// Works on its own copy of the text. The lambda takes unsigned char because std::toupper is
// undefined for the negative values a plain char can hold.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

// --- a tile ---

void UILevelModeState::Entrance::Bind(eng::SceneObject& root, int index) {
  idx = index;
  gp = &root;
  level = Find<eng::UILabel>(root, strLevel);
  // The star widgets are numbered from 0, so the paths end in "levelmode_star0" to
  // "levelmode_star2".
  for (int i = 0; i < 3; ++i)
    star[static_cast<size_t>(i)] = Find<eng::UISprite>(root, strStar + std::to_string(i));
  picScene = Find<eng::UISprite>(root, strPicScene);
  iconMode = Find<eng::UISprite>(root, strIconMode);
  bgLock = Find<eng::UISprite>(root, strLockMask);
  tLock = Find<eng::UISprite>(root, strLock);
  select = root.FindChild(strSelect);
}

// Stores the row's address and not a copy; IsLock and SelectEntrance read through it later. Lock
// and stars are not touched here, so SetPage sets them right afterwards.
void UILevelModeState::Entrance::SetLevel(const LevelBean& row) {
  bean = &row;
  if (gp) SetActiveAll(*gp, true);
  Say(level, "Lv." + std::to_string(row.Order));
  SetMapPicture(picScene, row.Map);
  SetMissionIcon(iconMode, row);
}

// Mask and picture share one tint. The lock icon goes back to white only on unlocking; locking
// leaves its colour as it is.
void UILevelModeState::Entrance::SetLock(bool locked) {
  if (tLock) tLock->Owner().SetActive(locked);
  if (bgLock) bgLock->Owner().SetActive(locked);
  const eng::Color tint = locked ? kLockedGrey : eng::Color::White();
  Tint(bgLock, tint);
  Tint(picScene, tint);
  if (!locked) Tint(tLock, eng::Color::White());
}

// Stars light up from index 0: a saved 2 gives two yellow and one dark, and -1 counts as 0. A
// value above 3 lights all three, since the loop ends there.
void UILevelModeState::Entrance::SetStar(int savedStar) {
  const int won = std::max(savedStar, 0);
  for (int i = 0; i < 3; ++i) Tint(star[static_cast<size_t>(i)], i < won ? kStarWon : kStarDark);
}

void UILevelModeState::Entrance::SetSelect(bool on) {
  if (select) select->SetActive(on);
}

// Clearing the bean makes IsLock true, which is how SelectEntrance comes to refuse a tile without
// a level.
void UILevelModeState::Entrance::Hide() {
  bean = nullptr;
  if (gp) SetActiveAll(*gp, false);
}

// Order starts at 1 and is compared with a count: with 5 levels unlocked, Order 5 is open and
// Order 6 locked. SetPage's test on the zero-based position agrees, as position 5 is Order 6.
bool UILevelModeState::Entrance::IsLock() const {
  return !bean || model().UnlockLevelNum() < bean->Order;
}

// --- the detail block ---

void UILevelModeState::LevelDetail::Bind(eng::SceneObject& root) {
  lbLevel = Find<eng::UILabel>(root, "levelmode_mission_target/bg_lv/lb_lv");
  gpUpgrade = root.FindChild("levelmode_mission_play/levelmode_gun_upgrade");
  gpStart = root.FindChild("levelmode_mission_play/levelmode_mission_play");
  picScene = Find<eng::UISprite>(root, "levelmode_mission_target/levelmode_mission_pic");
  lbPower = Find<eng::UILabel>(root, "levelmode_gun/levelmode_num_damage");
  lbEnergyCost = Find<eng::UILabel>(root, "levelmode_reword/levelmode_cost_st");
  lbMonyReward = Find<eng::UILabel>(root, "levelmode_reword/levelmode_num_reward");
  lbMissionTarget = Find<eng::UILabel>(root, "levelmode_mission_target/levelmode_mission_target");
  iconLevelType =
      Find<eng::UISprite>(root, "levelmode_mission_target/levelmode_mission_target_icon");
}

void UILevelModeState::LevelDetail::SetLevel(const LevelBean& level) {
  const auto& tables = Database::PMConfig::PMConfigReader::Instance();
  Say(lbLevel, "LV. " + std::to_string(level.Order));
  Say(lbMissionTarget, Upper(level.MissionTarget));
  Say(lbEnergyCost, "-" + std::to_string(level.EnergyCost));
  // The cast drops the fraction: a reward of 25 with a ratio of 1.5 gives 37.5 and is shown as
  // "25~37".
  const int most = static_cast<int>(tables.exGlobal.Level3StarRewardRatio() * level.NumReward);
  Say(lbMonyReward, std::to_string(level.NumReward) + "~" + std::to_string(most));
  const int power = model().Weapon().GetMaxPowerOfEquiped();
  // BtnStart decides by this stored value, not by a fresh one. After a weapon change it is right
  // again once SetLevel has run, which Reset brings about by selecting the tile anew.
  powerStatus = StatusOf(power, level);
  Say(lbPower, Database::GXWeapon::FormatPower(power, level));
  // The first two levels send a player too weak for them to the weapons instead.
  const bool upgrade = powerStatus == RED && level.LevelID < 2;
  // Exactly one of the two groups is switched on. A RED level with LevelID 1 offers the upgrade; a
  // RED one with LevelID 2 still offers the start, which then leads to the warning dialog.
  if (gpUpgrade) SetActiveAll(*gpUpgrade, upgrade);
  if (gpStart) SetActiveAll(*gpStart, !upgrade);
  SetMapPicture(picScene, level.Map);
  SetMissionIcon(iconLevelType, level);
}

// --- the screen ---

eng::PageContract UILevelModeState::Contract() {
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("");
  c.Require<eng::UILabel>(strStarCount);
  for (const char* button : {strPrePage, strNextPage, strStart, strUpgrade})
    c.Require<eng::UIBoxCollider>(button);
  for (int i = 0; i < kDragAreas; ++i) c.Require<eng::UIBoxCollider>(strDrag + std::to_string(i));
  // Tiles are numbered from 1 in the page but from 0 in the array, so Prepare adds 1 when it looks
  // them up. The drag areas above count from 0 in both.
  for (int i = 1; i <= numItemsOnePage; ++i) {
    const std::string tile = strTile + std::to_string(i) + "/";
    c.Require<eng::UILabel>(tile + Entrance::strLevel);
    for (int s = 0; s < 3; ++s)
      c.Require<eng::UISprite>(tile + Entrance::strStar + std::to_string(s));
    for (const char* sprite :
         {Entrance::strPicScene, Entrance::strIconMode, Entrance::strLockMask, Entrance::strLock})
      c.Require<eng::UISprite>(tile + sprite);
    c.Require(tile + Entrance::strSelect);
    c.Require<eng::UIBoxCollider>(tile + Entrance::strButton);
  }
  const std::string detail = std::string(strDetail) + "/";
  for (const char* label :
       {"levelmode_mission_target/bg_lv/lb_lv", "levelmode_gun/levelmode_num_damage",
        "levelmode_reword/levelmode_cost_st", "levelmode_reword/levelmode_num_reward",
        "levelmode_mission_target/levelmode_mission_target"})
    c.Require<eng::UILabel>(detail + label);
  for (const char* sprite : {"levelmode_mission_target/levelmode_mission_pic",
                             "levelmode_mission_target/levelmode_mission_target_icon"})
    c.Require<eng::UISprite>(detail + sprite);
  return c;
}

void UILevelModeState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  SetActiveAll(*root, false);
  if (eng::SceneObject* star = root->FindChild(strStarCount))
    lbStarOwned = star->GetComponent<eng::UILabel>();
  InitButton(
      strStart, [this] { BtnStart(); }, BtnType::None);
  InitButton(strUpgrade, [this] { BtnUpgrade(); });
  InitButton(
      strPrePage, [this] { BtnPrePage(); }, BtnType::None);
  InitButton(
      strNextPage, [this] { BtnNextPage(); }, BtnType::None);
  for (int i = 0; i < numItemsOnePage; ++i) {
    eng::SceneObject* tile = root->FindChild(strTile + std::to_string(i + 1));
    // The entrance of a tile that is not found stays unbound, and its setters then change nothing
    // on screen.
    if (!tile) continue;
    Entrance& e = entrances[static_cast<size_t>(i)];
    e.Bind(*tile, i);
    if (eng::SceneObject* button = tile->FindChild(Entrance::strButton)) {
      qJ::SceneObjectHelper::AddButtonScript(*button, [this, i] { SelectEntrance(i); });
      // The button and the lock mask follow drags as well as the free areas, so a swipe that
      // begins on a tile, open or locked, can also turn the page.
      FollowDrag(*button);
    }
    if (eng::SceneObject* mask = tile->FindChild(Entrance::strLockMask)) FollowDrag(*mask);
  }
  if (eng::SceneObject* detail = root->FindChild(strDetail)) levelDetail.Bind(*detail);
  for (int i = 0; i < kDragAreas; ++i)
    if (eng::SceneObject* area = root->FindChild(strDrag + std::to_string(i))) FollowDrag(*area);
}

const Database::PMConfig::Level& UILevelModeState::Table() {
  return Database::PMConfig::PMConfigReader::Instance().level;
}

void UILevelModeState::Reset(qJ::IUIState*, const qJ::UIMessages& messages) {
  Database::GXModel& m = model();
  // Three stars a level make the total: 57 stars won in a list of 40 levels read "57/120".
  Say(lbStarOwned,
      std::to_string(m.GetOwnedStarNum()) + "/" + std::to_string(Table().CommonLevelNum() * 3));
  // A start that went through, or one sent to the warning dialog, leaves the lock set. Without
  // this release the start button would stay dead on return.
  lockStart = false;
  if (isFirstIn) {
    isFirstIn = false;
    // This is a position in the list: 10 opens page 1 and picks tile 2. SetPage selects tile 0
    // first, and that choice stands if the wanted tile turns out to be locked.
    const int first = m.GetFirstUnpassLevel();
    SetPage(first / numItemsOnePage, true);
    SelectEntrance(first % numItemsOnePage);
  } else {
    // SetPage clears every selection frame, so the selection has to follow it. Selecting again
    // also recomputes the power against the weapons as they now are.
    SetPage(currentPage, false);
    SelectEntrance(idxSelectEntrance);
  }
  // Cleared on every Reset, so a win already announced is not announced again on the next visit.
  weaponBean = nullptr;
  isFirstWin = false;
  if (messages.size() >= 2) {
    // The pointer form of any_cast gives null for another type instead of throwing. A message of
    // the wrong type thus means no level, or no first win.
    const int* levelId = std::any_cast<int>(&messages[0]);
    const bool* firstWin = std::any_cast<bool>(&messages[1]);
    lastLevelBean = levelId ? Table().GetLevel(*levelId) : nullptr;
    isFirstWin = firstWin && *firstWin;
    // A first win on Order 4 looks up weapon 5. If there is no such row the pointer stays null and
    // AfterTutorial announces nothing.
    if (isFirstWin && lastLevelBean)
      weaponBean =
          Database::PMConfig::PMConfigReader::Instance().weapon.GetWeapon(lastLevelBean->Order + 1);
  }
}

// The pop-ups come a moment later, when the menus may already have gone: then nothing opens.
void UILevelModeState::AfterTutorial(bool isShowTutor) {
  if (isShowTutor) {
    BrumblePlatform::HideFeatureview();
    return;
  }
  const auto& tables = Database::PMConfig::PMConfigReader::Instance();
  if (isFirstWin && lastLevelBean) {
    if (const auto* reward = tables.bossLevelReward.GetBean(lastLevelBean->LevelID)) {
      // The messages hold copies of both rows, and the lambda copies the messages, so the delayed
      // call needs nothing from this state.
      qJ::UIMessages messages{*lastLevelBean, *reward};
      qJ::Handler::Instance().ExecDelay(kAfterEntryDelay, [messages] {
        if (MainUIManager* menus = MainUIManager::Existing())
          menus->Next(MainUIManager::UI_BOSS_REWARD, messages);
      });
    }
  }
  BrumblePlatform::ShowFeatureviewRect(BrumblePlatform::LAND_BOTTOM_LEFT);
  if (weaponBean) {
    qJ::UIMessages messages{*weaponBean};
    qJ::Handler::Instance().ExecDelay(kAfterEntryDelay, [messages] {
      if (MainUIManager* menus = MainUIManager::Existing())
        menus->Next(MainUIManager::UI_NEW_WEAPON, messages);
    });
  }
}

// Division rounded up: 40 levels give 47 / 8 = 5 pages and 41 give 48 / 8 = 6. An empty list gives
// 0, and SetPage then refuses every page.
int UILevelModeState::GetPageNum() const {
  return (Table().CommonLevelNum() + numItemsOnePage - 1) / numItemsOnePage;
}

bool UILevelModeState::SetPage(int page, bool isSetEntrance) {
  if (page < 0 || page >= GetPageNum()) return false;
  currentPage = page;
  const auto& rows = Table().ListBean();
  const int first = page * numItemsOnePage;
  // The last page may be part full: with 42 levels page 5 covers positions 40 and 41, and its
  // other six tiles are hidden.
  const int end = std::min(first + numItemsOnePage, Table().CommonLevelNum());
  const int unlocked = model().UnlockLevelNum();
  for (int i = 0; i < numItemsOnePage; ++i) {
    Entrance& e = entrances[static_cast<size_t>(i)];
    const int q = first + i;
    if (q >= end) {
      e.Hide();
      continue;
    }
    e.SetLevel(rows[static_cast<size_t>(q)]);
    e.SetLock(q >= unlocked);
    e.SetStar(model().GetStarOfLevel(q));
  }
  for (Entrance& e : entrances) e.SetSelect(false);
  if (isSetEntrance) SelectEntrance(0);
  return true;
}

void UILevelModeState::SelectEntrance(int index) {
  if (index < 0 || index >= numItemsOnePage) return;
  Entrance& tile = entrances[static_cast<size_t>(index)];
  // Tested before anything changes, so a refused tap leaves the earlier selection and its details
  // standing. It also guarantees a non-null bean for the dereference below.
  if (tile.IsLock()) return;
  idxSelectEntrance = index;
  selectLevelBean = tile.bean;
  for (Entrance& e : entrances) e.SetSelect(false);
  tile.SetSelect(true);
  levelDetail.SetLevel(*selectLevelBean);
}

// Each threshold belongs to the better colour. With yellow at 100 and green at 150, a power of 99
// is RED, 100 and 149 are YELLOW, and 150 is GREEN.
UILevelModeState::PowerStatus UILevelModeState::StatusOf(int power, const LevelBean& level) {
  if (power < level.PowerYellow) return RED;
  return power < level.PowerGreen ? YELLOW : GREEN;
}

// Decided by the mission type's exact text alone, so a renamed type in the table has to be renamed
// here too.
bool UILevelModeState::IsBossLevel(const LevelBean& level) {
  return level.MissionType == "ProtectAndKillAllEnemy" || level.MissionType == "StopEnemy" ||
         level.MissionType == "DestroyCrates";
}

// --- buttons ---

void UILevelModeState::BtnStart() {
  if (lockStart || !selectLevelBean) return;
  // Set before either path is taken, so a quick second tap can neither charge energy twice nor
  // open a second dialog.
  lockStart = true;
  BrumblePlatform::HideFeatureview();
  if (levelDetail.powerStatus == GREEN) {
    StartLevel();
    return;
  }
  PlaySound("fx_btn_normal");
  // The order matters: the warning dialog reads the level from the first message and the yellow
  // flag from the second, where false stands for RED.
  MainUIManager::Instance().Next(MainUIManager::UI_LEVEL_WARN,
                                 {*selectLevelBean, levelDetail.powerStatus == YELLOW});
}

void UILevelModeState::StartLevel() {
  const LevelBean& level = *selectLevelBean;
  // The cost goes in as a negative change, and the level starts only if the controller accepts it.
  // Energy is therefore paid before the fade begins.
  if (!controller().ChangeEnergy(-level.EnergyCost, true)) {
    // The controller has asked for the energy dialog. Nothing is under way, so the button works
    // again at once, also when no dialog could open over the list.
    PlaySound("fx_btn_normal");
    lockStart = false;
    return;
  }
  qJ::LevelStart::FadeInto(level.LevelID, level.EnergyCost);
}

void UILevelModeState::BtnUpgrade() {
  BrumblePlatform::HideFeatureview();
  MainUIManager::Instance().Next(MainUIManager::UI_WEAPON, {true});
}

void UILevelModeState::TutorBtnUpgrade() {
  BrumblePlatform::HideFeatureview();
  // The weapon is looked up by a fixed id and not taken from what is equipped, so the tutorial
  // reaches the same upgrade screen whatever the player carries.
  const auto* rifle = Database::PMConfig::PMConfigReader::Instance().weapon.GetWeapon(
      std::string(Database::PMConfig::Weapon::kDefaultMachineGun));
  if (rifle) MainUIManager::Instance().Next(MainUIManager::UI_UPGRADE, {*rifle});
}

void UILevelModeState::BtnPrePage() {
  // On the first page this asks for page -1, which SetPage refuses; the sound is then skipped too.
  // BtnNextPage relies on the same test at the last page.
  if (SetPage(currentPage - 1, true)) PlaySound("fx_switch_page");
}

void UILevelModeState::BtnNextPage() {
  if (SetPage(currentPage + 1, true)) PlaySound("fx_switch_page");
}

void UILevelModeState::FollowDrag(eng::SceneObject& area) {
  eng::UIEventListener& listener = eng::UIEventListener::Get(area);
  listener.onDragStart.Add([this](eng::SceneObject&) {
    dragDist = 0;
    isDragging = true;
  });
  // Movements are summed with their sign, so going back cancels going forth: +120 and +90 make 210
  // and turn to the previous page. Ending the drag on a turn limits one swipe to one page, however
  // long it is, until the next drag start resets the sum.
  listener.onDrag.Add([this](eng::SceneObject&, eng::Vector2 delta) {
    if (!isDragging) return;
    dragDist += delta.x;
    if (dragDist >= kDragTurn) {
      isDragging = false;
      BtnPrePage();
    } else if (dragDist < -kDragTurn) {
      isDragging = false;
      BtnNextPage();
    }
  });
}

}  // namespace mv::ui
