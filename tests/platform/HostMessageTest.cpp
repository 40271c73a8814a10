// The host's messages: handled in the next frame's input phase (never inside the host call that
// caused them), parsed by the receiver "VantorHandler", and passed only to callbacks whose owner
// still lives.
#include <functional>

#include "engine/core/SceneObject.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/messages/VantorHandler.h"
#include "tests/platform/PlatformTest.h"

namespace qJ::test {
namespace {

using BP = BrumblePlatform;
using Message = VantorHandler::Message;

// A screen-like component that notes the last frame whose per-frame hook it ran.
class Probe : public eng::Component {
 public:
  // Starts at -1, which is no frame's number, until the first per-frame hook has run.
  std::int64_t lastFrame = -1;

 protected:
  void OnFrame() override { lastFrame = GetWorld().GetTime().FrameCount(); }
};

// The constructor puts each test on the phone, since off it operations such as ShowVideoAds()
// would not reach the host and no reply would come.
class HostMessageTest : public PlatformTest {
 protected:
  HostMessageTest() { UsePhone(); }
  Probe& NewOwner(const char* name = "screen") { return world.CreateObject(name).AddComponent<Probe>(); }
  // Deliver() only queues the message; the Step() after it runs the frame that handles it, so
  // callbacks have run when Send() returns.
  void Send(const std::string& method, const std::string& argument = {}) {
    host->Deliver(VantorHandler::kObjectName, method, argument);
    Step();
  }
  VantorHandler& Handler() { return VantorHandler::Instance(); }
};

TEST_F(HostMessageTest, AnAnswerToAHostCallArrivesInTheNextFramesInputPhase) {
  Probe& screen = NewOwner();
  // One frame first, so that the screen's hook has noted the current frame before the host call is
  // made.
  Step();
  std::vector<std::pair<std::int64_t, std::int64_t>> seen;  // (frame, the screen's last per-frame hook)
  Handler().onVideoAdReady.Add(&screen, [&] { seen.emplace_back(world.GetTime().FrameCount(), screen.lastFrame); });
  // From here on the host answers showVideoAds from inside the call itself, which is the case that
  // must not run callbacks at once.
  host->ReplyWith("showVideoAds", {VantorHandler::kObjectName, "VideoReady", ""});
  const std::int64_t callFrame = world.GetTime().FrameCount();
  BP::ShowVideoAds();
  EXPECT_TRUE(seen.empty()) << "not inside the host call";
  Step();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, callFrame + 1);
  // For a call in frame N the callback runs in N + 1 while the screen's last hook is still N.
  // Handling after the hooks would show N + 1 here.
  EXPECT_EQ(seen[0].second, callFrame) << "before the frame's per-frame hooks";
}

// Each handled message causes one more, so three frames give exactly three calls. If new messages
// were handled in the same pass, the first frame would not end.
TEST_F(HostMessageTest, AMessageCausedWhileMessagesAreHandledWaitsForTheNextFrame) {
  Probe& screen = NewOwner();
  int ready = 0;
  Handler().onVideoAdReady.Add(&screen, [&] {
    ++ready;
    BP::ShowVideoAds();  // its answer comes back as another "VideoReady"
  });
  host->ReplyWith("showVideoAds", {VantorHandler::kObjectName, "VideoReady", ""});
  BP::ShowVideoAds();
  Step(3);
  EXPECT_EQ(ready, 3);
}

struct OwnerCase {
  const char* what;
  std::function<void(VantorHandler&, Probe&, int&)> add;  // registers a counting callback
  std::string method, argument;
};

TEST_F(HostMessageTest, CallbacksOfADestroyedOwnerAreDroppedAndNeverCalled) {
  InstallModel();
  // The first two time answers are dropped, as the controller's clock test shows. Starting the
  // count at 2 lets the table's single "GetServerTime" message reach its callbacks.
  Session().Clock().getTimeCount = 2;
  const std::vector<OwnerCase> cases = {
      {"video ready", [](VantorHandler& h, Probe& o, int& n) { h.onVideoAdReady.Add(&o, [&n] { ++n; }); }, "VideoReady", ""},
      {"full screen closed", [](VantorHandler& h, Probe& o, int& n) { h.onFullScreenClosed.Add(&o, [&n] { ++n; }); },
       "Handle", "onFullScreenClosed"},
      {"resume", [](VantorHandler& h, Probe& o, int& n) { h.onResume.Add(&o, [&n] { ++n; }); }, "Handle", "onResume"},
      {"lifecycle", [](VantorHandler& h, Probe& o, int& n) { h.onHandle.Add(&o, [&n](Message) { ++n; }); }, "Handle", "onPause"},
      {"gold shop", [](VantorHandler& h, Probe& o, int& n) { h.onGoldSuccess.Add(&o, [&n](int) { ++n; }); }, "PurchaseSuccess", "3"},
      {"claim", [](VantorHandler& h, Probe& o, int& n) { h.onClaim.Add(&o, [&n](const std::string&) { ++n; }); }, "Claim", "x"},
      {"server time", [](VantorHandler& h, Probe& o, int& n) { h.onGetServerTime.Add(&o, [&n](std::int64_t) { ++n; }); },
       "GetServerTime", "1800000000"},
  };
  for (const OwnerCase& c : cases) {
    // The gold shop row reports product 3, so a pending entry for it is set up again before each
    // row.
    model->pending[3] = 1;
    Probe& gone = NewOwner("closed dialog");
    Probe& open = NewOwner("open dialog");
    int goneCalls = 0, openCalls = 0;
    c.add(Handler(), gone, goneCalls);
    c.add(Handler(), open, openCalls);
    // This destroys only the component, while the open dialog further down goes with its whole
    // object; callbacks must be dropped in both cases.
    world.Destroy(&gone);
    Step();
    Send(c.method, c.argument);
    EXPECT_EQ(goneCalls, 0) << c.what;
    EXPECT_EQ(openCalls, 1) << c.what;
    // The callbacks hold references to this round's counters, so their owner has to go before the
    // counters do.
    world.Destroy(&open.Owner());
    Step();
  }
  EXPECT_FALSE(Handler().onVideoAdReady.IsSet());
  EXPECT_FALSE(Handler().onGoldSuccess.IsSet());
}

// The callbacks capture the numbers by reference because Add() returns them only after the
// callback has been made. The first removes itself and the second before the second's turn, and
// the third throws without keeping the last from running.
TEST_F(HostMessageTest, ACallbackMayRemoveItselfOrAnotherWhileTheyRun) {
  Probe& screen = NewOwner();
  std::vector<std::string> ran;
  int first = 0, second = 0;
  first = Handler().onFullScreenClosed.Add(&screen, [&] {
    ran.push_back("first");
    Handler().onFullScreenClosed.Remove(first);
    Handler().onFullScreenClosed.Remove(second);
  });
  second = Handler().onFullScreenClosed.Add(&screen, [&] { ran.push_back("second"); });
  Handler().onFullScreenClosed.Add(&screen, [&] { throw std::runtime_error("screen gone wrong"); });
  Handler().onFullScreenClosed.Add(&screen, [&] { ran.push_back("last"); });
  Send("Handle", "onFullScreenClosed");
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "last"}));
  EXPECT_TRUE(LoggedError("screen gone wrong"));
  // Four were added and two removed. The one that threw stays registered.
  EXPECT_EQ(Handler().onFullScreenClosed.Count(), 2u);
}

