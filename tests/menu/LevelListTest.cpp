// The level list on its shipped page: pages, locks and stars from the saved model, the detail
// block's power colours against the level's thresholds, paging by buttons and by drags, and its
// buttons on screen and apart at a desktop's and at phones' aspect ratios.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/model/GXWeapon.h"
#include "data/tables/PMConfigReader.h"
#include "data/tables/WeaponBean.h"
#include "engine/core/Log.h"
#include "engine/ui/AtlasAsset.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "framework/scene/MainLoadingHelper.h"
#include "menu/UILevelModeState.h"
#include "tests/menu/MenuScreensFixture.h"
#include "tests/support/UITestPointer.h"

namespace mv::ui::test {
namespace {

using qJ::MainUIManager;
using State = UILevelModeState;

class LevelList : public MenuScreensTest {
 protected:
  LevelList() { mv::MainLoadingHelper::Instance().isLoadingFinished = true; }
  State& Screen() { return *manager->GetState<State>(State::kKey); }
  eng::SceneObject& Panel() { return *manager->Owner().FindChild(State::kKey); }
  void Open() {
    ASSERT_TRUE(manager->Next(MainUIManager::UI_CHOOSE_LEVEL));
    Frames(3);
    ASSERT_EQ(manager->CurrentStateKey(), MainUIManager::UI_CHOOSE_LEVEL);
  }
  eng::SceneObject& Tile(int i) {
    return *Panel().FindChild(State::strTile + std::to_string(i + 1));
  }
  std::string Text(eng::SceneObject& root, const std::string& path) {
    eng::SceneObject* o = root.FindChild(path);
    return o ? o->GetComponent<eng::UILabel>()->Text() : "<missing>";
  }
  bool Shown(eng::SceneObject& root, const std::string& path) {
    eng::SceneObject* o = root.FindChild(path);
    return o && o->ActiveInHierarchy();
  }
  // How many of the tile's stars are yellow.
  int YellowStars(int tile) {
    int n = 0;
    for (int s = 0; s < 3; ++s) {
      const auto* star = Tile(tile)
                             .FindChild(State::Entrance::strStar + std::to_string(s))
                             ->GetComponent<eng::UISprite>();
      if (star->color.r > 0.9f && star->color.b < 0.1f) ++n;
    }
    return n;
  }
  std::vector<int> FramesOn() {
    std::vector<int> on;
    for (int i = 0; i < State::numItemsOnePage; ++i)
      if (Shown(Tile(i), State::Entrance::strSelect)) on.push_back(i);
    return on;
  }
  std::string DetailLevel() {
    return Text(Panel(), "levelmode_mission_panel/levelmode_mission_target/bg_lv/lb_lv");
  }
  const Database::PMConfig::Level& Levels() {
    return Database::PMConfig::PMConfigReader::Instance().level;
  }
};

TEST_F(LevelList, PagesLocksAndStarsFollowTheSavedModel) {
  Model().SetUnlockLevelNum(5);
  const int stars[] = {3, 1, 0, -1};  // position 4 was never played (-2)
  for (int q = 0; q < 4; ++q) Model().SetStarOfLevel(q, stars[q]);
  Open();
  State& s = Screen();
  const int levels = Levels().CommonLevelNum();
  ASSERT_EQ(levels, 25);
  EXPECT_EQ(s.GetPageNum(), 4);
  EXPECT_EQ(Text(Panel(), State::strStarCount), "4/75");
  EXPECT_EQ(s.currentPage, 0);  // the first level not won (position 2) is on the first page
  EXPECT_EQ(s.idxSelectEntrance, 2);
  EXPECT_EQ(FramesOn(), std::vector<int>{2});

  const struct {
    int tile;
    bool locked;
    int yellow;
  } tiles[] = {{0, false, 3}, {1, false, 1}, {2, false, 0}, {3, false, 0},
               {4, false, 0}, {5, true, 0},  {7, true, 0}};
  for (const auto& t : tiles) {
    SCOPED_TRACE(t.tile);
    EXPECT_EQ(Text(Tile(t.tile), State::Entrance::strLevel), "Lv." + std::to_string(t.tile + 1));
    EXPECT_EQ(Shown(Tile(t.tile), State::Entrance::strLock), t.locked);
    EXPECT_EQ(Shown(Tile(t.tile), State::Entrance::strLockMask), t.locked);
    EXPECT_EQ(YellowStars(t.tile), t.yellow);
  }
  EXPECT_EQ(
      Tile(0).FindChild(State::Entrance::strPicScene)->GetComponent<eng::UISprite>()->SpriteName(),
      "mission_pic_city");
  EXPECT_EQ(
      Tile(1).FindChild(State::Entrance::strIconMode)->GetComponent<eng::UISprite>()->SpriteName(),
      Levels().ListBean()[1].MissionType);

  // A locked tile cannot be selected and never shows its frame.
  s.SelectEntrance(6);
  EXPECT_EQ(FramesOn(), std::vector<int>{2});
  EXPECT_EQ(DetailLevel(), "LV. 3");

  // A page whose levels are all locked keeps the last selected level in the detail block.
  ASSERT_TRUE(s.SetPage(1, true));
  EXPECT_TRUE(FramesOn().empty());
  EXPECT_EQ(DetailLevel(), "LV. 3");
  EXPECT_EQ(Text(Tile(0), State::Entrance::strLevel), "Lv.9");

  // The last page shows the one level left and hides the other tiles; pages outside are refused.
  ASSERT_TRUE(s.SetPage(3, false));
  EXPECT_TRUE(Tile(0).ActiveSelf());
  for (int i = 1; i < State::numItemsOnePage; ++i) EXPECT_FALSE(Tile(i).ActiveSelf()) << i;
  EXPECT_FALSE(s.SetPage(4, true));
  EXPECT_FALSE(s.SetPage(-1, true));
  EXPECT_EQ(s.currentPage, 3);
}

// Every level of the table, training rows too, finds its mission icon and map picture in the
// atlas its sprites draw from.
TEST_F(LevelList, EveryLevelsMissionIconAndMapPictureAreInTheAtlas) {
  Open();
  const auto* tile = Tile(0).FindChild(State::Entrance::strIconMode)->GetComponent<eng::UISprite>();
  const auto* picture =
      Tile(0).FindChild(State::Entrance::strPicScene)->GetComponent<eng::UISprite>();
  ASSERT_TRUE(tile->Atlas());
  ASSERT_TRUE(picture->Atlas());
  for (const Database::PMConfig::LevelBean& row : Levels().ListBean())
    EXPECT_NE(tile->Atlas()->Find(row.MissionType), nullptr) << row.MissionType;
  for (const char* sprite : {"mission_pic_city", "mission_pic_dust", "mission_pic_battlefield"})
    EXPECT_NE(picture->Atlas()->Find(sprite), nullptr) << sprite;
}

TEST_F(LevelList, AReturnAfterTheFirstEntryKeepsThePageAndTheSelection) {
  Model().SetUnlockLevelNum(12);
  for (int q = 0; q < 11; ++q) Model().SetStarOfLevel(q, 2);
  Open();
  EXPECT_EQ(Screen().currentPage, 1);  // position 11, the first not won
  EXPECT_EQ(Screen().idxSelectEntrance, 3);
  EXPECT_EQ(DetailLevel(), "LV. 12");
  Screen().SelectEntrance(1);
  manager->Last(MainUIManager::UI_MAIN_PAGE);
  Frames(3);
  Open();
  EXPECT_EQ(Screen().currentPage, 1);
  EXPECT_EQ(FramesOn(), std::vector<int>{1});
  EXPECT_EQ(DetailLevel(), "LV. 10");
}

// The detail block against the player's own power p: the colour of the power text, and which
// of start and upgrade it offers (the first two levels send a too-weak player to the weapons).
TEST_F(LevelList, ThePowerTakesItsColourFromTheLevelsThresholds) {
  Open();
  const int p = Model().Weapon().GetMaxPowerOfEquiped();
  ASSERT_GT(p, 1);
  const std::string power = std::to_string(p);
  const struct {
    int yellow, green, levelId;
    State::PowerStatus status;
    const char* tag;
    bool start;
  } cases[] = {
      {p + 1, p + 2, 0, State::RED, "[ff0000]", false},
      {p + 1, p + 2, 1, State::RED, "[ff0000]", false},
      {p + 1, p + 2, 2, State::RED, "[ff0000]", true},
      {p, p + 1, 0, State::YELLOW, "[ffff00]", true},
      {p - 1, p + 1, 4, State::YELLOW, "[ffff00]", true},
      {p - 1, p, 0, State::GREEN, "[00ff00]", true},
      {0, 0, 9, State::GREEN, "[00ff00]", true},
  };
  eng::SceneObject& detail = *Panel().FindChild(State::strDetail);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.yellow) + "/" + std::to_string(c.green) + " id " +
                 std::to_string(c.levelId));
    Database::PMConfig::LevelBean level = Levels().ListBean()[0];
    level.PowerYellow = c.yellow;
    level.PowerGreen = c.green;
    level.LevelID = c.levelId;
    Screen().levelDetail.SetLevel(level);
    EXPECT_EQ(Screen().levelDetail.powerStatus, c.status);
    EXPECT_EQ(State::StatusOf(p, level), c.status);
    EXPECT_EQ(Text(detail, "levelmode_gun/levelmode_num_damage"),
              c.tag + power + "[-]/" + std::to_string(c.green));
    EXPECT_EQ(Shown(detail, "levelmode_mission_play/levelmode_mission_play"), c.start);
    EXPECT_EQ(Shown(detail, "levelmode_mission_play/levelmode_gun_upgrade"), !c.start);
  }
  const Database::PMConfig::LevelBean& first = Levels().ListBean()[0];
  Screen().levelDetail.SetLevel(first);
  EXPECT_EQ(Text(detail, "levelmode_reword/levelmode_cost_st"),
            "-" + std::to_string(first.EnergyCost));
  const double ratio =
      Database::PMConfig::PMConfigReader::Instance().exGlobal.Level3StarRewardRatio();
  EXPECT_EQ(Text(detail, "levelmode_reword/levelmode_num_reward"),
            std::to_string(first.NumReward) + "~" +
                std::to_string(static_cast<int>(ratio * first.NumReward)));
  EXPECT_EQ(Text(detail, "levelmode_mission_target/levelmode_mission_target"), "KILL 4 TERRORISTS");
}

