/*
 * Builds a menu-scene world in which the controller can be driven and its visible effects read
 * back as text. The constructor fixes the clock, registers components and scenes, puts the
 * recording services into the world, then installs the platform and hooks analytics. Screens and
 * sounds write to one shared journal, so their relative order can be checked, while analytics
 * events go to a list of their own. Helpers that post messages or pass time also step the world,
 * so a test can check results right after the call.
 */
#include "tests/platform/ControllerFixture.h"

#include <algorithm>
#include <any>

#include "engine/core/WallClock.h"
#include "framework/FrameworkComponents.h"
#include "platform/PlatformComponents.h"
#include "platform/analytics/SkarrowAgent.h"
#include "platform/bridge/PlatformSession.h"
#include "platform/messages/VantorHandler.h"

namespace Database::test {
namespace {

// Tries string, then int, then bool, and gives "?" for other types. An int 50 becomes "50", so a
// shortfall is compared as text.
std::string Text(const std::any& value) {
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
  if (const auto* flag = std::any_cast<bool>(&value)) return *flag ? "true" : "false";
  return "?";
}

const char* Name(ControllerScreens::Counter counter) {
  switch (counter) {
    case ControllerScreens::Counter::Cash: return "cash";
    case ControllerScreens::Counter::Gold: return "gold";
    case ControllerScreens::Counter::Energy: return "energy";
  }
  return "?";
}

}  // namespace

bool RecordingScreens::Next(bool playScene, const std::string& key, const Messages& messages) {
  Opened entry{playScene, key, {}};
  for (const std::any& m : messages) entry.messages.push_back(Text(m));
  opened.push_back(entry);
  journal.push_back("open " + key);
  return true;
}

void RecordingScreens::ShowChange(Counter counter, int num) {
  journal.push_back(std::string("float ") + Name(counter) + " " + std::to_string(num));
}

// Counts entries equal to the whole text; "open" alone does not match "open energypanel".
int RecordingScreens::Count(std::string_view entry) const {
  return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

ControllerTest::ControllerTest() {
  // In this notation the sign is reversed: JST-9 is nine hours ahead of UTC.
  eng::WallClock::SetTimeZone("JST-9");
  world.Clock().SetFixedUtc(static_cast<double>(kNow));
  qJ::RegisterFrameworkComponents(world.Registry());
  world.SetBuildList({"Start", "Main", "Loading", "Transit"});
  world.RegisterSceneBuilder("Main", [](eng::World&) {});
  world.RegisterSceneBuilder("Loading", [](eng::World&) {});
  world.LoadScene("Main");
  world.SetService<eng::PreferenceStore>(eng::PreferenceStore::InMemory());
  prefs = world.GetService<eng::PreferenceStore>();
  world.SetService<ControllerScreens>(screens);
  world.SetService<qJ::ISoundPlayer>(sounds);
  qJ::InstallPlatform(world);
  qJ::SkarrowAgent::Instance().onEvent = [this](const qJ::AnalyticsEvent& e) { events.push_back(e); };
}

// The zone is a static setting that outlives the fixture, so it is put back for the tests that
// follow.
ControllerTest::~ControllerTest() { eng::WallClock::SetTimeZone("UTC"); }

vq::SDK::TestHost& ControllerTest::UsePhone(bool purchaseOn) {
  // Scripted before the session is installed, so the answer is ready however early it is asked
  // for.
  host->Answer("isPurchaseOn", purchaseOn);
  qJ::PlatformSession::Install(world, host);
  return *host;
}

void ControllerTest::EnterPlayScene() {
  world.LoadScene("Loading");
  Step();
}

void ControllerTest::Deliver(const std::string& method, const std::string& argument) {
  qJ::PlatformSession::Of(world).Post({qJ::VantorHandler::kObjectName, method, argument});
  Step();
}

void ControllerTest::SyncServer(std::int64_t utcSeconds) {
  for (int i = 0; i < 3; ++i) Deliver("GetServerTime", std::to_string(utcSeconds));
}

void ControllerTest::WaitReal(float seconds) {
  const float scale = world.GetTime().TimeScale();
  // A scale of 0 holds game time while the step adds real seconds; the old scale is restored
  // afterwards.
  world.GetTime().SetTimeScale(0.0f);
  Step(1, 0.0f, seconds);
  world.GetTime().SetTimeScale(scale);
}

bool ControllerTest::Warned(std::string_view fragment) const {
  return std::any_of(warnings.begin(), warnings.end(),
                     [&](const std::string& w) { return w.find(fragment) != std::string::npos; });
}

std::vector<std::string> ControllerTest::EventNames() const {
  std::vector<std::string> names;
  for (const qJ::AnalyticsEvent& e : events) names.push_back(e.eventId);
  return names;
}

// Searches from the newest event back and gives null when none matches. The pointer refers into
// events, so it must not be kept once another event may be recorded.
const qJ::AnalyticsEvent* ControllerTest::LastEvent(std::string_view name) const {
  for (auto it = events.rbegin(); it != events.rend(); ++it)
    if (it->eventId == name) return &*it;
  return nullptr;
}

}  // namespace Database::test
