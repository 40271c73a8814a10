// The screen-state bases moved by a keyed manager: what each move shows and hides, the order of
// each screen's steps, the top-bar rule, the tutorial check, the dialog pop and button set-up.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImageButton.h"
#include "framework/ui/AbsUIManager.h"
#include "platform/bridge/PlatformSession.h"
#include "tests/support/TestHost.h"
#include "tests/screens/ScreenFixture.h"
#include "ui/AbsDialogState.h"
#include "ui/AbsPanelState.h"

namespace mv::ui::test {
namespace {

// A screen of either kind that writes down its steps ("A.Reset", "A.OnShow", "A.After-") and
// what isTriggerTutor held during Reset ("A.Reset*" when true).
template <class Base>
class Screen : public Base {
 public:
  Screen(std::string key, bool hasTopBar, Journal& journal)
      : Base(std::move(key), hasTopBar), journal_(journal) {}

  void Prepare() override {
    if (eng::SceneObject* root = this->GetPanel())
      AbsBrumbleGameUIState::SetActiveAll(*root, false);
  }
  using Base::InitButton;

 protected:
  void Reset(qJ::IUIState*, const qJ::UIMessages&) override {
    Note(this->isTriggerTutor ? "Reset*" : "Reset");
  }
  void OnShow(const qJ::UIMessages& messages) override {
    Base::OnShow(messages);
    Note("OnShow");
  }
  void OnClose() override {
    Base::OnClose();
    Note("OnClose");
  }
  void AfterTutorial(bool shown) override { Note(shown ? "After+" : "After-"); }

 private:
  void Note(const std::string& step) { journal_.Note(this->key + "." + step); }
  Journal& journal_;
};
using Panel = Screen<AbsPanelState>;
using Dialog = Screen<AbsDialogState>;

class Manager : public qJ::AbsUIManager<Manager> {
 public:
  template <class S>
  static void Describe(S&) {}

 protected:
  void Init() override {}
};

class ScreenStates : public ScreenTest {
 protected:
  ScreenStates() {
    // A and C are full-screen (A with the top bar), D and E dialogs.
    for (const char* key : {"A", "C", "D", "E"}) panels[key] = &AddPanel(key);
    manager = &Manager::Instance();
    manager->AddState(std::make_shared<Panel>("A", true, journal));
    manager->AddState(std::make_shared<Panel>("C", false, journal));
    manager->AddState(std::make_shared<Dialog>("D", false, journal));
    manager->AddState(
        std::make_shared<Dialog>("E", true, journal));  // a dialog's flag does nothing
    for (const char* key : {"A", "C", "D", "E"}) manager->GetState(key)->Prepare();
    Frames();
  }
  // Which panels are active, as "A C" ...
  std::string Shown() const {
    std::string out;
    for (const auto& [key, panel] : panels)
      if (panel->ActiveSelf()) out += (out.empty() ? "" : " ") + key;
    return out;
  }
  // Moves, then lets both transitions run to their end.
  void Go(const std::string& key) {
    ASSERT_TRUE(manager->Next(key)) << key;
    Frames(2);
  }
  void Back() {
    manager->Last();
    Frames(2);
  }

  std::map<std::string, eng::SceneObject*> panels;
  Manager* manager = nullptr;
};

TEST_F(ScreenStates, EachMoveShowsHidesAndRunsTheStepsInOrder) {
  InstallTopBar();
  EXPECT_EQ(Shown(), "");

  // The first screen of the scene is shown like any full-screen screen; its bar rule applies.
  Go("A");
  EXPECT_EQ(Shown(), "A");
  EXPECT_EQ(journal.Take(),
            (std::vector<std::string>{"A.Reset", "topbar show", "A.OnShow", "A.After-"}));

  // A dialog over it: the panel stays, the bar is left alone.
  Go("D");
  EXPECT_EQ(Shown(), "A D");
  EXPECT_EQ(journal.Take(),
            (std::vector<std::string>{"A.OnClose", "D.Reset", "D.OnShow", "D.After-"}));

  // Dialog to dialog: the first goes, the second pops.
  Go("E");
  EXPECT_EQ(Shown(), "A E");
  EXPECT_EQ(journal.Take(),
            (std::vector<std::string>{"D.OnClose", "E.Reset", "E.OnShow", "E.After-"}));

  // The back key from the dialog: back to D; again: back to A, which is not re-shown (it still
  // is) but fills itself again and sets the bar again.
  Back();
  EXPECT_EQ(Shown(), "A D");
  journal.Take();
  Back();
  EXPECT_EQ(Shown(), "A");
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"D.OnClose", "A.Reset", "topbar show",
                                                      "A.OnShow", "A.After-"}));

  // Full-screen to full-screen: the old one hides, the new one closes the bar.
  Go("C");
  EXPECT_EQ(Shown(), "C");
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"A.OnClose", "C.Reset", "topbar close",
                                                      "C.OnShow", "C.After-"}));

  // A dialog that leads on to another full-screen screen goes back first, then forward, in one
  // frame: the screen below is entered, left and hidden, and the new one shows normally.
  Go("D");
  journal.Take();
  manager->Last();
  ASSERT_TRUE(manager->Next("A"));
  Frames(2);
  EXPECT_EQ(Shown(), "A");
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{
                                "D.OnClose", "C.Reset", "topbar close", "C.OnShow", "C.After-",
                                "C.OnClose", "A.Reset", "topbar show", "A.OnShow", "A.After-"}));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ScreenStates, WithoutATopBarTheRuleDoesNothing) {
  Go("C");
  Go("D");
  Back();
  for (const std::string& line : journal.Take())
    EXPECT_EQ(line.find("topbar"), std::string::npos) << line;
  EXPECT_EQ(Shown(), "C");
}