TEST_F(LevelList, PagesTurnByTheirButtonsAndByADragOfTwoHundredUnits) {
  Model().SetUnlockLevelNum(25);
  Open();
  eng::UITestPointer pointer(world);
  ASSERT_NE(pointer.Tap(Panel(), State::strNextPage), nullptr);
  ASSERT_NE(pointer.Tap(Panel(), State::strNextPage), nullptr);
  EXPECT_EQ(Screen().currentPage, 2);
  EXPECT_EQ(FramesOn(), std::vector<int>{0});
  ASSERT_NE(pointer.Tap(Panel(), State::strPrePage), nullptr);
  EXPECT_EQ(Screen().currentPage, 1);
  journal.Take();

  // 150 then 60 to the right turn back one page; the rest of that drag does nothing more.
  ASSERT_NE(pointer.Press(Tile(5), State::Entrance::strButton), nullptr);
  pointer.MoveBy({150, 0});
  pointer.MoveBy({60, 0});
  pointer.MoveBy({250, 0});
  pointer.Release();
  Frames(1);
  EXPECT_EQ(Screen().currentPage, 0);
  EXPECT_EQ(journal.Take(), std::vector<std::string>{"fx_switch_page"});
  // A drag to the left from a drag area beside the tiles turns forward.
  ASSERT_NE(pointer.Drag(Panel(), std::string(State::strDrag) + "1", {-240, 0}), nullptr);
  EXPECT_EQ(Screen().currentPage, 1);
  // At the first page, back does nothing and makes no sound.
  ASSERT_NE(pointer.Tap(Panel(), State::strPrePage), nullptr);
  ASSERT_NE(pointer.Tap(Panel(), State::strPrePage), nullptr);
  EXPECT_EQ(Screen().currentPage, 0);
}

