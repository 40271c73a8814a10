// The weapon screens on their shipped pages: the carousel's recycling under drags and flings,
// what buying, unlocking early, equipping and upgrading charge and keep across a restart, and
// the new-weapon dialog after the level that unlocks a weapon.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/model/GXProps.h"
#include "data/model/GXWeapon.h"
#include "data/model/ModelClock.h"
#include "data/tables/PMConfigReader.h"
#include "data/tables/PropBean.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleRegistration.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/ui/UIBoxCollider.h"
#include "framework/helpers/GameLayers.h"
#include "framework/scene/MainLoadingHelper.h"
#include "menu/LoopUIGrid.h"
#include "menu/StoreWeaponShow.h"
#include "menu/UINewWeaponState.h"
#include "menu/UIUnlockWeaponState.h"
#include "menu/UIUpgradeState.h"
#include "menu/UIWeaponState.h"
#include "player/PlayerComponents.h"
#include "tests/menu/MenuScreensFixture.h"
#include "tests/support/QuietScreenState.h"
#include "tests/support/UITestPointer.h"
#include "ui/AbsDialogState.h"
#include "ui/MenuControllerScreens.h"

namespace mv::ui::test {
namespace {

using Database::PMConfig::PMConfigReader;
using Database::PMConfig::WeaponBean;
using qJ::MainUIManager;
using Type = Database::PMConfig::GunComponentType;

// The menu's controller screens, with every dialog the controller asks for written down.
struct RecordingControllerScreens : MenuControllerScreens {
  std::vector<std::string> asked;  // "nocurrencypanel cash 500"
  // Writes the request as one line: the key, then each string or int argument after a space, so
  // ("nocurrencypanel", "cash", 500) becomes "nocurrencypanel cash 500". The casts match the exact
  // type held, so an argument of another type, such as a weapon row, leaves no trace in the line.
  bool Next(bool playScene, const std::string& key, const Messages& messages) override {
    std::string line = key;
    for (const std::any& m : messages) {
      if (const auto* s = std::any_cast<std::string>(&m))
        line += " " + *s;
      else if (const auto* n = std::any_cast<int>(&m))
        line += " " + std::to_string(*n);
    }
    // Recorded before the call goes on to the base class, so a request is listed even if the move
    // itself is refused.
    asked.push_back(line);
    return MenuControllerScreens::Next(playScene, key, messages);
  }
};

// The menu scene's screens with the preview's camera and container, on the main page.
class WeaponScreensTest : public MenuScreensTest {
 protected:
  // Registration comes first, because the two prefabs below and the gun models made later are
  // built from these component types. The recording screens are put in place before the first move
  // to a page, so the tests see what the controller asks for from the start.
  WeaponScreensTest() {
    // what the weapons' own templates are made of
    eng::RegisterAnimComponents(world.Registry());
    eng::RegisterPhysicsComponents(world.Registry());
    eng::RegisterParticleComponents(world.Registry());
    qJ::RegisterPlayerComponents(world.Registry());
    world.SetService<Database::ControllerScreens>(screens);
    // A prefab that fails to load is skipped without a message here; the tests that dereference
    // the container or the camera depend on both being present.
    for (const char* part : {"Prefabs/GunCamera", "Prefabs/WeaponContainer"})  // the preview's
      if (auto object = world.GetResources().Load<eng::TemplateAsset>(part))
        world.Instantiate(object->Root());
    mv::MainLoadingHelper::Instance().isLoadingFinished = true;
    // A constructor cannot use the ASSERT macros, since they return from the function, so a
    // refused move is noted as a failure and the test still runs on.
    EXPECT_TRUE(manager->Next(MainUIManager::UI_MAIN_PAGE));
    Frames(3);
  }
  // The id must exist in the weapon table, as the result is dereferenced unchecked. Put into a
  // message list, the row is copied into a std::any, which is how a screen is told which weapon to
  // open on.
  const WeaponBean& Weapon(const char* id) {
    return *PMConfigReader::Instance().weapon.GetWeapon(id);
  }
  // A page is the child of the manager's owner that bears the state's key as its name; it must
  // exist, since the result is dereferenced.
  eng::SceneObject& Page(const char* key) { return *manager->Owner().FindChild(key); }
  UIWeaponState& Screen() { return *manager->GetState<UIWeaponState>(UIWeaponState::kKey); }
  UIUpgradeState& Upgrade() { return *manager->GetState<UIUpgradeState>(UIUpgradeState::kKey); }
  // Taps a widget of a page and lets the move that follows finish.
  void Tap(const char* key, const std::string& path) {
    // The pointer runs a frame through this callback as it works, so the UI can react to the
    // gesture. A failed ASSERT here leaves this helper and not the calling test, which carries on
    // with its next line.
    eng::UITestPointer pointer(world, [this] { Frames(); });
    ASSERT_NE(pointer.Tap(Page(key), path), nullptr) << key << "/" << path;
    Frames(3);
  }
  void OpenWeapons() {
    Tap(MainUIManager::UI_MAIN_PAGE, UIMainPageState::strWeapon);
    ASSERT_EQ(manager->CurrentStateKey(), UIWeaponState::kKey);
  }
  // The weapons the carousel's cards show, in slot order, and their slots.
  std::vector<int> Slots() {
    std::vector<int> seqs;
    for (const auto& item : Screen().uiGrid->ItemItemList()) seqs.push_back(item->seq);
    return seqs;
  }
  std::string Centred() { return Screen().chooseBean ? Screen().chooseBean->StringID : "<none>"; }
  // True needs the object and all its parents to be active. A path that does not exist also gives
  // false, so a check that something is hidden says nothing about the path being spelt right.
  bool Shown(const char* key, const std::string& path) {
    eng::SceneObject* o = Page(key).FindChild(path);
    return o && o->ActiveInHierarchy();
  }
  std::string Text(const char* key, const std::string& path) {
    eng::SceneObject* o = Page(key).FindChild(path);
    return o ? o->GetComponent<eng::UILabel>()->Text() : "<missing>";
  }
  // The game closed and started again on the same saved state.
  Database::GXModel& Restart() {
    // Destroys the controller's object, runs a frame, then asks for the controller again. What the
    // tests read through the returned model has therefore been through the saved state, not just
    // changed in memory. Use the returned reference afterwards rather than one taken before the
    // call.
    world.Destroy(&Controller().Owner());
    Frames();
    return *Controller().model;
  }