TEST_F(ScreenStates, AMoveIsRefusedWhileAScreenIsBusy) {
  ASSERT_TRUE(manager->Next("A"));
  Frames();  // A's entry has run its steps and waits one frame: A is busy
  EXPECT_FALSE(manager->GetState("A")->IsAvailable());
  EXPECT_FALSE(manager->Next("C"));
  EXPECT_FALSE(manager->Next("D"));
  Frames();
  EXPECT_TRUE(manager->Next("C"));
  Frames();
  EXPECT_FALSE(manager->Next("D"));  // now C is busy entering
  Frames();
  EXPECT_TRUE(manager->Next("D"));
}

// The tutorial of the loaded scene is asked after each opening; Reset still sees the previous
// opening's answer.
TEST_F(ScreenStates, TheTutorialIsAskedAfterEveryOpeningAndRemembered) {
  tutorials->menuAnswer = true;
  Go("A");
  Go("D");
  tutorials->menuAnswer = false;
  Back();
  Go("D");
  Back();
  const std::vector<std::string> lines = journal.Take();
  std::vector<std::string> aSteps;
  for (const std::string& line : lines)
    if (line.starts_with("A.Reset") || line.starts_with("A.After")) aSteps.push_back(line);
  EXPECT_EQ(aSteps, (std::vector<std::string>{"A.Reset", "A.After+", "A.Reset*", "A.After-",
                                              "A.Reset", "A.After-"}));
  EXPECT_EQ(tutorials->playingAsked, 0);  // this is not the play scene
  EXPECT_EQ(tutorials->menuAsked, 5);
}

// The dialog pops from 0.3 to full size in 0.15 s of real time, also while the game is paused,
// and again at every opening.
TEST_F(ScreenStates, ADialogPopsOnRealTime) {
  Go("C");
  world.GetTime().SetTimeScale(0.0f);
  ASSERT_TRUE(manager->Next("D"));
  Step(1, 0.0f, 0.02f);  // the dialog's entry runs: the pop starts at 0.3
  auto* pop = panels["D"]->GetComponent<eng::TweenScale>();
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->duration, AbsDialogState::kPopSeconds);
  EXPECT_NEAR(panels["D"]->LocalScale().x, 0.3f, 0.15f);
  EXPECT_EQ(panels["D"]->LocalScale().z, 1.0f);
  Step(10, 0.0f, 0.02f);
  EXPECT_NEAR(panels["D"]->LocalScale().x, 1.0f, 1e-4f);
  manager->Last();
  Step(3, 0.0f, 0.02f);
  ASSERT_TRUE(manager->Next("D"));
  Step(2, 0.0f, 0.02f);
  EXPECT_LT(panels["D"]->LocalScale().x, 0.9f);  // popping again
}

// Every screen that is left, for a panel or a dialog, takes the host's ads down.
TEST_F(ScreenStates, LeavingAScreenHidesTheHostsAds) {
  auto host = std::make_shared<vq::SDK::TestHost>();
  qJ::PlatformSession::Install(world, host);
  Go("A");
  for (const char* next : {"D", "C"}) {
    host->calls.clear();
    Go(next);
    std::vector<std::string> methods;
    for (const vq::SDK::HostCall& call : host->calls) methods.push_back(call.method);
    EXPECT_EQ(methods, (std::vector<std::string>{"hideAds", "hideExitAds", "hideFeatureview"}))
        << "to " << next;
  }
}

TEST_F(ScreenStates, InitButtonSoundsItsKindThenCallsBackAndSkipsAMissingPath) {
  auto* a = manager->GetState<Panel>("A");
  eng::SceneObject& play = Add("play", panels["A"], {-200, 0}, 120, 60).Owner();
  play.AddComponent<eng::UIImageButton>();
  Add("quiet", panels["A"], {200, 0}, 120, 60);
  EXPECT_EQ(a->InitButton("nothing/here", [&] { journal.Note("never"); }), nullptr);
  ASSERT_NE(
      a->InitButton(
          "play", [&] { journal.Note("play clicked"); }, AbsBrumbleGameUIState::BtnType::Play),
      nullptr);
  ASSERT_NE(
      a->InitButton(
          "quiet", [&] { journal.Note("quiet clicked"); }, AbsBrumbleGameUIState::BtnType::None),
      nullptr);
  Go("A");
  journal.Take();
  EXPECT_EQ(play.GetComponent<eng::UIImageButton>(), nullptr);
  ASSERT_EQ(pointer.Tap(*root, "A/play"), &play);
  ASSERT_NE(pointer.Tap(*root, "A/quiet"), nullptr);
  EXPECT_EQ(journal.Take(),
            (std::vector<std::string>{"fx_btn_play", "play clicked", "quiet clicked"}));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace mv::ui::test
