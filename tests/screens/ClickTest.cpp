// Layout-wired widgets: the shared click window of ZeddoClick and its switch, the UI actions and
// presses it raises on the hub, toggles and their groups, and the icon helpers.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/ui/UIActionHandler.h"
#include "platform/bridge/PlatformSession.h"
#include "platform/bridge/VantorAds.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/TestHost.h"
#include "ui/UIHandler.h"
#include "ui/VantorAdsAdapter.h"
#include "ui/ZeddoClick.h"
#include "ui/ZeddoRes.h"
#include "ui/ZeddoToggle.h"
#include "ui/ZeddoToggleGroup.h"

namespace mv::ui::test {
namespace {

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out.append(out.empty() ? "" : " ").append(w);
  return out;
}

class Clicks : public ScreenTest {
 protected:
  Clicks() {
    qJ::UIActionHandler::Instance().AddActionListener(
        [this](qJ::UIAction action, const std::string& value, qJ::UIEvent* source) {
          std::string line = "action ";
          line += std::to_string(static_cast<int>(action));
          line += " " + value;
          line += " from " + source->Owner().Name();
          journal.Note(line);
          return true;
        });
  }
  ZeddoClick& AddClick(const std::string& name, eng::Vector2 at, qJ::UIAction action,
                       std::string value) {
    eng::SceneObject& button = AddButton(name, nullptr, at).Owner();
    ZeddoClick& click = button.AddComponent<ZeddoClick>();
    click.uiAction = action;
    click.actionValue = std::move(value);
    click.onClick.Add([this](eng::SceneObject& clicked, const std::any& obj) {
      std::vector<std::string> words{"clicked", clicked.Name()};
      if (obj.has_value()) words.push_back(std::any_cast<std::string>(obj));
      journal.Note(Joined(words));
    });
    return click;
  }
  // Advances the real clock to `seconds` since start-up, in one frame.
  void RealTimeTo(double seconds) {
    const double now = world.GetTime().RealtimeSinceStartup();
    Step(1, 0.0f, static_cast<float>(seconds - now));
  }
};

TEST_F(Clicks, AClickRaisesItsActionThenItsListenersAndPressesReachTheHub) {
  ZeddoClick& pause = AddClick("pause", {0, 0}, qJ::UIAction::ShowPanel, "pausepanel");
  pause.obj = std::string("payload");
  qJ::UIActionHandler::Instance().AddPressedListener([this](eng::SceneObject& o, bool pressed) {
    journal.Note(o.Name() + (pressed ? " pressed" : " released"));
  });
  RealTimeTo(1.0);
  ASSERT_EQ(pointer.Tap(*root, "pause"), &pause.Owner());
  EXPECT_EQ(journal.Take(),
            (std::vector<std::string>{"pause pressed", "pause released",
                                      "action 1 pausepanel from pause", "clicked pause payload"}));
  // A cleared listener list still raises the action.
  pause.ClearListener();
  RealTimeTo(2.0);
  pointer.Tap(*root, "pause");
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"pause pressed", "pause released",
                                                      "action 1 pausepanel from pause"}));
}

// One window of 0.3 s of real time for every such button; the game's pause does not stretch it.
TEST_F(Clicks, ClicksWithinTheSharedWindowAreDroppedOnAnyButton) {
  ZeddoClick& a = AddClick("a", {-200, 0}, qJ::UIAction::Custom, "");
  ZeddoClick& b = AddClick("b", {200, 0}, qJ::UIAction::HidePopup, "ratepanel");
  world.GetTime().SetTimeScale(0.0f);
  struct Case {
    double at;  // real seconds since start-up
    ZeddoClick* button;
    bool accepted;
  };
  const std::vector<Case> cases{
      {0.25, &a, false},                    // within 0.3 s of start-up (the last click counts as 0)
      {1.0, &a, true},   {1.2, &b, false},  // 0.2 s later, another button
      {1.3, &b, false},                     // exactly 0.3 s after the last accepted click
      {1.5, &b, true},   {1.75, &a, false}, {2.0, &a, true},
  };
  for (const Case& c : cases) {
    RealTimeTo(c.at);
    c.button->ButtonClick(c.button->Owner());
    const std::vector<std::string> lines = journal.Take();
    EXPECT_EQ(lines.size(), c.accepted ? 2u : 0u)
        << "click at " << c.at << " on " << c.button->Owner().Name();
  }
}

