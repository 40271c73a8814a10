#include <any>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/fsm/CrFSMMachine.h"
#include "tests/support/EngineTest.h"

namespace qJ::test {
namespace {

constexpr float kDelta = 0.125f;  // exact in binary, so game-time waits end on known frames

// A = 0 like the soldiers' Crouch: the zero value is also a real state. Unknown has no state.
enum class Key { A = 0, B, C, I, J, Unknown };

char KeyChar(Key key) { return "ABCIJU"[static_cast<int>(key)]; }
Key KeyOf(char c) { return static_cast<Key>(std::string("ABCIJU").find(c)); }

// What the states did, as "frame:entry" words; the states' owner.
struct Trace {
  int frame = 0;
  std::string text;
  void Add(const std::string& entry) {
    if (!text.empty()) text.append(" ");
    text.append(std::to_string(frame)).append(":").append(entry);
  }
};

// How many steps a routine takes and whether each step waits in game seconds.
struct RoutineShape {
  int steps = 1;
  float hold = 0.0f;
};

using Machine = CrFSMMachine<Trace, Key>;

// Each step of a routine writes the state's letter and the routine's mark (+ enter, - exit,
// | pause, > continue), numbered when the routine has more than one step; Update writes ".".
class TraceState : public CrFSMState<Trace, Key> {
 public:
  std::map<char, RoutineShape> shapes;  // by mark
  std::map<char, int> made;             // routines made, by mark
  bool failUpdate = false;

  TraceState(Trace* trace, Key key, Machine* machine) : CrFSMState(trace, key, machine) {}
  void Update() override {
    if (failUpdate) throw std::runtime_error("update failed");
    target->Add({KeyChar(enumValue), '.'});
  }

 protected:
  eng::Routine Enter() override { return Steps('+'); }
  eng::Routine Exit() override { return Steps('-'); }
  eng::Routine Pause() override { return Steps('|'); }
  eng::Routine Continue() override { return Steps('>'); }

 private:
  eng::Routine Steps(char mark) {
    ++made[mark];
    return StepsC(mark, shapes.count(mark) ? shapes[mark] : RoutineShape{});
  }
  eng::Routine StepsC(char mark, RoutineShape shape) {
    for (int i = 1; i <= shape.steps; ++i) {
      std::string entry{KeyChar(enumValue), mark};
      if (shape.steps > 1) entry.append(std::to_string(i));
      target->Add(entry);
      if (shape.hold > 0.0f) co_yield eng::WaitForSeconds{shape.hold};
      else co_yield nullptr;
    }
  }
};

class TraceMachine : public Machine {
 public:
  using Machine::Machine;
  void Init() override {
    Machine::Init();
    for (Key key : {Key::A, Key::B, Key::C, Key::I, Key::J})
      AddState(std::make_shared<TraceState>(target, key, this));
  }
  TraceState& Get(Key key) { return static_cast<TraceState&>(*FindState(key)); }
};

class Runner : public eng::Component {};

class FsmMachineTest : public eng::test::EngineTest {
 protected:
  Trace trace;
  std::unique_ptr<TraceMachine> machine = MakeMachine<TraceMachine>(&trace);
  Runner& runner = world.CreateObject("Actor").AddComponent<Runner>();