  // Kept under its concrete type so tests can read the recorded list. Its initialiser runs before
  // the constructor body, which hands it to the world, although it is declared last.
  std::shared_ptr<RecordingControllerScreens> screens =
      std::make_shared<RecordingControllerScreens>();
};

TEST_F(WeaponScreensTest, EveryWeaponPageHoldsItsContract) {
  // The check returns a list of problems, so comparing it with an empty list makes a failure print
  // what is wrong along with the page's name.
  for (const eng::PageContract& c : {UIWeaponState::Contract(), UIUpgradeState::Contract(),
                                     UIUnlockWeaponState::Contract(), UINewWeaponState::Contract()})
    EXPECT_EQ(c.CheckTemplate(world.GetResources()), std::vector<std::string>{}) << c.Page();
}

// --- the recycling grid on its own ---

class LoopGridTest : public ScreenTest {
 protected:
  // Makes one child per entry of seqs, in that order, each holding the slot it is given. With
  // cells 100 wide, slot n lies at x = 100 * n. The item list is not filled here; the tests run a
  // frame first.
  LoopUIGrid& Grid(std::vector<int> seqs, int dataCount) {
    eng::SceneObject& owner = world.CreateObject("grid", root);
    LoopUIGrid& grid = owner.AddComponent<LoopUIGrid>();
    grid.cellWidth = 100;
    grid.dataCount = dataCount;
    for (std::size_t i = 0; i < seqs.size(); ++i)
      world.CreateObject("item" + std::to_string(i), &owner).AddComponent<MvDragScrollView>().seq =
          seqs[i];
    return grid;
  }
  // Pairs of slot and data row, in list order. Slots run on without limit in both directions,
  // while data rows wrap within dataCount.
  static std::vector<std::pair<int, int>> Items(const LoopUIGrid& grid) {
    std::vector<std::pair<int, int>> out;
    for (const auto& item : grid.ItemItemList()) out.emplace_back(item->seq, item->dataIdx);
    return out;
  }
};

TEST_F(LoopGridTest, RecyclesAnEndItemWithTheNextSlotAndDataRow) {
  // item0 is given slot 2, so it is the last in slot order although it is the first child. That is
  // why it is the one LastToFirst moves.
  LoopUIGrid& grid = Grid({2, 0, 1}, 8);  // child order differs from slot order
  Frames();
  EXPECT_EQ(Items(grid), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}}));
  // The item leaves slot 2 for the slot before the first, 0 - 1 = -1. Its data row goes from 0
  // back to the end of 8 rows, which is 7, and its x becomes -1 * 100.
  eng::SceneObject* moved = grid.LastToFirst();
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->Name(), "item0");
  EXPECT_EQ(Items(grid), (std::vector<std::pair<int, int>>{{-1, 7}, {0, 0}, {1, 1}}));
  EXPECT_FLOAT_EQ(moved->LocalPosition().x, -100.0f);
  // The first call takes the item from slot -1 back to slot 2 with row 2. The second moves the
  // slot 0 item past it to slot 3, hence x = 300 and a list that starts at slot 1.
  grid.FirstToLast();
  moved = grid.FirstToLast();
  EXPECT_EQ(Items(grid), (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}}));
  EXPECT_FLOAT_EQ(moved->LocalPosition().x, 300.0f);
  world.CreateObject("late", &grid.Owner()).AddComponent<MvDragScrollView>();
  grid.InitList();
  EXPECT_EQ(grid.ItemItemList().size(), 3u) << "the list is built once";
}