TEST_F(HostMessageTest, ACallbackNeedsALiveOwner) {
  EXPECT_EQ(Handler().onVideoAdReady.Add(nullptr, [] {}), 0);
  EXPECT_TRUE(LoggedError("needs a live owner"));
  EXPECT_FALSE(Handler().onVideoAdReady.IsSet());
}

// A lifecycle message goes two ways: to onHandle as a value, and to the list of its own name. Both
// records must keep the order in which the messages were sent.
TEST_F(HostMessageTest, EachLifecycleMessageRaisesItsCallbackAndResumeAsksForTheTime) {
  Probe& owner = NewOwner();
  VantorHandler& h = Handler();
  std::vector<std::string> raised;
  std::vector<Message> handled;
  h.onHandle.Add(&owner, [&](Message m) { handled.push_back(m); });
  const std::pair<const char*, OwnedCallbacks<>*> lists[] = {
      {"onCreate", &h.onCreate}, {"onStart", &h.onStart}, {"onResume", &h.onResume}, {"onPause", &h.onPause},
      {"onStop", &h.onStop}, {"onDestroy", &h.onDestroy}, {"onFullScreenClosed", &h.onFullScreenClosed},
  };
  for (const auto& [name, list] : lists) list->Add(&owner, [&raised, n = name] { raised.emplace_back(n); });
  for (const auto& [name, list] : lists) Send("Handle", name);
  std::vector<std::string> names;
  for (const auto& entry : lists) names.emplace_back(entry.first);
  EXPECT_EQ(raised, names);
  EXPECT_EQ(handled, (std::vector<Message>{Message::onCreate, Message::onStart, Message::onResume, Message::onPause,
                                           Message::onStop, Message::onDestroy, Message::onFullScreenClosed}));
  EXPECT_EQ(host->CountOf("getTime"), 1u) << "only the resume asks";
  // Names must match exactly: another case, a trailing blank, an empty text and a number are all
  // refused.
  for (const char* wrong : {"OnResume", "", "onResume ", "7"}) {
    errors.clear();
    Send("Handle", wrong);
    EXPECT_TRUE(LoggedError("names no lifecycle message")) << "'" << wrong << "'";
  }
  EXPECT_EQ(raised.size(), names.size());
}

