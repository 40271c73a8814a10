/*
 * Checks page contracts, the lists of paths and component types that code expects on a UI page.
 * One test validates the real loading page's template, then instantiates it and tries its slider,
 * text and background. The other runs contracts against a hand-made page with gaps and checks the
 * messages they return.
 */
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "tests/ui/UiFixture.h"

namespace eng::test {
namespace {

// What the loading screen binds on its page.
PageContract LoadingContract() {
  PageContract c("UIPage/loading");
  c.Require<UISlider>("loadingstart_loading/loadingstart_loadingbar_back")
      .Require<UILabel>("loadingstart_loading/loadingstart_loadingbigtxt")
      .Require<UILabel>("loadingstart_loading/loadingstart_loadingtips")
      .Require("targets");
  // Each of the three tiles adds two labels, which with the four entries above makes ten
  // requirements.
  for (int i = 1; i <= 3; ++i) {
    const std::string tile = "targets/winlose_target" + std::to_string(i);
    c.Require<UILabel>(tile + "/winlose_target_text").Require<UILabel>(tile + "/winlose_target_count");
  }
  return c;
}

class PageTest : public UiTest {};

TEST_F(PageTest, TheLoadingPageLoadsFromContentAndHoldsItsContract) {
  // Comes before the lookups below, which use the slider and the big label without a null check;
  // an empty list means the template has both.
  EXPECT_EQ(LoadingContract().CheckTemplate(world.GetResources()), std::vector<std::string>{});
  EXPECT_EQ(errors, std::vector<std::string>{});

  auto page = world.GetResources().Load<TemplateAsset>("UIPage/loading");
  ASSERT_TRUE(page);
  SceneObject& loading = world.Instantiate(page->Root(), root);
  Step();
  auto* slider = loading.FindChild("loadingstart_loading/loadingstart_loadingbar_back")->GetComponent<UISlider>();
  auto* front = loading.FindChild("loadingstart_loading/loadingstart_loadingbar_back/loadingstart_loadingbar_front")
                    ->GetComponent<UISprite>();
  // Without this the slider would drive a sprite other than the one on this copy, and the fill
  // check below would fail.
  ASSERT_EQ(slider->foregroundWidget.Get(), front);  // the reference inside the page was re-pointed to the copy
  slider->SetValue(0.5f);
  EXPECT_EQ(front->FillAmount(), 0.5f);

  auto* big = loading.FindChild("loadingstart_loading/loadingstart_loadingbigtxt")->GetComponent<UILabel>();
  big->SetText("Loading 50%");
  bool drawn = false;
  // The draw list is built after SetText, and the comparison needs the whole text in one item.
  for (const UIDrawItem& item : UIDrawList::Build(*camera)) drawn = drawn || item.text == "Loading 50%";
  EXPECT_TRUE(drawn);
  EXPECT_EQ(errors, std::vector<std::string>{});  // every sprite was found in its atlas

  // The page covers the screen: a touch anywhere stops at its background.
  EXPECT_EQ(pointer.TapAt({5, 5})->Name(), "bg");
}

TEST_F(PageTest, TheContractNamesWhatAPageLacks) {
  SceneObject& page = world.CreateObject("page");
  world.CreateObject("title", &page).AddComponent<UISprite>();
  PageContract c("UIPage/demo");
  // The sprite on title satisfies the UIWidget entry, its base type, but not the UILabel one, so
  // two of the three entries fail. The messages come in the order the entries were added.
  c.Require<UILabel>("title").Require("panel/close").Require<UIWidget>("title");
  EXPECT_EQ(c.Check(page), (std::vector<std::string>{"UIPage/demo: 'title' has no UILabel",
                                                      "UIPage/demo: no object at 'panel/close'"}));
  // With no template to look into, there is a single message in place of one per entry.
  EXPECT_EQ(c.CheckTemplate(world.GetResources()), std::vector<std::string>{"UIPage/demo: the page template does not load"});
  // The real contract fails on a page that misses one of its paths.
  page.FindChild("title")->SetName("loadingstart_loading");
  // The renamed object matches only the first part of three paths and has no children, so all ten
  // entries still fail.
  EXPECT_EQ(LoadingContract().Check(page).size(), 10u);
}

}  // namespace
}  // namespace eng::test
