#pragma once
#include <array>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/AbsPanelState.h"

namespace Database::PMConfig {
struct LevelBean;
struct WeaponBean;
class Level;
}  // namespace Database::PMConfig

namespace mv::ui {

// The level list under the top bar: the ordinary levels eight to a page as tiles (number, map
// picture, mission icon, lock, stars), the selected level's mission, energy cost, reward range
// and the weapon power against its thresholds, and the start button. A level the weapons are
// strong enough for starts at once for its energy; a weaker one goes through the warning
// dialog. Levels are addressed by their position in the table sorted by Order (position p is
// Order p + 1), which is also how stars and unlocks are saved.
class UILevelModeState : public AbsPanelState {
 public:
  static constexpr const char* kKey = "levelmodepanel";
  static constexpr int numItemsOnePage = 8;
  static constexpr float kDragTurn = 200.0f;       // drag distance that turns a page
  static constexpr float kAfterEntryDelay = 0.3f;  // game seconds before a pop-up after a win
  static constexpr const char* strStarCount = "levelmode_star/levelmode_star_count";
  static constexpr const char* strTile = "levelmode_level_";  // + 1 to 8
  static constexpr const char* strDrag = "drag";              // + 0 to 3
  static constexpr int kDragAreas = 4;
  static constexpr const char* strPrePage = "levelmode_last/levelmode_last_dark";
  static constexpr const char* strNextPage = "levelmode_next/levelmode_next_dark";
  static constexpr const char* strDetail = "levelmode_mission_panel";
  static constexpr const char* strStart =
      "levelmode_mission_panel/levelmode_mission_play/levelmode_mission_play/levelmode_yellow";
  static constexpr const char* strUpgrade =
      "levelmode_mission_panel/levelmode_mission_play/levelmode_gun_upgrade/levelmode_green";

  enum PowerStatus { RED = 0, YELLOW = 1, GREEN = 2 };

  // One tile of a page.
  class Entrance {
   public:
    static constexpr const char* strLevel = "levelmode_lv/levelmode_lv";
    static constexpr const char* strStar = "levelmode_satr/levelmode_star";  // + 0 to 2
    static constexpr const char* strPicScene = "levelmode_mission_pic_black";
    static constexpr const char* strIconMode = "levelmode_lv/levelmode_mode";
    static constexpr const char* strLockMask = "levelmode_level_lock_mask";
    static constexpr const char* strLock = "levelmode_lock";
    static constexpr const char* strSelect = "levelmode_select";
    static constexpr const char* strButton = "levelmode_level_select";

    int idx = 0;                                     // 0 to 7 on the page
    eng::Handle<eng::SceneObject> gp;                // the tile's root
    eng::Handle<eng::UILabel> level;                 // "Lv." + Order
    std::array<eng::Handle<eng::UISprite>, 3> star;  // yellow for each star won
    eng::Handle<eng::UISprite> picScene, iconMode;   // map picture, mission icon
    eng::Handle<eng::UISprite> bgLock, tLock;        // lock mask, lock icon
    eng::Handle<eng::SceneObject> select;            // the selection frame
    const Database::PMConfig::LevelBean* bean = nullptr;

    void Bind(eng::SceneObject& root, int index);
    // Remembers the level, shows the tile and its number, map and mission.
    void SetLevel(const Database::PMConfig::LevelBean& level);
    void SetLock(bool locked);
    // A saved value below 1 (not played, played, lost) shows three dark stars.
    void SetStar(int savedStar);
    void SetSelect(bool on);
    void Hide();
    // No level, or a level the player has not unlocked.
    bool IsLock() const;
  };

  // The selected level's block: mission, cost, reward, power and which button it offers.
  class LevelDetail {
   public:
    eng::Handle<eng::UILabel> lbLevel, lbMissionTarget, lbEnergyCost, lbMonyReward, lbPower;
    eng::Handle<eng::UISprite> picScene, iconLevelType;
    eng::Handle<eng::SceneObject> gpUpgrade, gpStart;
    PowerStatus powerStatus = RED;

    void Bind(eng::SceneObject& root);
    void SetLevel(const Database::PMConfig::LevelBean& level);
  };

  static inline bool lockStart = false;  // a start is under way: further presses are ignored

  std::array<Entrance, numItemsOnePage> entrances;
  LevelDetail levelDetail;
  eng::Handle<eng::UILabel> lbStarOwned;
  int currentPage = 0;
  int idxSelectEntrance = 0;
  const Database::PMConfig::LevelBean* selectLevelBean = nullptr;
  float dragDist = 0;       // horizontal drag since the drag began
  bool isDragging = false;  // a drag is being followed
  bool isFirstIn = true;    // until the first Reset
  const Database::PMConfig::WeaponBean* weaponBean = nullptr;  // to announce after a first win
  bool isFirstWin = false;
  const Database::PMConfig::LevelBean* lastLevelBean = nullptr;  // the level returned from

  UILevelModeState(std::string key, bool hasTopBar) : AbsPanelState(std::move(key), hasTopBar) {}

  // The widgets the page must have for this screen.
  static eng::PageContract Contract();

  // Hidden until it is opened; binds the buttons, tiles, detail block and drag areas.
  void Prepare() override;

  // --- buttons ---
  void BtnStart();
  void BtnUpgrade();
  void BtnPrePage();
  void BtnNextPage();
  // The menu tutorial's copy of the upgrade button: the upgrade screen of the tutorial's rifle.
  void TutorBtnUpgrade();

  // --- pages ---
  // Ignored for a locked tile.
  void SelectEntrance(int index);
  // Shows the page's levels with their locks and stars; false (nothing changed) for a page
  // outside the list. With `isSetEntrance` the page's first tile is selected.
  bool SetPage(int page, bool isSetEntrance);
  int GetPageNum() const;
  static bool IsBossLevel(const Database::PMConfig::LevelBean& level);
  // Which colour the power takes against the level's thresholds.
  static PowerStatus StatusOf(int power, const Database::PMConfig::LevelBean& level);

 protected:
  // Messages: none, or (level id, first win) when the player comes back from a level.
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  void AfterTutorial(bool isShowTutor) override;

 private:
  static const Database::PMConfig::Level& Table();
  void FollowDrag(eng::SceneObject& area);
  void StartLevel();
};

}  // namespace mv::ui