// Back from a level: a first win announces the weapon its next level makes reachable and pops
// the level's boss reward, each a moment after the list shows; anything else pops nothing.
TEST_F(LevelList, AFirstWinAnnouncesTheNextWeaponAndTheBossReward) {
  std::vector<std::string> asked;  // opened, or asked for while still to come (logged)
  const int logId = eng::Log::AddCallback([&](eng::LogLevel, const std::string& m) {
    for (const char* key : {MainUIManager::UI_NEW_WEAPON, MainUIManager::UI_BOSS_REWARD})
      if (m.find(key) != std::string::npos) asked.emplace_back(key);
  });
  const struct {
    int levelId;
    bool firstWin;
    std::vector<std::string> asked;
  } cases[] = {
      {4, true, {MainUIManager::UI_NEW_WEAPON}},   // order 5: the weapon of unlock level 6
      {6, true, {MainUIManager::UI_BOSS_REWARD}},  // order 7: a boss level, no weapon at 8
      {4, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.levelId) + (c.firstWin ? " first win" : ""));
    asked.clear();
    ASSERT_TRUE(manager->Next(MainUIManager::UI_CHOOSE_LEVEL, {c.levelId, c.firstWin}));
    Frames(3);
    EXPECT_TRUE(asked.empty());  // not before the delay
    Frames(40);
    const Database::PMConfig::WeaponBean* announced = Screen().weaponBean;
    if (manager->CurrentStateKey() != MainUIManager::UI_CHOOSE_LEVEL) {  // a screen that exists
      asked.push_back(manager->CurrentStateKey());
      manager->Last();
      Frames(3);
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(announced != nullptr,
              c.asked == std::vector<std::string>{MainUIManager::UI_NEW_WEAPON});
    if (announced) {
      EXPECT_EQ(announced->StringID, "Weapon_2");
    }
    manager->Last(MainUIManager::UI_MAIN_PAGE);
    Frames(3);
  }
  eng::Log::RemoveCallback(logId);
}