TEST_F(Clicks, TheSwitchStopsEveryClickAndPress) {
  ZeddoClick& a = AddClick("a", {0, 0}, qJ::UIAction::OpenScene, "Main");
  qJ::UIActionHandler::Instance().AddPressedListener(
      [this](eng::SceneObject&, bool) { journal.Note("press"); });
  ZeddoClick::SetEnable(false);
  RealTimeTo(1.0);
  pointer.Tap(*root, "a");
  EXPECT_TRUE(journal.Take().empty());
  ZeddoClick::SetEnable(true);
  RealTimeTo(1.1);  // a switched-off click did not start a window
  a.ButtonClick(a.Owner());
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"action 5 Main from a", "clicked a"}));
}

// A handler placed in the layout hears actions from its first frame until it is removed.
TEST_F(Clicks, AUIHandlerHearsActionsWhileItLives) {
  struct Heard : UIHandler {
    std::vector<std::string>* heard = nullptr;
    bool OnHandleAction(qJ::UIAction, const std::string& value, qJ::UIEvent*) override {
      heard->push_back(value);
      return true;
    }
  };
  std::vector<std::string> heard;
  Heard& handler = world.CreateObject("handler").AddComponent<Heard>();
  handler.heard = &heard;
  ZeddoClick& a = AddClick("a", {0, 0}, qJ::UIAction::ShowPopup, "energypanel");
  RealTimeTo(1.0);
  a.ButtonClick(a.Owner());
  world.Destroy(&handler);
  RealTimeTo(2.0);
  a.ButtonClick(a.Owner());
  EXPECT_EQ(heard, std::vector<std::string>{"energypanel"});
}

