#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/AbsUIManager.h"
#include "framework/ui/AbsUIState.h"
#include "tests/framework/FrameworkTest.h"

namespace qJ::test {
namespace {

// A state that writes down each transition it is asked for ("B.PushIn(A)", with "-" for none)
// and holds its finish callback until the test finishes it, so the manager's rules show alone.
class ManualState : public AbsUIState {
 public:
  ManualState(std::string key, std::vector<std::string>& journal, const IUIManager*& manager)
      : key_(std::move(key)), journal_(journal), manager_(manager) {}

  std::string Key() const override { return key_; }
  void Prepare() override {}
  void PushIn(IUIState* s, UICallback start, UICallback finish, const UIMessages& m) override { Note("PushIn", s, start, finish, m); }
  void PushOut(IUIState* s, UICallback start, UICallback finish, const UIMessages& m) override { Note("PushOut", s, start, finish, m); }
  void PopIn(IUIState* s, UICallback start, UICallback finish, const UIMessages& m) override { Note("PopIn", s, start, finish, m); }
  void PopOut(IUIState* s, UICallback start, UICallback finish, const UIMessages& m) override { Note("PopOut", s, start, finish, m); }

  // Ends the last transition: its start and finish callbacks run now.
  void Finish() {
    if (auto start = std::exchange(start_, nullptr)) start();
    if (auto finish = std::exchange(finish_, nullptr)) finish();
  }

  std::string currentAtCall;  // the manager's current key when the last transition was asked
  UIMessages messages;        // the messages of the last transition

 private:
  void Note(const char* what, IUIState* other, UICallback start, UICallback finish, const UIMessages& m) {
    journal_.push_back(key_ + "." + what + "(" + (other ? other->Key() : "-") + ")");
    currentAtCall = manager_->CurrentStateKey();
    start_ = std::move(start);
    finish_ = std::move(finish);
    messages = m;
  }

  std::string key_;
  std::vector<std::string>& journal_;
  const IUIManager*& manager_;
  UICallback start_;
  UICallback finish_;
};

class OtherState : public ManualState {
  using ManualState::ManualState;
};

class TestUIManager : public AbsUIManager<TestUIManager> {
 public:
  int inits = 0;

 protected:
  void Init() override { ++inits; }
};

class UIStateManager : public FrameworkTest {
 protected:
  UIStateManager() {
    for (const char* key : {"A", "B", "C"}) {
      auto state = std::make_shared<ManualState>(key, journal, managerView);
      states[key] = state.get();
      manager.AddState(state);
    }
    manager.AddState(std::make_shared<OtherState>("D", journal, managerView));
    managerView = &manager;
  }
  // A is current and free; the journal is empty.
  void StartAtA() {
    ASSERT_TRUE(manager.Next("A"));
    states["A"]->Finish();
    journal.clear();
  }
  // Callbacks that write their names into the journal.
  UICallback Note(std::string name) {
    return [this, name] { journal.push_back(name); };
  }

