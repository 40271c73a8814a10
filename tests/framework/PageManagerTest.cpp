/*
 * Drives the page system through the singleton manager and the UI root it hangs pages under.
 * Showing a page makes it or takes it from a cache, puts it under a sub-root, and may close the
 * current page and take its place; going back, closing all and clearing at a switch then work on
 * that same state. The page types below vary kind, life and top bar, and count their set-ups.
 * Steps between actions matter where an object is destroyed or has to be drawn.
 */
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIImageButton.h"
#include "engine/ui/UIRoot.h"
#include "page/AbsAnchorPage.h"
#include "page/AbsDialogPage.h"
#include "page/AbsFullScreenPage.h"
#include "page/MVUIManager.h"
#include "page/PageTopBar.h"
#include "page/UIConfig.h"
#include "tests/framework/PageFixture.h"
#include "page/KTUIRoot.h"

namespace mv::ui::test {
namespace {

// Pages of each kind over the game's two page templates (their layout does not matter here),
// counting how often they find their parts.
template <class Kind>
struct Counted : Kind {
  using Kind::Kind;
  // Stays at 1 for a page that is fetched again, and reaches 2 when its scene object was lost and
  // had to be made anew.
  int initiated = 0;
  void Initiate() override { ++initiated; }
};
// The arguments are the life, whether showing the page brings the top bar (full-screen pages only)
// and the template's name.
struct LocalPage : Counted<AbsFullScreenPage> { LocalPage() : Counted(UILife::Local, false, "topbar") {} };
struct LocalPageWithBar : Counted<AbsFullScreenPage> { LocalPageWithBar() : Counted(UILife::Local, true, "topbar") {} };
struct GlobalPage : Counted<AbsFullScreenPage> { GlobalPage() : Counted(UILife::Global, false, "loading") {} };
// No template has this name, so making the page has to fail.
struct MissingPage : Counted<AbsFullScreenPage> { MissingPage() : Counted(UILife::Global, false, "nothing") {} };
struct LocalDialog : Counted<AbsDialogPage> { LocalDialog() : Counted(UILife::Local, "topbar") {} };
// Pages are cached by type, so showing one dialogue over another needs a second type, even with
// the same template.
struct OtherDialog : Counted<AbsDialogPage> { OtherDialog() : Counted(UILife::Local, "topbar") {} };
struct LocalAnchor : Counted<AbsAnchorPage> { LocalAnchor() : Counted(UILife::Local, "topbar") {} };

// A widget that writes down its calls.
struct Badge : IWidget {
  // Not owned. It must be set before the page shows or closes the widget, as both calls write
  // through it without a check.
  std::vector<std::string>* journal = nullptr;
  void Show() override { journal->push_back("show"); }
  void Close() override { journal->push_back("close"); }
};

class PageManager : public PageTest {
 protected:
  // The tests count the manager's caches from empty, so it must not carry pages over from the test
  // before.
  MVUIManager& pages = MVUIManager::Instance();
};

TEST_F(PageManager, TheUIRootIsBuiltOnceWithItsCameraAndSubRoots) {
  KTUIRoot& root = KTUIRoot::Instance();
  EXPECT_EQ(&KTUIRoot::Instance(), &root);
  ASSERT_TRUE(root.root);
  EXPECT_EQ(root.root->Name(), "UI Root");
  EXPECT_EQ(root.root->SceneId(), 0);  // kept across scene loads
  EXPECT_EQ(root.root->Layer(), eng::Layers::kUI);
  ASSERT_NE(root.root->GetComponent<eng::UIRoot>(), nullptr);
  EXPECT_EQ(root.root->GetComponent<eng::UIRoot>()->manualHeight, 720);
  EXPECT_EQ(root.root->GetComponents<eng::AudioSource>().size(), 1u);
  std::vector<std::string> children;
  for (eng::SceneObject* child : root.root->Children()) children.push_back(child->Name());
  // The comparison includes the order of the children, not just their names.
  EXPECT_EQ(children, (std::vector<std::string>{"Camera", "FixedRoot", "NormalRoot", "PopupRoot"}));
  EXPECT_EQ(root.fixedRoot->Parent(), root.root.Get());
  EXPECT_EQ(root.popupRoot->Layer(), eng::Layers::kUI);

  ASSERT_TRUE(root.uiCamera);
  const eng::Camera& camera = *root.uiCamera;
  EXPECT_TRUE(camera.orthographic);
  EXPECT_EQ(camera.orthographicSize, 1.0f);
  EXPECT_EQ(camera.clearFlags, 1);
  // Only the UI layer's bit is set, so the camera draws no other layer.
  EXPECT_EQ(camera.cullingMask, 1u << eng::Layers::kUI);
  EXPECT_EQ(camera.depth, 10.0f);
  EXPECT_NE(camera.Owner().GetComponent<eng::UICamera>(), nullptr);

  // A scene load takes ordinary scene objects with it; the root has to live on, and Instance must
  // not build a second one.
  world.LoadScene("Other");
  EXPECT_TRUE(root.root);
  EXPECT_EQ(&KTUIRoot::Instance(), &root);
}

// An object with the root's name is adopted, not doubled. Had the camera been made again, there
// would be 5 children instead of 4.
TEST_F(PageManager, AUIRootAlreadyInTheSceneIsCompletedAndALostOneRebuilt) {
  eng::SceneObject& existing = world.CreateObject("UI Root");
  world.CreateObject("Camera", &existing);
  KTUIRoot& root = KTUIRoot::Instance();
  EXPECT_EQ(root.root.Get(), &existing);
  EXPECT_EQ(existing.ChildCount(), 4u);  // its camera reused, the sub-roots added

  world.Destroy(&existing);
  Step();
  // Existing has to be asked before Instance: Instance would build a new root and so hide that the
  // old one was gone.
  EXPECT_EQ(KTUIRoot::Existing(), nullptr);
  EXPECT_NE(KTUIRoot::Instance().root.Get(), nullptr);
}

// Hiding the root hides its camera too, so nothing of the page system draws.
TEST_F(PageManager, HidingTheRootHidesItsCameraAndEverythingItDraws) {
  pages.Show<GlobalPage>();
  Step();
  // Builds the draw lists anew at each call, so the hiding below shows at once, without another
  // Step.
  const auto drawn = [&] {
    std::size_t items = 0;
    for (const auto& layer : eng::UIDrawList::Build(world)) items += layer.items.size();
    return items;
  };
  // Something must be drawn first, or the zero at the end would prove nothing.
  EXPECT_GT(drawn(), 0u);
  KTUIRoot::SetActive(false);
  EXPECT_FALSE(KTUIRoot::Instance().root->ActiveSelf());
  // Asked through the hierarchy, because the camera goes dark by way of its parent, whatever its
  // own flag says.
  EXPECT_FALSE(KTUIRoot::Instance().uiCamera->Owner().ActiveInHierarchy());
  EXPECT_EQ(drawn(), 0u);
}

TEST_F(PageManager, PagesAreMadeOnceAndPutUnderTheSubRootOfTheirLife) {
  auto local = pages.GetOrNewPage<LocalPage>();
  ASSERT_TRUE(local);
  EXPECT_EQ(pages.GetOrNewPage<LocalPage>(), local);
  EXPECT_EQ(local->initiated, 1);
  // The cache key is the full type name, namespaces included, so moving or renaming LocalPage
  // changes it.
  EXPECT_EQ(pages.cacheLocalPages.count("mv::ui::test::(anonymous namespace)::LocalPage"), 1u);

  KTUIRoot& root = KTUIRoot::Instance();
  const auto parent = [](AbsPage& page) { return page.SceneObject()->Parent(); };
  // Both life and kind decide the parent: a local full-screen page goes under NormalRoot, a local
  // dialogue under PopupRoot and a global full-screen page under FixedRoot.
  EXPECT_EQ(parent(*local), root.normalRoot.Get());
  EXPECT_EQ(parent(*pages.GetOrNewPage<LocalDialog>()), root.popupRoot.Get());
  EXPECT_EQ(parent(*pages.GetOrNewPage<GlobalPage>()), root.fixedRoot.Get());
  EXPECT_EQ(pages.cacheGlobalPages.size(), 1u);
  EXPECT_TRUE(local->isActive());  // made active with its children

  // A page whose object the engine destroyed makes it again and finds its parts again.
  world.Destroy(local->SceneObject());
  // Lets the destruction take effect. The page itself lives on, held by the shared pointer, and
  // reports inactive without its scene object.
  Step();
  EXPECT_FALSE(local->isActive());
  pages.Show<LocalPage>();
  EXPECT_TRUE(local->isActive());
  // The count is read through the old pointer, so the same page was repaired in place and code
  // that still holds it stays valid.
  EXPECT_EQ(local->initiated, 2);
}

TEST_F(PageManager, APageWithoutATemplateIsNotMade) {
  EXPECT_EQ(pages.Show<MissingPage>(), nullptr);
  EXPECT_TRUE(LoggedError("UIPage/nothing"));
  // A failed page must not stay in the cache or become current, or later calls would work with a
  // page that has no scene object.
  EXPECT_TRUE(pages.cacheGlobalPages.empty());
  EXPECT_EQ(pages.currentPage, nullptr);
  EXPECT_TRUE(KTUIRoot::Instance().root->ActiveSelf());
}

// One row of the table below: show the first page, show the second over it, then compare. The
// callbacks return the base type so that a row can mix kinds.
struct ShowCase {
  const char* name;
  std::function<std::shared_ptr<AbsPage>(MVUIManager&)> first;   // shown first (may show none)
  std::function<std::shared_ptr<AbsPage>(MVUIManager&)> second;
  bool firstStaysOpen;
  bool secondBecomesCurrent;
};

// A full-screen page replaces the current page, a dialogue only a dialogue, an anchor page
// nothing; the page that becomes current remembers the one it replaced.
TEST_F(PageManager, ShowingAPageTreatsTheCurrentPageByKind) {
  const auto full = [](MVUIManager& m) -> std::shared_ptr<AbsPage> { return m.Show<LocalPage>(); };
  const auto global = [](MVUIManager& m) -> std::shared_ptr<AbsPage> { return m.Show<GlobalPage>(); };
  const auto dialog = [](MVUIManager& m) -> std::shared_ptr<AbsPage> { return m.Show<LocalDialog>(); };
  const auto other = [](MVUIManager& m) -> std::shared_ptr<AbsPage> { return m.Show<OtherDialog>(); };
  const auto anchor = [](MVUIManager& m) -> std::shared_ptr<AbsPage> { return m.Show<LocalAnchor>(); };
  // The flags read: first stays open, second becomes current. In the last row the anchor page is
  // shown, yet the full page stays open and current, and the anchor page remembers no page before
  // it.
  const ShowCase cases[] = {
      {"full over full", full, global, false, true},
      {"dialogue over full", full, dialog, true, true},
      {"dialogue over dialogue", dialog, other, false, true},
      {"full over dialogue", dialog, global, false, true},
      {"anchor over full", full, anchor, true, false},
  };
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(c.name);
    // CloseAll keeps the current page, so it is cleared by hand; otherwise the first page of a row
    // would replace, and remember, the one left from the row before.
    pages.currentPage = nullptr;
    const auto first = c.first(pages);
    EXPECT_EQ(pages.currentPage, first);
    // The same page objects come back in later rows. LocalDialog remembers LocalPage in row two;
    // as the first page of row three it must remember none, so the old link has to be gone.
    EXPECT_EQ(first->LastPage(), nullptr);
    const auto second = c.second(pages);
    EXPECT_EQ(first->isActive(), c.firstStaysOpen);
    EXPECT_TRUE(second->isActive());
    EXPECT_EQ(pages.currentPage, c.secondBecomesCurrent ? second : first);
    EXPECT_EQ(second->LastPage(), c.secondBecomesCurrent ? first : nullptr);
    pages.CloseAll();
  }
}

TEST_F(PageManager, AShowLeavesItsFirstParameterOnThePage) {
  // The two values differ in type on purpose: any_cast<int> throws for anything but an int, so a
  // page that kept the string would fail here.
  auto page = pages.Show<LocalPage>({std::any(42), std::any(std::string("x"))});
  EXPECT_EQ(std::any_cast<int>(page->parm), 42);
  pages.Show<LocalPage>();
  EXPECT_EQ(std::any_cast<int>(page->parm), 42);  // a show without parameters keeps it
}

TEST_F(PageManager, GoingBackShowsThePageReplacedAndClosesATopBarOnlyTheCurrentPageHad) {
  pages.Last();  // no current page: nothing
  auto first = pages.Show<LocalPage>();
  pages.Last();  // no page it replaced: nothing
  EXPECT_TRUE(first->isActive());
  auto second = pages.Show<LocalPageWithBar>();
  auto bar = pages.GetOrNewPage<PageTopBar>();
  EXPECT_TRUE(bar->isActive());
  EXPECT_FALSE(first->isActive());
  // Goes from second back to first. The bar closes because LocalPage was made without one; it came
  // only with the page now left.
  pages.Last();
  EXPECT_EQ(pages.currentPage, first);
  EXPECT_TRUE(first->isActive());
  EXPECT_FALSE(second->isActive());
  EXPECT_FALSE(bar->isActive());
}

// Closing everything switches the root off and keeps the current page; at a switch the local
// pages are forgotten as they are and the global ones closed.
TEST_F(PageManager, ClosingAllAndClearingAtASwitch) {
  auto local = pages.Show<LocalPage>();
  auto global = pages.Show<GlobalPage>();
  auto dialog = pages.Show<LocalDialog>();
  // By now the global page has replaced the local one and the dialogue lies over it, so two pages
  // are open and the dialogue is current.
  pages.CloseAll();
  EXPECT_FALSE(KTUIRoot::Instance().root->ActiveSelf());
  EXPECT_FALSE(local->isActive() || global->isActive() || dialog->isActive());
  EXPECT_EQ(pages.currentPage, dialog);

  pages.Show<LocalPage>();
  pages.Show<GlobalPage>();
  // CloseAll left the root off. A show has to switch it on again, or the page would be active but
  // not drawn.
  EXPECT_TRUE(KTUIRoot::Instance().root->ActiveSelf());
  pages.Show<LocalDialog>();
  pages.ClearOnLoading();
  EXPECT_TRUE(pages.cacheLocalPages.empty());
  EXPECT_TRUE(dialog->isActive());  // forgotten, not closed
  EXPECT_FALSE(global->isActive());
  // The old dialogue is still held here, so its address cannot be reused and the comparison really
  // proves a new page.
  EXPECT_NE(pages.GetOrNewPage<LocalDialog>(), dialog);  // a new one next time
}

TEST_F(PageManager, WidgetsAreShownAndClosedWithTheirPageAndFoundByType) {
  auto page = pages.GetOrNewPage<LocalPage>();
  std::vector<std::string> journal;
  auto badge = std::make_shared<Badge>();
  badge->journal = &journal;
  page->RegisterWidget(badge);
  // A page takes one widget of each type. The second Badge is refused with an exception and the
  // first stays registered, as the next line shows.
  EXPECT_THROW(page->RegisterWidget(std::make_shared<Badge>()), std::invalid_argument);
  EXPECT_EQ(page->GetWidget<Badge>(), badge.get());
  EXPECT_EQ(page->GetWidget<IWidget>(), nullptr);  // filed under its own type only
  page->Show();
  page->Close();
  // One entry for each call: registering alone calls neither. The refused Badge has no journal, so
  // it must not be called at all.
  EXPECT_EQ(journal, (std::vector<std::string>{"show", "close"}));
}

TEST_F(PageManager, InitButtonRewiresAChildAndAnswersNoneForAMissingOne) {
  auto page = pages.GetOrNewPage<LocalPage>();
  EXPECT_EQ(page->InitButton("no/such/child", [] {}, qJ::SceneObjectHelper::BtnType::Normal), nullptr);
  eng::SceneObject* child = page->SceneObject()->FindChild("prefightstadium_topbar/prefightstadium_topbar_bg");
  ASSERT_NE(child, nullptr);
  child->AddComponent<eng::UIImageButton>();
  int clicks = 0;
  EXPECT_NE(page->InitButton("prefightstadium_topbar/prefightstadium_topbar_bg", [&] { ++clicks; },
                             qJ::SceneObjectHelper::BtnType::None),
            nullptr);
  // Wiring the child takes off the image button it had, so that a click reaches the new handler
  // alone.
  EXPECT_EQ(child->GetComponent<eng::UIImageButton>(), nullptr);
  Click(*child);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PageManager, TheTopBarsBackButtonGoesBackWhilePressesAreAllowed) {
  auto bar = pages.GetOrNewPage<PageTopBar>();
  eng::SceneObject* back = bar->SceneObject()->FindChild(PageTopBar::kBackButtonPath);
  ASSERT_NE(back, nullptr);
  // The back button is the bar's only button, so no other one could answer the clicks below.
  ASSERT_EQ(bar->SceneObject()->GetComponentsInChildren<eng::UIButton>(true),
            std::vector<eng::UIButton*>{back->GetComponent<eng::UIButton>()});
  auto first = pages.Show<LocalPage>();
  // GlobalPage replaces LocalPage and remembers it, which gives the back button somewhere to go.
  pages.Show<GlobalPage>();
  bar->canPress = false;
  Click(*back);
  // With canPress off the click has no effect, so the page shown last is still current.
  EXPECT_NE(pages.currentPage, first);
  bar->canPress = true;
  Click(*back);
  EXPECT_EQ(pages.currentPage, first);
  EXPECT_TRUE(errors.empty());
}

// Plain string work, so it needs no world and no fixture.
TEST(PageTemplatePath, JoinsTheFolderAndTheName) {
  EXPECT_EQ(UIConfig::GetTemplatePath("loading"), "UIPage/loading");
  EXPECT_EQ(UIConfig::GetTemplatePath("loading", "Pages"), "Pages/loading");
  // A slash already at the end of the folder is not doubled, and slashes inside the name are kept.
  EXPECT_EQ(UIConfig::GetTemplatePath("a/b", "Pages/"), "Pages/a/b");
}

}  // namespace
}  // namespace mv::ui::test