TEST_F(LevelList, ButtonsStayOnScreenAndApartAtThreeAspectRatios) {
  const struct { int width, height; } sizes[] = {{1280, 720}, {2340, 1080}, {1600, 720}};
  Open();
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    world.Screen().width = size.width;
    world.Screen().height = size.height;
    Frames(2);
    eng::UITestPointer pointer(world);
    const float scale = static_cast<float>(size.height) / 720.0f;
    struct Box {
      std::string name;
      float l, b, r, t;
    };
    std::vector<Box> boxes;
    for (eng::UIBoxCollider* box : Panel().GetComponentsInChildren<eng::UIBoxCollider>()) {
      if (box->Owner().Name().rfind(State::strDrag, 0) == 0)
        continue;  // the drag areas lie under the tiles
      if (!box->Owner().ActiveInHierarchy()) continue;
      const auto at = pointer.ScreenPosition(box->Owner());
      ASSERT_TRUE(at) << box->Owner().Name();
      const float hw = box->size.x * scale / 2, hh = box->size.y * scale / 2;
      boxes.push_back({box->Owner().Name(), at->x - hw, at->y - hh, at->x + hw, at->y + hh});
    }
    EXPECT_EQ(boxes.size(), 11u);  // eight tiles, two page buttons, start
    for (size_t i = 0; i < boxes.size(); ++i) {
      const Box& a = boxes[i];
      EXPECT_TRUE(a.l >= 0 && a.b >= 0 && a.r <= size.width && a.t <= size.height) << a.name;
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const Box& b = boxes[j];
        EXPECT_TRUE(a.r <= b.l || b.r <= a.l || a.t <= b.b || b.t <= a.b)
            << a.name << " overlaps " << b.name;
      }
    }
    // The page stays below the top bar: its highest widget ends under the bar's 88 units.
    const auto count = pointer.ScreenPosition(*Panel().FindChild(State::strStarCount));
    ASSERT_TRUE(count);
    EXPECT_LT(count->y + 20 * scale, size.height - 88 * scale);
  }
}

}  // namespace
}  // namespace mv::ui::test
