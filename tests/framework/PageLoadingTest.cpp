/*
 * Checks the loading page by itself and as a scene switch drives it: its layout, the bar that
 * trails the progress, the drawn tip and the star targets of the level being entered. The page
 * takes the target scene from SceneSwitcher and the level from the parameter stored in
 * SceneManager, both shared singletons, so a test sets these before it shows or prepares the page.
 * The last test runs two real switches and also compares the printed log lines with what the page
 * showed.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/tables/PMConfigReader.h"
#include "engine/core/Random.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "page/MVUIManager.h"
#include "page/PageLoading.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneSwitcher.h"
#include "tests/framework/PageFixture.h"
#include "tests/support/WeaponModelTestDouble.h"
#include "page/KTUIRoot.h"

namespace mv::ui::test {
namespace {

using Database::PMConfig::PMConfigReader;

class PageLoadingTest : public PageTest {
 protected:
  // The play scene's player equips from the saved weapons, which the boot would install.
  PageLoadingTest() {
    world.SetService<qJ::IWeaponModel>(std::make_shared<qJ::test::WeaponModelTestDouble>());
  }
  // Goes through the page manager, so calling it again shows the page afresh, with its bar back at
  // 0.
  std::shared_ptr<PageLoading> Shown() { return MVUIManager::Instance().Show<PageLoading>(); }
  static std::string Text(const eng::Handle<eng::UILabel>& label) { return label->Text(); }
  static bool Shows(const eng::Handle<eng::UILabel>& label) { return label->Owner().ActiveInHierarchy(); }
};

TEST_F(PageLoadingTest, ThePageFindsEveryPartOfItsLayout) {
  auto page = Shown();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->slider && page->lbLoading && page->lbTip && page->gpTarget);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(page->lbTargetTypes[i] && page->lbTargetCondition[i]) << i;
  EXPECT_EQ(Text(page->lbTargetTypes[0]), "KILL:");  // the layout's own captions
  EXPECT_EQ(Text(page->lbTargetTypes[1]), "TIME:");
  EXPECT_EQ(page->SceneObject()->Parent(), KTUIRoot::Instance().fixedRoot.Get());
  // The message part runs only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

struct SmoothingCase {
  const char* name;
  std::vector<float> updates;  // progress handed in, one update each
  float shown;                 // the bar's value afterwards
  const char* label;
};

// The bar moves a tenth of the way towards the (clamped) progress per update and shows full
// from 0.99; the label reads the whole percent of the bar.
TEST_F(PageLoadingTest, TheBarCreepsTowardsTheProgressAndTheLabelShowsItsPercent) {
  // Three updates to 0.5 give 0.05, 0.095 and 0.1355, and the label cuts that to 13 rather than
  // rounding to 14. A progress of 3 moves the bar by 0.1, not 0.3, because it is clamped first.
  // Towards 1 the bar stands at 1 - 0.9^n: 0.9892 after 43 updates, still 98%, and 0.9903 after
  // 44, which is past 0.99 and so shown as full.
  const SmoothingCase cases[] = {
      {"one update", {0.5f}, 0.05f, "Loading 5%"},
      {"three updates", {0.5f, 0.5f, 0.5f}, 0.5f * (1 - 0.9f * 0.9f * 0.9f), "Loading 13%"},
      {"above 1 is 1", {3.0f}, 0.1f, "Loading 10%"},
      {"below 0 is 0", {-1.0f}, 0.0f, "Loading 0%"},
      {"the switch's 1.1 at the end", std::vector<float>(44, 1.1f), 1.0f, "Loading 100%"},
      {"just short of 0.99", std::vector<float>(43, 1.0f), 1 - std::pow(0.9f, 43.0f), "Loading 98%"},
  };
  for (const SmoothingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Showing the page again resets the bar, so no case builds on the value left by the one
    // before.
    auto page = Shown();
    for (float p : c.updates) page->UpdateProgress(p);
    // The tolerance absorbs float rounding over many updates, yet is far smaller than the 0.011
    // between the 43-update value and a full bar.
    EXPECT_NEAR(page->Progress(), c.shown, 1e-4f);
    EXPECT_EQ(Text(page->lbLoading), c.label);
    EXPECT_EQ(page->LoadingText(), c.label);
  }
}

// Each show starts the bar at 0 and draws a new tip by weight.
TEST_F(PageLoadingTest, EachShowStartsTheBarAtZeroAndDrawsATip) {
  const auto& tips = PMConfigReader::Instance().loadingTips;
  eng::Random::InitState(7);
  std::vector<std::string> expected;
  for (int i = 0; i < 6; ++i) expected.push_back(tips.GetRandomBean()->Text);
  // The same seed replays the same draws, so the page's tips must match the list taken straight
  // from the table. This holds only while a show makes exactly that one draw: any further use of
  // the shared generator in between would shift the sequence.
  eng::Random::InitState(7);
  std::vector<std::string> seen;
  for (int i = 0; i < 6; ++i) {
    auto page = Shown();
    EXPECT_EQ(page->Progress(), 0.0f);
    seen.push_back(page->TipText());
    // Moves the bar off 0, so that the zero check in the next round proves a reset.
    page->UpdateProgress(1.0f);
  }
  EXPECT_EQ(seen, expected);
  // Guards against a tip that never changes. It depends on the seed and the tips table, so an edit
  // to either can call for another seed.
  EXPECT_GT(std::set<std::string>(seen.begin(), seen.end()).size(), 1u);
  // Showing the same page repeatedly leaves it as its own last page, which matters to code that
  // walks back through LastPage.
  EXPECT_EQ(MVUIManager::Instance().currentPage->LastPage(), MVUIManager::Instance().currentPage);
}

struct TargetCase {
  const char* name;
  const char* target;       // the scene the switch enters
  // Null stands for no stored parameter; the loop then clears the stored ones.
  std::shared_ptr<ISceneParam> parm;
  bool shown;
  std::vector<std::string> conditions;  // counts of targets 1 to 3 ("" for a hidden count)
  const char* thirdType;
};

// The level's three star targets, for a level being entered.
TEST_F(PageLoadingTest, TargetsShowTheStarsOfTheLevelBeingEntered) {
  // The third target of level 4 has no count, since its caption says it all, so that count label
  // is hidden. No parameter gives the same labels as level 0. The last case still stores the valid
  // level 2, so its group can only be hidden because the target scene is "Main".
  const TargetCase cases[] = {
      {"a level", "Loading", std::make_shared<MySceneParm>(2, false), true, {"2", "110s", "1"}, "HEADSHOT:"},
      {"pistol only", "Loading", std::make_shared<MySceneParm>(4, false), true, {"5", "130s", ""}, "USE PISTOL ONLY"},
      {"the count shown again", "Loading", std::make_shared<MySceneParm>(0, true), true, {"4", "90s", "1"}, "HEADSHOT:"},
      {"no parameter: the first level", "Loading", nullptr, true, {"4", "90s", "1"}, "HEADSHOT:"},
      {"free training", "Loading", std::make_shared<MySceneParm>(1001, false), false, {}, ""},
      {"daily event", "Loading", std::make_shared<MySceneParm>(11111111, false), false, {}, ""},
      {"a level the table lacks", "Loading", std::make_shared<MySceneParm>(999, false), false, {}, ""},
      {"the menus", "Main", std::make_shared<MySceneParm>(2, false), false, {}, ""},
  };
  SceneSwitcher& switcher = SceneSwitcher::Instance();
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the name is set and no switch starts; the page reads it when it is shown.
    switcher.targetSceneName = c.target;
    if (c.parm) {
      SceneManager::Instance().SetSceneParam("Loading", c.parm);
    } else {
      // The case before leaves level 0 stored, which gives the very labels expected here, so
      // without the clearing this case would pass without testing anything.
      SceneManager::Instance().sceneParams.clear();
    }
    auto page = Shown();
    EXPECT_EQ(page->gpTarget->ActiveSelf(), c.shown);
    // Cases without targets have an empty conditions list, which the loop below would index past
    // its end.
    if (!c.shown) continue;
    for (int i = 0; i < 3; ++i) {
      const bool counted = !c.conditions[i].empty();
      EXPECT_EQ(Shows(page->lbTargetCondition[i]), counted) << i;
      if (counted) {
        EXPECT_EQ(Text(page->lbTargetCondition[i]), c.conditions[i]) << i;
      }
    }
    EXPECT_EQ(Text(page->lbTargetTypes[2]), c.thirdType);
  }
}

TEST_F(PageLoadingTest, PrepareHidesTheTargetLabelsOrTheWholeGroup) {
  SceneSwitcher::Instance().targetSceneName = "Loading";
  SceneManager::Instance().SetSceneParam("Loading", std::make_shared<MySceneParm>(2, false));
  auto page = Shown();
  page->Prepare();
  EXPECT_TRUE(page->gpTarget->ActiveSelf());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shows(page->lbTargetTypes[i]) || Shows(page->lbTargetCondition[i])) << i;
  SceneManager::Instance().SetSceneParam("Loading", std::make_shared<MySceneParm>(1000, false));
  // No new show comes in between, so Prepare has to read the stored parameter afresh on each call.
  page->Prepare();
  EXPECT_FALSE(page->gpTarget->ActiveSelf());
}

// A scene switch shows the loading page under the UI root with its progress, a tip and the
// level's targets, prints what it shows, and closes it at the end; the next switch reuses it.
TEST_F(PageLoadingTest, ASwitchShowsTheLoadingPageAndPrintsItsProgressAndTip) {
  InstallLoadingPage(world);
  std::vector<std::string> printed;
  const int id = eng::Log::AddCallback([&](eng::LogLevel, const std::string& m) { printed.push_back(m); });
  SceneManager::Instance().SetSceneParam("Loading", std::make_shared<MySceneParm>(4, false));
  SceneSwitcher& switcher = SceneSwitcher::Instance();
  switcher.EnterScene("Loading");
  // No frame has been stepped yet: the page is up, with its tip and targets, by the time
  // EnterScene returns.
  auto page = MVUIManager::Instance().GetOrNewPage<PageLoading>();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->SceneObject()->ActiveInHierarchy());
  EXPECT_FALSE(page->TipText().empty());
  EXPECT_EQ(Text(page->lbTargetTypes[2]), "USE PISTOL ONLY");

  std::vector<float> shown;
  ASSERT_TRUE(StepUntil([&] {
    // IsSwitching decides when the wait ends, isLoading which frames are sampled, so frames of the
    // switch outside the loading phase add no reading.
    if (switcher.isLoading) shown.push_back(page->Progress());
    return !switcher.IsSwitching();
  }));
  // Ends the capture here, so the list holds the lines of this switch and not those of the later
  // one to "Main".
  eng::Log::RemoveCallback(id);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  // Exact equality can be asked for because the bar jumps to full from 0.99 instead of closing in
  // by ever smaller steps.
  EXPECT_EQ(shown.back(), 1.0f);
  EXPECT_FALSE(page->isActive());
  EXPECT_FALSE(KTUIRoot::Instance().root->ActiveSelf());

  // The percentages printed are the page's, rising from 0 to 100; the tip comes before them.
  std::vector<int> percents;
  // The value -1 means the line was not found. tipAt and closedAt keep the last match and
  // firstPercentAt the first, so the tip check below covers every print of the tip.
  long tipAt = -1, firstPercentAt = -1, closedAt = -1;
  for (long i = 0; i < static_cast<long>(printed.size()); ++i) {
    const std::string& line = printed[static_cast<std::size_t>(i)];
    if (line == "Tip: " + page->TipText()) tipAt = i;
    if (line == "loading page closed") closedAt = i;
    // The prefix test comes first, so back() is never called on an empty line, and the capital L
    // keeps out "loading page closed". "Loading " is 8 characters long, so "Loading 13%" leaves
    // "13%", which stoi reads as 13.
    if (line.rfind("Loading ", 0) == 0 && line.back() == '%') {
      if (firstPercentAt < 0) firstPercentAt = i;
      percents.push_back(std::stoi(line.substr(8)));
    }
  }
  ASSERT_GT(percents.size(), 10u);
  EXPECT_EQ(percents.front(), 0);
  EXPECT_EQ(percents.back(), 100);
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  // Needed beside the next check: a tip that was never printed leaves -1, which is below any index
  // and would pass there.
  EXPECT_GE(tipAt, 0);
  EXPECT_LT(tipAt, firstPercentAt);
  EXPECT_GT(closedAt, firstPercentAt);

  // Kept only to compare identity: the next switch must show this same object, not a new copy of
  // the page.
  eng::SceneObject* object = page->SceneObject();
  switcher.EnterScene("Main");
  EXPECT_EQ(page->SceneObject(), object);  // made once, kept across scene loads
  EXPECT_TRUE(page->isActive());
  EXPECT_FALSE(page->gpTarget->ActiveSelf());  // no targets for the menus
  ASSERT_TRUE(StepUntil([&] { return !switcher.IsSwitching(); }));
  EXPECT_EQ(world.SceneName(), "Main");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace mv::ui::test