// With one item the first and the last are the same, so there is no other end to move it to; both
// calls give null and leave slot and row untouched.
TEST_F(LoopGridTest, ASingleItemIsNeverRecycled) {
  LoopUIGrid& grid = Grid({0}, 8);
  Frames();
  EXPECT_EQ(grid.FirstToLast(), nullptr);
  EXPECT_EQ(grid.LastToFirst(), nullptr);
  EXPECT_EQ(Items(grid), (std::vector<std::pair<int, int>>{{0, 0}}));
}

// --- the preview ---

TEST_F(WeaponScreensTest, ThePreviewMakesEachModelOnceAndParksPistolsCloser) {
  StoreWeaponShow& show = StoreWeaponShow::Instance();
  eng::SceneObject& container = *world.Find(StoreWeaponShow::kContainer);
  // A depth of 0.9 is set on purpose: once the rifle is shown, x and y must be kept while the
  // depth changes to 0.2.
  container.SetPosition({0.3f, 0.1f, 0.9f});
  show.OnDragGun(container, {40, 0});
  EXPECT_NEAR(container.EulerAngles().y, 0.0f, 1e-3f) << "nothing shown yet: nothing turns";
  show.ShowWeapon(Weapon("Weapon_4"));
  eng::SceneObject* rifle = show.currentGun.Get();
  ASSERT_NE(rifle, nullptr);
  EXPECT_EQ(rifle->Layer(), qJ::GameLayers::Index(qJ::GameLayers::kUiController));
  EXPECT_EQ(container.Position(), (eng::Vector3{0.3f, 0.1f, 0.2f}))
      << "home, at the preview's depth";
  EXPECT_FALSE(rifle->FindChild("CameraAim")->ActiveSelf());
  show.ShowWeapon(Weapon("Weapon_1"));
  EXPECT_EQ(container.Position(), show.pistolPos);
  EXPECT_FALSE(rifle->ActiveSelf());
  // The pistol moved the container to pistolPos, so the same position as before proves that the
  // home x and y were remembered and not taken from where the container last stood.
  show.ShowWeapon(Weapon("Weapon_4"));
  EXPECT_EQ(show.currentGun.Get(), rifle) << "made once, shown again";
  EXPECT_EQ(show.guns.size(), 2u);
  EXPECT_EQ(container.Position(), (eng::Vector3{0.3f, 0.1f, 0.2f}));
  // A drag of 40 to the right turns the container by -40 degrees, read back as 360 - 40 = 320. The
  // same drag did nothing earlier, when no gun had been shown.
  show.OnDragGun(container, {40, 0});
  EXPECT_NEAR(container.EulerAngles().y, 320.0f, 1e-2f);
}

TEST_F(WeaponScreensTest, ThePreviewCameraHoldsItsDepthForSixtyFramesAfterEachChange) {
  StoreWeaponShow& show = StoreWeaponShow::Instance();
  eng::Camera& camera = *show.GunCamera();
  show.ShowDepth(3);
  EXPECT_EQ(camera.depth, 1.0f) << "any depth but 0 is 1";
  Frames(30);
  // Thirty frames of the first hold have been used up. If they still counted, the loop below would
  // fail thirty frames before its end.
  show.HideDepth();  // restarts the count
  EXPECT_EQ(camera.depth, 0.0f);
  for (int frame = 1; frame <= StoreWeaponShow::kDepthFrames; ++frame) {
    // Spoils the depth before each frame, so a 0 afterwards can come just from the routine writing
    // it again in that frame. Once the hold has run out, the spoiled value 7 stays.
    camera.depth = 7;
    Frames();
    ASSERT_EQ(camera.depth, 0.0f) << frame;
  }
  camera.depth = 7;
  Frames();
  EXPECT_EQ(camera.depth, 7.0f) << "the routine has ended";
}

// --- the carousel under the player's fingers ---