  // Runs frame 0 (the loop's first pass, inside the start) up to `lastFrame`; before each
  // frame, that frame's requests are made.
  void Run(const std::string& script, int lastFrame) {
    std::multimap<int, std::string> requests;
    std::istringstream words(script);
    for (std::string word; words >> word;) requests.emplace(std::stoi(word), word.substr(word.find(':') + 1));
    for (trace.frame = 0; trace.frame <= lastFrame; ++trace.frame) {
      const auto [from, to] = requests.equal_range(trace.frame);
      for (auto it = from; it != to; ++it) Request(it->second);
      if (trace.frame == 0) runner.StartRoutine(machine->MainLoop());
      else Step(1, kDelta);
    }
    --trace.frame;  // the last frame run
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      ++trace.frame;
      Step(1, kDelta);
    }
  }
  // ">A" change, "*AB" changes in order, "!I" interrupt, "~" clear, "=" write current/last.
  void Request(const std::string& r) {
    const Key key = r.size() > 1 ? KeyOf(r[1]) : Key::Unknown;
    switch (r[0]) {
      case '>': machine->ChangeState(key); break;
      case '!': machine->InterruptState(key); break;
      case '~': machine->ClearChangingAndInterrution(); break;
      case '*': {
        std::vector<Key> keys;
        for (char c : r.substr(1)) keys.push_back(KeyOf(c));
        machine->ChangeState(keys);
        break;
      }
      case '=': trace.Add(std::string("=").append(Name(machine->Current())).append("/").append(Name(machine->Last())));
        break;
      default: FAIL() << "bad request " << r;
    }
  }
  // "A-3": A's exit takes three steps; "I+w0.5": each step of I's enter waits 0.5 game seconds.
  void Shape(const std::string& shapes) {
    std::istringstream words(shapes);
    for (std::string word; words >> word;) {
      RoutineShape& shape = machine->Get(KeyOf(word[0])).shapes[word[1]];
      if (word[2] == 'w') shape.hold = std::stof(word.substr(3));
      else shape.steps = std::stoi(word.substr(2));
    }
  }
  static std::string Name(const Machine::State* state) {
    return state ? std::string(1, KeyChar(state->enumValue)) : "-";
  }
};

struct Scenario {
  const char* name;
  const char* shapes;
  const char* script;
  int lastFrame;
  const char* trace;
  const char* current;   // after the last frame: current state, last state, current's previous
  const char* last;
  const char* previous;
};

TEST_F(FsmMachineTest, ScenariosRunInTheirFrames) {
  const Scenario scenarios[] = {
      {"first change", "", "0:>A", 2, "0:A+ 1:A. 2:A.", "A", "-", "-"},
      {"change", "", "0:>A 2:>B", 5, "0:A+ 1:A. 2:A- 3:B+ 4:B. 5:B.", "B", "A", "A"},
      {"the same change twice: both are carried out", "", "0:>B 2:>A 2:>A", 7,
       "0:B+ 1:B. 2:B- 3:A+ 5:A- 6:A+ 7:A.", "A", "A", "A"},
      {"changes in a list, one per pass", "", "0:*ABC", 7, "0:A+ 2:A- 3:B+ 5:B- 6:C+ 7:C.", "C", "B", "B"},
      {"an unknown key still restarts the exit", "A-3", "0:>A 2:>B 3:>U", 7,
       "0:A+ 1:A. 2:A-1 3:A-1 4:A-2 5:A-3 6:B+ 7:B.", "B", "A", "A"},
      {"a second change restarts the exit and waits its turn", "A-3", "0:>A 2:>B 3:>C", 10,
       "0:A+ 1:A. 2:A-1 3:A-1 4:A-2 5:A-3 6:B+ 8:B- 9:C+ 10:C.", "C", "B", "B"},
      {"interruption without a current state", "", "0:!I", 3, "0:I+ 1:I-", "-", "-", "-"},
      {"pause and continue around an interruption", "", "0:>A 2:!I", 6, "0:A+ 1:A. 2:A| 3:I+ 4:I- 5:A> 6:A.",
       "A", "-", "-"},
      {"interruptions in a queue", "", "0:>A 2:!I 2:!J", 11,
       "0:A+ 1:A. 2:A| 3:I+ 4:I- 5:A> 7:A| 8:J+ 9:J- 10:A> 11:A.", "A", "-", "-"},
      {"interruption during an exit pauses the change target, then exits again", "A-3", "0:>A 2:>B 3:!I", 12,
       "0:A+ 1:A. 2:A-1 3:A-2 4:B| 5:I+ 6:I- 7:B> 8:A-1 9:A-2 10:A-3 11:B+ 12:B.", "B", "A", "A"},
      {"interruption during an enter cuts it for good", "B+3", "0:>A 2:>B 4:!I", 9,
       "0:A+ 1:A. 2:A- 3:B+1 4:B+2 5:B| 6:I+ 7:I- 8:B> 9:B.", "B", "A", "A"},
      {"a clear alone cuts an exit and keeps the current state", "A-3", "0:>A 2:>B 3:~", 4,
       "0:A+ 1:A. 2:A-1 3:A-2 3:A. 4:A.", "A", "-", "-"},
      {"clear and change during an exit: a pass with no state, the last kept", "A-2", "0:>A 2:>C 3:~ 3:>B 6:=", 7,
       "0:A+ 1:A. 2:A-1 3:A-1 4:A-2 6:=-/A 6:B+ 7:B.", "B", "A", "A"},
      {"clear and change during an enter: the enter goes on", "C+3", "0:>A 2:>C 4:~ 4:>B", 9,
       "0:A+ 1:A. 2:A- 3:C+1 4:C+2 5:C+3 7:C- 8:B+ 9:B.", "B", "C", "C"},
      {"a clear during an interruption still lets the continue take a step", "I+2", "0:>A 2:!I 4:~", 5,
       "0:A+ 1:A. 2:A| 3:I+1 4:A> 4:A. 5:A.", "A", "-", "-"},
      {"a wait in a routine holds the whole loop", "I+w0.5", "0:>A 2:!I", 9,
       "0:A+ 1:A. 2:A| 3:I+ 7:I- 8:A> 9:A.", "A", "-", "-"},
      {"clear and change during a held wait start after it", "I+w0.5", "0:>A 2:!I 5:~ 5:>B", 9,
       "0:A+ 1:A. 2:A| 3:I+ 7:A> 7:A- 8:B+ 9:B.", "B", "A", "A"},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    trace = Trace{};
    machine = MakeMachine<TraceMachine>(&trace);
    runner.StopAllRoutines();
    Shape(s.shapes);
    Run(s.script, s.lastFrame);
    EXPECT_EQ(trace.text, s.trace);
    EXPECT_EQ(Name(machine->Current()), s.current);
    EXPECT_EQ(Name(machine->Last()), s.last);
    EXPECT_EQ(Name(machine->Current() ? machine->Current()->previous.lock().get() : nullptr), s.previous);
  }
}

// Naming a machine or a state with a key that is not an enumeration does not compile.
template <class K>
concept Keyable = requires { typename CrFSMMachine<Trace, K>; } && requires { typename CrFSMState<Trace, K>; };
static_assert(Keyable<Key>);
static_assert(!Keyable<int>);
static_assert(!Keyable<std::string>);

TEST_F(FsmMachineTest, StatesAreFoundByKeyAndListedOnce) {
  EXPECT_EQ(machine->CurrentEnum(), Key::A);  // the zero value, with no state current
  EXPECT_EQ(machine->LastEnum(), Key::A);
  const std::size_t count = machine->states.size();
  machine->AddState(machine->states.front());
  EXPECT_EQ(machine->states.size(), count);
  auto twin = std::make_shared<TraceState>(&trace, Key::B, machine.get());
  machine->AddState(twin);
  EXPECT_NE(machine->FindState(Key::B), twin.get());  // the first in list order
  machine->RemoveState(Key::B);
  EXPECT_EQ(machine->FindState(Key::B), twin.get());
  EXPECT_EQ(machine->FindState(Key::Unknown), nullptr);

  machine->ChangeState(Key::C, {std::any(42)});
  machine->InterruptState(Key::I, {std::any(std::string("hit"))});
  machine->ChangeState({Key::C});  // the list form leaves the messages alone
  ASSERT_EQ(machine->Get(Key::C).messageParams.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(machine->Get(Key::C).messageParams[0]), 42);
  EXPECT_EQ(std::any_cast<std::string>(machine->Get(Key::I).messageParams.at(0)), "hit");
}

// Factories with side effects act on each request, as the owners' states rely on.
TEST_F(FsmMachineTest, RequestsMakeFreshRoutinesAtOnce) {
  Run("0:>A", 2);
  machine->ChangeState(Key::B);
  EXPECT_EQ(machine->Get(Key::B).made['+'], 1);
  EXPECT_EQ(machine->Get(Key::A).made['-'], 1);
  machine->ChangeState(Key::Unknown);
  EXPECT_EQ(machine->Get(Key::A).made['-'], 2);
  Step(1, kDelta);  // A's exit runs towards B: a change is under way
  machine->InterruptState(Key::I);
  EXPECT_EQ(machine->Get(Key::I).made['+'], 1);
  EXPECT_EQ(machine->Get(Key::I).made['-'], 1);
  EXPECT_EQ(machine->Get(Key::B).made['|'], 1);
  EXPECT_EQ(machine->Get(Key::B).made['>'], 1);
}

TEST_F(FsmMachineTest, LoopEndsWhenStoppedOrItsMachineIsGone) {
  Run("0:>A", 2);
  machine->running = false;
  Frames(3);
  EXPECT_EQ(trace.text, "0:A+ 1:A. 2:A.");  // the pass of frame 3 found it stopped

  machine->running = true;
  runner.StartRoutine(machine->MainLoop());
  machine.reset();  // the loop must not touch the machine again
  Frames(3);
  EXPECT_TRUE(errors.empty());
}

TEST_F(FsmMachineTest, FailingStepEndsTheLoopWhereItWas) {
  Run("0:>A", 1);
  machine->Get(Key::A).failUpdate = true;
  Frames(1);
  EXPECT_TRUE(LoggedError("update failed"));
  machine->Get(Key::A).failUpdate = false;
  machine->ChangeState(Key::B);
  Frames(3);
  EXPECT_EQ(trace.text, "0:A+ 1:A.");
  EXPECT_EQ(machine->CurrentEnum(), Key::A);
}

}  // namespace
}  // namespace qJ::test