  TestUIManager& manager = TestUIManager::Instance();
  const IUIManager* managerView = nullptr;
  std::vector<std::string> journal;
  std::map<std::string, ManualState*> states;
};

TEST_F(UIStateManager, TheCreationHookInitsOnceAndADuplicateNotAtAll) {
  EXPECT_EQ(manager.inits, 1);
  auto& duplicate = world.CreateObject("other").AddComponent<TestUIManager>();
  EXPECT_EQ(duplicate.inits, 0);
  EXPECT_EQ(&TestUIManager::Instance(), &manager);
}

struct RefusalCase {
  const char* name;
  std::function<void(TestUIManager&, std::map<std::string, ManualState*>&)> arrange;
  std::string key;
};

// Every form of move is refused silently: no transition, no callback, the current state kept.
TEST_F(UIStateManager, MovesAreRefusedWhileLockedOrBusyAndForTheCurrentOrAMissingTarget) {
  const RefusalCase cases[] = {
      {"locked", [](TestUIManager& m, auto&) { m.SetIsLocked(true); }, "B"},
      {"target is current", [](TestUIManager&, auto&) {}, "A"},
      {"current busy", [](TestUIManager&, auto& s) { s["A"]->SetIsAvailable(false); }, "B"},
      {"target busy", [](TestUIManager&, auto& s) { s["B"]->SetIsAvailable(false); }, "B"},
      {"target missing", [](TestUIManager&, auto&) {}, "Z"},
      {"empty key", [](TestUIManager&, auto&) {}, ""},
  };
  StartAtA();
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange(manager, states);
    EXPECT_FALSE(manager.Next(c.key));
    for (bool parallel : {true, false}) {
      EXPECT_FALSE(manager.Next(c.key, Note("lastStart"), Note("lastFinish"), Note("start"), Note("finish"), parallel));
      manager.Last(c.key, Note("lastStart"), Note("lastFinish"), Note("start"), Note("finish"), parallel);
    }
    if (!c.key.empty()) manager.Last(c.key);
    EXPECT_EQ(journal, std::vector<std::string>{});
    EXPECT_EQ(manager.CurrentStateKey(), "A");
    manager.SetIsLocked(false);
    for (auto& [key, state] : states) state->SetIsAvailable(true);
  }
  // A move by state: none is a missing target.
  EXPECT_FALSE(manager.Next(static_cast<IUIState*>(nullptr), nullptr, nullptr, nullptr, nullptr, true));
}

TEST_F(UIStateManager, TheFirstMoveOnlyBringsTheTargetIn) {
  EXPECT_EQ(manager.CurrentStateKey(), "");  // no current state: an empty key, not an error
  EXPECT_EQ(manager.CurrentState(), nullptr);
  manager.Last();  // nothing to go back to
  EXPECT_TRUE(manager.Next("A"));
  EXPECT_EQ(journal, std::vector<std::string>{"A.PushIn(-)"});
  EXPECT_EQ(manager.CurrentStateKey(), "A");
}

// Parallel: the old state goes out, the target comes in at once, already current; both get
// the messages unchanged.
TEST_F(UIStateManager, AParallelMoveStartsBothTransitionsAndChangesTheCurrentStateAtOnce) {
  StartAtA();
  EXPECT_TRUE(manager.Next("B", UIMessages{true, 7}));
  EXPECT_EQ(journal, (std::vector<std::string>{"A.PushOut(B)", "B.PushIn(A)"}));
  EXPECT_EQ(states["A"]->currentAtCall, "A");
  EXPECT_EQ(states["B"]->currentAtCall, "B");
  for (const char* key : {"A", "B"}) {
    ASSERT_EQ(states[key]->messages.size(), 2u);
    EXPECT_TRUE(std::any_cast<bool>(states[key]->messages[0]));
    EXPECT_EQ(std::any_cast<int>(states[key]->messages[1]), 7);
  }
  journal.clear();
  manager.Last("A");
  EXPECT_EQ(journal, (std::vector<std::string>{"B.PopOut(A)", "A.PopIn(B)"}));
  EXPECT_EQ(manager.CurrentStateKey(), "A");
}

// Sequential: the target comes in only when the old state has finished, after onLastFinish, and
// without the checks being run again.
TEST_F(UIStateManager, ASequentialMoveBringsTheTargetInWhenTheOldStateHasFinished) {
  for (bool forward : {true, false}) {
    SCOPED_TRACE(forward ? "Next" : "Last");
    StartAtA();
    const auto lastStart = Note("lastStart"), lastFinish = Note("lastFinish"), start = Note("start"), finish = Note("finish");
    if (forward) EXPECT_TRUE(manager.Next("B", lastStart, lastFinish, start, finish, false));
    else manager.Last("B", lastStart, lastFinish, start, finish, false);
    EXPECT_EQ(journal, std::vector<std::string>{forward ? "A.PushOut(B)" : "A.PopOut(B)"});
    EXPECT_EQ(manager.CurrentStateKey(), "A");
    manager.SetIsLocked(true);
    states["A"]->Finish();
    const std::string in = forward ? "B.PushIn(A)" : "B.PopIn(A)";
    EXPECT_EQ(journal, (std::vector<std::string>{forward ? "A.PushOut(B)" : "A.PopOut(B)", "lastStart", "lastFinish", in}));
    EXPECT_EQ(manager.CurrentStateKey(), "B");
    states["B"]->Finish();
    EXPECT_EQ(journal.back(), "finish");
    manager.SetIsLocked(false);
    manager.ClearState();
  }
}

TEST_F(UIStateManager, AMoveBackWithoutAKeyFollowsTheCurrentStatesBackLink) {
  StartAtA();
  manager.Last();  // A has no back-link
  EXPECT_EQ(journal, std::vector<std::string>{});
  ASSERT_TRUE(manager.Next("B"));
  states["B"]->SetLastState(states["C"]);  // the states set their links; the manager only reads them
  journal.clear();
  manager.Last("", nullptr, nullptr, nullptr, nullptr, true);  // the long form has no empty-key rule
  EXPECT_EQ(journal, std::vector<std::string>{});
  manager.Last();
  EXPECT_EQ(journal, (std::vector<std::string>{"B.PopOut(C)", "C.PopIn(B)"}));
  EXPECT_EQ(manager.CurrentStateKey(), "C");
}

TEST_F(UIStateManager, StatesAreFoundByKeyAndByKind) {
  EXPECT_EQ(manager.GetState("A"), states["A"]);
  EXPECT_EQ(manager.GetState("Z"), nullptr);
  EXPECT_EQ(manager.GetState<ManualState>("A"), states["A"]);
  EXPECT_NE(manager.GetState<OtherState>("D"), nullptr);
  EXPECT_EQ(manager.GetState<OtherState>("A"), nullptr);  // another kind
  EXPECT_EQ(manager.GetState<OtherState>("Z"), nullptr);

  struct Foreign : IUIState {
    void Prepare() override {}
    std::string Key() const override { return "F"; }
    IUIState* LastState() const override { return nullptr; }
    void SetLastState(IUIState*) override {}
    bool IsAvailable() const override { return true; }
    void SetIsAvailable(bool) override {}
    void PushIn(IUIState*, UICallback, UICallback, const UIMessages&) override {}
    void PushOut(IUIState*, UICallback, UICallback, const UIMessages&) override {}
    void PopIn(IUIState*, UICallback, UICallback, const UIMessages&) override {}
    void PopOut(IUIState*, UICallback, UICallback, const UIMessages&) override {}
  } foreign;
  EXPECT_THROW(states["A"]->SetLastState(&foreign), std::invalid_argument);  // links are between game states
}

}  // namespace
}  // namespace qJ::test