TEST_F(WeaponScreensTest, DragsAndFlingsKeepTheCardsInOrderWithNoneLostOrDoubled) {
  OpenWeapons();
  const std::size_t cards = Screen().uiGrid->ItemItemList().size();
  ASSERT_EQ(cards, 7u);
  // The card objects are remembered by address, because recycling has to move existing cards and
  // neither create nor drop any.
  std::set<const eng::SceneObject*> cardObjects;
  for (const auto& item : Screen().uiGrid->ItemItemList()) cardObjects.insert(&item->Owner());
  std::set<std::string> seen;
  eng::UITestPointer pointer(world, [this] { Frames(); });
  // Each gesture is a distance and the number of moves it is spread over. A long distance in few
  // moves is a fling, and both directions are covered, so cards are recycled at either end.
  const struct {
    float dx;
    int moves;
  } gestures[] = {{-300, 6},  {-300, 6}, {-900, 2}, {600, 3}, {1500, 2},
                  {-2000, 2}, {-250, 5}, {-250, 5}, {-250, 5}};
  for (const auto& g : gestures) {
    SCOPED_TRACE(g.dx);
    pointer.Drag(Page(UIWeaponState::kKey), "weapon_scroll/weapon_grid/weapon_card_3", {g.dx, 0},
                 g.moves);
    Frames(40);  // the fling glides out and the centring springs
    const std::vector<int> slots = Slots();
    std::set<const eng::SceneObject*> listed;
    for (const auto& item : Screen().uiGrid->ItemItemList()) {
      listed.insert(&item->Owner());
      // A card's place follows from its slot alone. A recycled card whose slot changed without its
      // position, or the reverse, fails here.
      EXPECT_FLOAT_EQ(item->Owner().LocalPosition().x,
                      Screen().uiGrid->cellWidth * static_cast<float>(item->seq));
    }
    // A set drops repeats, so a card listed twice in place of another makes the sets differ. The
    // slot check that follows catches gaps and repeats in the numbering.
    EXPECT_EQ(listed, cardObjects) << "the same cards, each once";
    for (std::size_t i = 1; i < slots.size(); ++i)
      EXPECT_EQ(slots[i], slots[i - 1] + 1) << "slots stay in order";
    // With 7 consecutive slots the two sides add up to 6, so their difference is even, and a limit
    // of 1 really means 3 cards on each side. A centre with 4 and 2 gives 2 and fails.
    const int centre = Screen().CenteredCard()->GetComponent<MvDragScrollView>()->seq;
    EXPECT_LE(std::abs((slots.back() - centre) - (centre - slots.front())), 1)
        << "balanced around the centre";
    // The weapon the screen has chosen must be the one on the card that stands in the middle, or
    // the buttons would act on a different weapon from the one seen.
    EXPECT_EQ(Centred(), Screen().BeanOf(*Screen().CenteredCard())->StringID);
    seen.insert(Centred());
  }
  // The checks inside the loop would also hold for a carousel that never moved, so the drags must
  // have brought at least four different weapons to the centre.
  EXPECT_GE(seen.size(), 4u) << "the drags went round the carousel";
}

TEST_F(WeaponScreensTest, TheMainPageCentresTheWeakerEquippedWeaponAndTheLevelListTheStronger) {
  OpenWeapons();
  EXPECT_EQ(Centred(), "Weapon_1") << "equal power: the pistol";
  // Goes back first, so that the screen is opened anew and takes the message. The bool true stands
  // for coming from the level list, while the main page's button sends the player there without
  // it.
  manager->Last(MainUIManager::UI_MAIN_PAGE);
  Frames(3);
  ASSERT_TRUE(manager->Next(UIWeaponState::kKey, {true}));
  Frames(3);
  EXPECT_EQ(Centred(), "Weapon_4") << "equal power: the machine gun";
  EXPECT_EQ(Text(UIWeaponState::kKey, "weapon_gun_name"), "BATTLE RIFLE G28");
}

// --- paying ---