// A video button of the older wrapper takes its button's clicks over on its first frame: the
// layout's own listeners no longer run, and a click (through the shared click window) asks the
// phone for the key's video only while one is ready.
TEST_F(Clicks, AVideoAdapterTakesItsButtonsClicksAndShowsOnlyAReadyVideo) {
  auto host = std::make_shared<vq::SDK::TestHost>();
  qJ::PlatformSession::Install(world, host);
  ZeddoClick& click = AddClick("video", {0, 0}, qJ::UIAction::Custom, "");
  auto& face = click.Owner().AddComponent<eng::UISprite>();
  VantorAdsAdapter& adapter = world.CreateObject("adapter", root).AddComponent<VantorAdsAdapter>();
  adapter.key = qJ::VantorAds::TYPE_GOLD;
  adapter.btn = &face;
  Frames();  // the adapter's first frame
  struct Case {
    double at;  // real seconds since start-up
    bool ready;
    std::size_t shown;  // videos asked for so far
  };
  const Case cases[] = {{1.0, false, 0}, {2.0, true, 1}, {2.1, true, 1}, {3.0, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    host->Answer("isVantorAdsReady", c.ready);
    RealTimeTo(c.at);
    ASSERT_EQ(pointer.Tap(*root, "video"), &click.Owner());
    EXPECT_EQ(host->CountOf("showVantorAds"), c.shown);
    for (const std::string& line : journal.Take())
      EXPECT_EQ(line.find("clicked"), std::string::npos) << "the layout's listener ran: " << line;
  }
  EXPECT_EQ(qJ::VantorAds::Instance().lastKey, qJ::VantorAds::TYPE_GOLD);
}

class Toggles : public ScreenTest {
 protected:
  // A toggle with an "on" and an "off" button and a page, made as a layout would hold it.
  ZeddoToggle& AddToggle(const std::string& name, eng::SceneObject* parent) {
    eng::SceneObject& toggle = world.CreateObject(name, parent ? parent : root);
    for (const char* button : {"btn_on", "btn_off"})
      world.CreateObject(button, &toggle).AddComponent<eng::UIButton>();
    eng::SceneObject& page = world.CreateObject(name + "_page", root);
    ZeddoToggle& t = toggle.AddComponent<ZeddoToggle>();
    t.page = &page;
    t.Choose();  // the page was set after creation
    return t;
  }
  static std::string State(const ZeddoToggle& t) {
    const bool on = t.on->ActiveSelf();
    EXPECT_NE(on, t.off->ActiveSelf());
    EXPECT_EQ(on, t.page->ActiveSelf());
    return on ? "on" : "off";
  }
  static void Click(ZeddoToggle& t, const char* button) {
    for (eng::UIButton* b : t.Owner().GetComponentsInChildren<eng::UIButton>(true))
      if (b->Owner().Name() == button) b->onClick.Invoke();
  }
};

TEST_F(Toggles, AToggleStartsOnAndItsButtonsSwitchIt) {
  ZeddoToggle& t = AddToggle("sound", nullptr);
  EXPECT_EQ(State(t), "on");
  Click(t, "btn_on");
  EXPECT_EQ(State(t), "off");
  Click(t, "btn_off");
  EXPECT_EQ(State(t), "on");
  t.isShow = true;  // showing only: clicks are ignored
  Click(t, "btn_on");
  EXPECT_EQ(State(t), "on");
}

TEST_F(Toggles, AGroupKeepsOneToggleOnUnlessSeveralMayBe) {
  for (const bool multiple : {false, true}) {
    SCOPED_TRACE(multiple ? "several may be on" : "radio group");
    eng::SceneObject& tabs = world.CreateObject(multiple ? "checks" : "tabs", root);
    ZeddoToggleGroup& group = tabs.AddComponent<ZeddoToggleGroup>();
    group.isMultipleChoose = multiple;
    ZeddoToggle& first = AddToggle("first", &tabs);
    ZeddoToggle& second = AddToggle("second", &tabs);
    ZeddoToggle& third = AddToggle("third", &tabs);
    Frames();  // the group finds its toggles and chooses the first
    EXPECT_EQ(group.toggles.size(), 3u);
    EXPECT_EQ(group.current.Get(), &first);
    EXPECT_EQ(State(second), multiple ? "on" : "off");
    Click(third, "btn_on");
    Click(third, "btn_off");
    EXPECT_EQ(group.current.Get(), &third);
    EXPECT_EQ(State(third), "on");
    EXPECT_EQ(State(first), multiple ? "on" : "off");
    EXPECT_EQ(State(second), multiple ? "on" : "off");
  }
}

TEST(ZeddoResPaths, TheSpriteNameIsBetweenTheFirstDotAndTheNext) {
  const std::vector<std::pair<std::string, std::string>> cases{{"Common.star", "star"},
                                                               {"Common.star.big", "star"},
                                                               {"Common", ""},
                                                               {"", ""},
                                                               {".star", "star"}};
  for (const auto& [path, name] : cases) EXPECT_EQ(ZeddoRes::GetSpriteName(path), name) << path;
}

TEST_F(Toggles, IconsAndTextsAreSetWhereTheWidgetsExist) {
  eng::UISprite& icon = Add<eng::UISprite>("icon", nullptr, {0, 0});
  ZeddoRes::SetIcon("icon", "Common.star");
  EXPECT_EQ(icon.AtlasPath(), "UI/Common");
  EXPECT_EQ(icon.SpriteName(), "star");
  EXPECT_NE(ZeddoRes::GetAtlas("Common.star"), nullptr);
  EXPECT_EQ(ZeddoRes::GetAtlas("nodot"), nullptr);
  ZeddoRes::SetIcon(static_cast<eng::UISprite*>(nullptr), "Common.star");
  ZeddoRes::SetIcon("no such object", "Common.star");
  ZeddoRes::SetText(nullptr, "ignored");
  eng::UILabel& label = Add<eng::UILabel>("label", nullptr, {0, 0});
  ZeddoRes::SetText(&label, "x2");
  EXPECT_EQ(label.Text(), "x2");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace mv::ui::test