TEST_F(HostMessageTest, VideoAndAdMessagesReachTheirHandlers) {
  InstallModel();
  Send("VideoStart");
  Send("VideoClosed");
  EXPECT_EQ(model->Whats(), std::vector<std::string>{"video closed"});
  Send("VantorAdsError", "no fill");
  // The recorded calls were not cleared before, so this list also shows that the two video
  // messages called nothing on the host.
  EXPECT_EQ(host->MethodNames(), (std::vector<std::string>{"hideAds", "hideFeatureview"}));
  Probe& owner = NewOwner();
  std::string claimed;
  Handler().onClaim.Add(&owner, [&](const std::string& text) { claimed = text; });
  Send("Claim", "gift 7");
  EXPECT_EQ(claimed, "gift 7");
}

TEST_F(HostMessageTest, AClosedVideoDuringPlayIsIgnored) {
  InstallModel();
  world.LoadScene("Loading");
  Send("VideoClosed");
  EXPECT_TRUE(model->calls.empty());
}

// The warnings add up over the test, hence 1 and then 2. Unlike a wrong lifecycle name, an unknown
// method or object is no error.
TEST_F(HostMessageTest, UnknownMessagesAndObjectsAreLoggedAndDropped) {
  Send("Teleport", "now");
  EXPECT_EQ(warnings.size(), 1u);
  host->Deliver("Nobody", "VideoReady", "");
  Step();
  EXPECT_EQ(warnings.size(), 2u);
  EXPECT_TRUE(errors.empty());
}

TEST_F(HostMessageTest, HostTextsOfAnyLengthAreCutInTheLog) {
  const std::string huge(1 << 20, 'x');
  Send(huge, "now");                      // no such message
  Send("Handle", huge);                   // no lifecycle message
  Send("PurchaseSuccess", huge);          // no product id
  Send("GetServerTime", huge);            // no time
  host->Deliver(huge, "VideoReady", "");  // no such object
  Step();
  // Some of these refusals are warnings and others errors, so both logs are joined before the
  // lines are checked.
  std::vector<std::string> lines = warnings;
  lines.insert(lines.end(), errors.begin(), errors.end());
  ASSERT_GE(lines.size(), 5u);
  for (const std::string& line : lines) {
    EXPECT_LT(line.size(), 300u) << line.substr(0, 120);
    // 1 << 20 is 1048576, so each line must still give the full length of the text it cut.
    EXPECT_NE(line.find("(1048576 bytes)"), std::string::npos) << line.substr(0, 120);
  }
}

TEST_F(HostMessageTest, TheReceiverIsMadeOnDemandAndADuplicateRemovesItself) {
  EXPECT_EQ(VantorHandler::Existing(), nullptr);
  eng::SceneObject& placed = world.CreateObject(VantorHandler::kObjectName);
  VantorHandler& first = placed.AddComponent<VantorHandler>();
  EXPECT_EQ(&VantorHandler::Instance(), &first);
  eng::SceneObject& other = world.CreateObject("copy");
  VantorHandler& duplicate = other.AddComponent<VantorHandler>();
  // Handles are used because the duplicate is about to be destroyed: a handle then tests false,
  // where a reference would dangle.
  eng::Handle<VantorHandler> duplicateHandle(&duplicate);
  eng::Handle<eng::SceneObject> otherHandle(&other);
  Step();
  EXPECT_FALSE(duplicateHandle);
  EXPECT_TRUE(otherHandle) << "only the component goes";
  EXPECT_EQ(&VantorHandler::Instance(), &first);
  world.Destroy(&placed);
  Step();
  EXPECT_EQ(VantorHandler::Existing(), nullptr);
  Send("VideoStart");
  EXPECT_NE(VantorHandler::Existing(), nullptr) << "a message makes the receiver again";
}

}  // namespace
}  // namespace qJ::test