// Taps on the weapon screen's and the upgrade screen's buttons, with the balances they leave.
TEST_F(WeaponScreensTest, EachPurchaseIsChargedOnceOnADoubleTapAndKeptAcrossARestart) {
  // A case sets the balances and levels won, plays its taps in order and states what a restarted
  // game must hold. A balance left of -1 means the starting balance minus the price read from the
  // upgrade table during the case.
  struct Case {
    const char* name;
    const char* weapon;
    int unlockedLevels, cash, gold;
    // Besides paths there are two kinds of special step: "dialog" confirms the early unlock, and
    // the "up:" steps select the damage component or press one of the two price buttons.
    std::vector<std::string> taps;  // paths on the weapon screen; "up:" on the upgrade screen
    int cashLeft, goldLeft;
    bool bought;
    bool equipped;
    int damageLevel;
    std::vector<std::string> asked;
  };
  // The plain sums show the prices: 7000 - 1000 = 6000 cash or 100 - 40 = 60 gold for Weapon_2,
  // and 250 - 50 = 200 gold to unlock Weapon_3 early. The short cases ask for just the missing
  // part, 6000 - 5500 = 500 cash and 200 - 150 = 50 gold.
  const Case cases[] = {
      {"cash",
       "Weapon_2",
       6,
       7000,
       0,
       {"weapon_buttons/weapon_bucksgems_buy/weapon_buy_back"},
       1000,
       0,
       true,
       true,
       1,
       {}},
      {"gold",
       "Weapon_2",
       6,
       0,
       100,
       {"weapon_gold_buy/weapon_buy_back"},
       0,
       40,
       true,
       true,
       1,
       {}},
      {"too little cash",
       "Weapon_2",
       6,
       5500,
       0,
       {"weapon_buttons/weapon_bucksgems_buy/weapon_buy_back"},
       5500,
       0,
       false,
       false,
       1,
       {"nocurrencypanel cash 500"}},
      {"early unlock",
       "Weapon_3",
       1,
       0,
       250,
       {"weapon_lock/weapon_lock_di", "dialog"},
       0,
       50,
       true,
       true,
       1,
       {}},
      {"early unlock, too little gold",
       "Weapon_3",
       1,
       0,
       150,
       {"weapon_lock/weapon_lock_di", "dialog"},
       0,
       150,
       false,
       false,
       1,
       {"nocurrencypanel gold 50"}},
      {"upgrade for cash",
       "Weapon_4",
       1,
       5000,
       0,
       {"weapon_upgrade_buttons/weapon_upgrade", "up:damage", "up:cash"},
       -1,
       0,
       true,
       true,
       2,
       {}},
      {"upgrade for gold",
       "Weapon_4",
       1,
       0,
       500,
       {"weapon_upgrade_buttons/weapon_upgrade", "up:damage", "up:gold"},
       0,
       -1,
       true,
       true,
       2,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fetched again for each case, because the previous one ended in a restart.
    Database::GXModel& m = Model();
    m.SetUnlockLevelNum(c.unlockedLevels);
    m.SetCash(c.cash);
    m.SetGold(c.gold);
    // The recorder lives for the whole test, so requests from the previous case have to be
    // dropped.
    screens->asked.clear();
    ASSERT_TRUE(manager->Next(UIWeaponState::kKey, {Weapon(c.weapon)}));
    Frames(3);
    ASSERT_EQ(Centred(), c.weapon);
    int cashPrice = 0, goldPrice = 0;
    for (const std::string& tap : c.taps) {
      // The exact steps are compared before the "up:" prefix. "up:damage" begins with it too, and
      // in the prefix branch it would press the gold button, since whatever is not "up:cash" does.
      if (tap == "dialog") {
        ASSERT_EQ(manager->CurrentStateKey(), UIUnlockWeaponState::kKey);
        eng::UITestPointer pointer(world, [this] { Frames(); });
        pointer.Tap(Page(UIUnlockWeaponState::kKey), UIUnlockWeaponState::kAction);
        pointer.Tap(Page(UIUnlockWeaponState::kKey),
                    UIUnlockWeaponState::kAction);  // the double tap
        Frames(4);
      } else if (tap == "up:damage") {
        Tap(UIUpgradeState::kKey, "upgrade_damge/upgrade_damage_back/upgrade_item_back");
        const auto* next = Upgrade().NextLevelBean();
        ASSERT_NE(next, nullptr);
        // Read before paying: after the purchase the next level is a different row with its own
        // price.
        cashPrice = next->NumCash, goldPrice = next->NumGold;
      } else if (tap.rfind("up:", 0) == 0) {
        eng::UITestPointer pointer(world, [this] { Frames(); });
        const char* path = tap == "up:cash" ? UIUpgradeState::kCashBuy : UIUpgradeState::kGoldBuy;
        pointer.Tap(Page(UIUpgradeState::kKey), path);
        pointer.Tap(Page(UIUpgradeState::kKey), path);  // the double tap
        Frames(3);
      } else {
        eng::UITestPointer pointer(world, [this] { Frames(); });
        ASSERT_NE(pointer.Tap(Page(UIWeaponState::kKey), tap), nullptr) << tap;
        // The first tap must hit something; the second is left unchecked, as the first may already
        // have changed the page under the finger.
        pointer.Tap(Page(UIWeaponState::kKey), tap);  // the double tap
        Frames(3);
      }
    }
    const int cashLeft = c.cashLeft < 0 ? c.cash - cashPrice : c.cashLeft;
    const int goldLeft = c.goldLeft < 0 ? c.gold - goldPrice : c.goldLeft;
    EXPECT_EQ(screens->asked, c.asked);
    // The balances and weapons are compared after the restart, so a purchase that was charged but
    // not saved fails as well.
    Database::GXModel& after = Restart();
    EXPECT_EQ(after.Cash(), cashLeft);
    EXPECT_EQ(after.Gold(), goldLeft);
    EXPECT_EQ(after.Weapon().IsBought(c.weapon), c.bought);
    EXPECT_EQ(after.Weapon().IsEquip(c.weapon), c.equipped);
    // A component starts at level 1, so one upgrade gives 2, and a double tap that counted twice
    // would show as 3.
    EXPECT_EQ(after.Weapon().CurrentLevel(c.weapon, Type::Damage), c.damageLevel);
    // back to a new player for the next case
    after.NewUser();
    // The weapons are reset by a call of their own, so that a weapon bought or upgraded in this
    // case is not still owned in the next.
    after.Weapon().NewUser();
    manager->Last(MainUIManager::UI_MAIN_PAGE);
    Frames(4);
    // The next case has to start from the main page, so a second step back is made if the first
    // one ended elsewhere.
    if (manager->CurrentStateKey() != MainUIManager::UI_MAIN_PAGE) {
      manager->Last(MainUIManager::UI_MAIN_PAGE);
      Frames(4);
    }
  }
}

TEST_F(WeaponScreensTest, BuyingAPistolEquipsItInThePistolSlotAndMarksBothCards) {
  Model().SetUnlockLevelNum(9);
  Model().SetCash(10000);
  ASSERT_TRUE(manager->Next(UIWeaponState::kKey, {Weapon("Weapon_5")}));
  Frames(3);
  EXPECT_TRUE(Shown(UIWeaponState::kKey, "weapon_buttons/weapon_bucksgems_buy"));
  Tap(UIWeaponState::kKey, "weapon_buttons/weapon_bucksgems_buy/weapon_buy_back");
  EXPECT_EQ(Model().Weapon().PistolEuip(), "Weapon_5");
  // The machine gun slot must keep its weapon: buying a pistol replaces the pistol alone.
  EXPECT_EQ(Model().Weapon().MachineGunEuip(), "Weapon_4");
  EXPECT_TRUE(Shown(UIWeaponState::kKey, "weapon_buttons/weapon_equiped_button"));
  EXPECT_TRUE(Shown(UIWeaponState::kKey, "weapon_upgrade_buttons"));
  for (const char* id : {"Weapon_5", "Weapon_1"}) {
    eng::SceneObject* card = Screen().getWeponTransform(id);
    ASSERT_NE(card, nullptr) << id;
    // The selected mark belongs to the equipped weapon, here Weapon_5, while the unselected mark
    // stays on for both owned pistols, equipped or not.
    EXPECT_EQ(card->FindChild("weapon_own_selected")->ActiveSelf(), std::string(id) == "Weapon_5")
        << id;
    EXPECT_TRUE(card->FindChild("weapon_own_unselected")->ActiveSelf()) << id;
  }
  eng::UITestPointer pointer(world,
                             [this] { Frames(); });  // a tap on the old pistol's card centres it
  // The card's position is looked up at the moment of the tap, because the carousel may have moved
  // it. The 30 frames that follow give the carousel time to bring it to the centre.
  ASSERT_NE(pointer.TapAt(*pointer.ScreenPosition(*Screen().getWeponTransform("Weapon_1"))),
            nullptr);
  Frames(30);
  ASSERT_EQ(Centred(), "Weapon_1");
  EXPECT_TRUE(Shown(UIWeaponState::kKey, "weapon_buttons/weapon_equip_button"));
  Tap(UIWeaponState::kKey, "weapon_buttons/weapon_equip_button/weapon_equip_back");
  EXPECT_EQ(Model().Weapon().PistolEuip(), "Weapon_1");
}

TEST_F(WeaponScreensTest, ALockedWeaponShowsItsUnlockLevelAndNoDragArea) {
  ASSERT_TRUE(manager->Next(UIWeaponState::kKey, {Weapon("Weapon_7")}));
  Frames(3);
  const char* key = UIWeaponState::kKey;
  EXPECT_TRUE(Shown(key, "weapon_lock"));
  EXPECT_EQ(Text(key, "weapon_buttons/weapon_unlock_button/weapon_unlock_lv"), "UNLOCKS AT LV.21");
  EXPECT_FALSE(Shown(key, UIWeaponState::kDragGun));
  // A weapon that is still locked offers neither buying, upgrading nor equipping.
  for (const char* group : {"weapon_buttons/weapon_bucksgems_buy", "weapon_gold_buy",
                            "weapon_upgrade_buttons", "weapon_buttons/weapon_equip_button"})
    EXPECT_FALSE(Shown(key, group)) << group;
}

TEST_F(WeaponScreensTest, TheOffersWeaponTakesThePackButtonsPlaceUntilEveryWeaponIsUnlocked) {
  const char* key = UIWeaponState::kKey;
  // The first two rows stand on either side of the offer weapon's limit: at 12 levels won it
  // counts as reached, at 11 it does not. In the last row the pack is owned, so neither button is
  // left.
  const struct {
    const char* name;
    const char* weapon;
    int unlockedLevels;
    bool allUnlocked, pack, offer;
  } cases[] = {
      {"the offer's weapon, reached and unbought", "Weapon_3", 12, false, false, true},
      {"the offer's weapon, not reached", "Weapon_3", 11, false, true, false},
      {"another weapon", "Weapon_2", 12, false, true, false},
      {"every weapon unlocked by the pack", "Weapon_2", 12, true, false, false},
  };
  world.Clock().SetFixedUtc(1'710'072'000.0);
  // The offer began 3600 seconds before the fixed time, so its age is the same on each run.
  // Seconds are turned into ticks and added to the epoch's tick count, the form the model stores.
  Model().SetLtoStartTimeTicks(Database::ModelClock::kEpochTicks +
                               (1'710'072'000LL - 3600) * Database::ModelClock::kTicksPerSecond);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Model().SetUnlockLevelNum(c.unlockedLevels);
    Model().Props().SetIsUnlockAllGun(c.allUnlocked);
    ASSERT_TRUE(manager->Next(key, {Weapon(c.weapon)}));
    Frames(3);
    EXPECT_EQ(Shown(key, UIWeaponState::kVipButton), c.pack);
    EXPECT_EQ(Shown(key, "main_lto"), c.offer);
    manager->Last(MainUIManager::UI_MAIN_PAGE);
    Frames(3);
  }
}

TEST_F(WeaponScreensTest, AWeakPhoneShowsTheFlatPictureAndMakesNoModel) {
  // Set before the screen is opened. 640 by 480 is 307200 pixels.
  world.Screen().width = 640;  // too few pixels for the 3-D preview
  world.Screen().height = 480;
  ASSERT_TRUE(manager->Next(UIWeaponState::kKey, {Weapon("Weapon_4")}));
  Frames(3);
  EXPECT_TRUE(Shown(UIWeaponState::kKey, "bg_map"));
  ASSERT_TRUE(Shown(UIWeaponState::kKey, "PicGun"));
  EXPECT_EQ(
      Page(UIWeaponState::kKey).FindChild("PicGun")->GetComponent<eng::UISprite>()->SpriteName(),
      "Weapon_4");
  // Hiding the model would not be enough: none may be created, neither in the preview's list nor
  // under its container.
  EXPECT_TRUE(StoreWeaponShow::Instance().guns.empty());
  EXPECT_EQ(world.Find(StoreWeaponShow::kContainer)->ChildCount(), 0u);
}

// The store's booster dialog until it is built: a pop-up that writes down what it was opened
// with.
struct RecordingBoosterDialog : QuietScreenState<AbsDialogState> {
  using QuietScreenState::QuietScreenState;
  std::vector<std::string> offered;  // StringID of each item it was opened with
  // Picks out the items by exact type and passes over other messages, so the list holds one name
  // per item the dialog was opened with.
  void Reset(qJ::IUIState*, const qJ::UIMessages& messages) override {
    for (const std::any& m : messages)
      if (const auto* prop = std::any_cast<Database::PMConfig::PropBean>(&m))
        offered.push_back(prop->StringID);
  }
};

TEST_F(WeaponScreensTest, ThePackButtonOffersTheAllWeaponsPack) {
  // The panel is named after the state's key and placed under the manager's owner, where pages are
  // found by name, and it is there before the state is added and prepared.
  eng::SceneObject& panel = world.CreateObject(MainUIManager::UI_BUY_BOOSTER, &manager->Owner());
  panel.AddComponent<eng::UIPanel>();
  auto booster = std::make_shared<RecordingBoosterDialog>(MainUIManager::UI_BUY_BOOSTER, false);
  manager->AddState(booster);
  booster->Prepare();
  OpenWeapons();
  Tap(UIWeaponState::kKey, UIWeaponState::kVipButton);
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_BUY_BOOSTER);
  // The whole list is compared, so a second item or a repeated opening would fail too.
  EXPECT_EQ(booster->offered, std::vector<std::string>{"Weapon_VIP"});
}

// --- upgrading ---

TEST_F(WeaponScreensTest, UpgradingToTheTopLevelShowsMaxAndHidesThePrices) {
  Model().SetCash(1'000'000);
  ASSERT_TRUE(manager->Next(UIUpgradeState::kKey, {Weapon("Weapon_4")}));
  Frames(3);
  const char* key = UIUpgradeState::kKey;
  EXPECT_TRUE(Shown(key, "upgrade_bucks_buy"))
      << "the recommended component is selected at opening";
  EXPECT_FALSE(Shown(key, "upgrade_attr_panel/upgrade_power/upgrade_powernum2"))
      << "no next power at opening";
  // The component groups use the same child names, so "upgrade_damage_back" appears under clip
  // size as well; the group at the start of the path decides which component is selected.
  Tap(key, "upgrade_clipsize/upgrade_damage_back/upgrade_item_back");
  EXPECT_TRUE(Shown(key, "upgrade_attr_panel/upgrade_power/upgrade_powernum2"));
  const int top = PMConfigReader::Instance().upgrade.MaxLevel("Weapon_4", Type::ClipSize);
  // Starts at level 1, so reaching the top takes top - 1 purchases. The price is read before the
  // tap, because the next level moves on once it is paid.
  for (int level = 1; level < top; ++level) {
    const int cash = Model().Cash();
    const int price = Upgrade().NextLevelBean()->NumCash;
    eng::UITestPointer pointer(world, [this] { Frames(); });
    pointer.Tap(Page(key), UIUpgradeState::kCashBuy);
    Frames(3);  // past the double-tap window
    EXPECT_EQ(Model().Cash(), cash - price) << level;
  }
  EXPECT_EQ(Model().Weapon().CurrentLevel("Weapon_4", Type::ClipSize), top);
  EXPECT_EQ(Text(key, "upgrade_clipsize/upgrade_lv_damage"), "MAX");
  EXPECT_FALSE(Shown(key, "upgrade_bucks_buy"));
  EXPECT_FALSE(Shown(key, "upgrade_gems_buy"));
  EXPECT_FALSE(Shown(key, "upgrade_attr_panel/upgrade_power/upgrade_powernum2"));
  const int cash = Model().Cash();
  // Calls the handler directly, since the button is hidden by now; with no next level there is no
  // price to charge, and cash and level must both stay as they were.
  Upgrade().BtnUpgradeUseCash();  // a stray call at the top level
  EXPECT_EQ(Model().Cash(), cash) << "nothing is charged without a next level";
  EXPECT_EQ(Model().Weapon().CurrentLevel("Weapon_4", Type::ClipSize), top);
}

TEST_F(WeaponScreensTest, WithNothingAffordableNoComponentIsRecommendedOrSelected) {
  Model().SetCash(0);
  Model().SetGold(0);
  ASSERT_TRUE(manager->Next(UIUpgradeState::kKey, {Weapon("Weapon_4")}));
  Frames(3);
  const char* key = UIUpgradeState::kKey;
  for (const char* group :
       {"upgrade_damge", "upgrade_firerate", "upgrade_reload", "upgrade_clipsize"})
    EXPECT_FALSE(Shown(key, std::string(group) + "/upgrade_recommend_1/upgrade_recommend"))
        << group;
  EXPECT_FALSE(Shown(key, "upgrade_bucks_buy"));
  // A tap selects a component even if it cannot be paid for, so the prices appear and the player
  // can see what is missing.
  Tap(key, "upgrade_reload/upgrade_damage_back/upgrade_item_back");
  EXPECT_TRUE(Shown(key, "upgrade_bucks_buy"));
  const std::string gain = Text(key, "upgrade_attr_panel/upgrade_reload/upgrade_down1");
  // The change in reload is shown with an "s" at its end. The "<missing>" given for an absent
  // label ends in ">", so a lost label fails here too.
  EXPECT_EQ(gain.back(), 's') << gain;
  Tap(key, UIUpgradeState::kCashBuy);
  EXPECT_EQ(Model().Weapon().CurrentLevel("Weapon_4", Type::Reload), 1);
  EXPECT_EQ(screens->asked.size(), 1u);
  // Searching backwards from position 0 can match at the very start alone, which makes this a test
  // of the prefix; the amount after it depends on the price table and is left open.
  EXPECT_EQ(screens->asked.front().rfind("nocurrencypanel cash ", 0), 0u) << screens->asked.front();
}

// --- the new-weapon dialog ---

TEST_F(WeaponScreensTest, TheNewWeaponDialogLeadsToTheWeaponScreenWithItCentred) {
  Model().SetUnlockLevelNum(6);  // the level that unlocks the rifle has been won
  ASSERT_TRUE(manager->Next(UINewWeaponState::kKey, {Weapon("Weapon_2")}));
  Frames(3);
  const char* key = UINewWeaponState::kKey;
  EXPECT_EQ(Text(key, "unlockweapon_gun_name"), "Assault K47");
  const Database::GXWeapon& w = Model().Weapon();
  // The expected numbers come from the model, so this checks the layout and colour marks of the
  // label and which two powers it shows, not fixed values.
  EXPECT_EQ(Text(key, "weapon_power"), "POWER: [-][00ff00]" + std::to_string(w.Power("Weapon_2")) +
                                           "[-]/" + std::to_string(w.GetMaxPowerOfEquiped()));
  // The action button has the same path on this page as on the unlock dialog, so both use the one
  // constant.
  Tap(key, UIUnlockWeaponState::kAction);
  Frames(6);
  EXPECT_EQ(manager->CurrentStateKey(), UIWeaponState::kKey);
  EXPECT_EQ(Centred(), "Weapon_2");
  // Winning the level makes the weapon available but does not give it to the player, so the screen
  // still offers it for sale.
  EXPECT_TRUE(Shown(UIWeaponState::kKey, "weapon_buttons/weapon_bucksgems_buy"));
  manager->Last(MainUIManager::UI_MAIN_PAGE);
  Frames(4);
  ASSERT_TRUE(manager->Next(UINewWeaponState::kKey));  // without a message: the last weapon
  Frames(3);
  EXPECT_EQ(Text(key, "unlockweapon_gun_name"), "Assault K47");
}

}  // namespace
}  // namespace mv::ui::test
