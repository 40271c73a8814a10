#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/GXModel.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/helpers/ISoundPlayer.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/controller/ControllerScreens.h"
#include "platform/controller/GXController.h"
#include "tests/support/TestHost.h"
#include "tests/support/EngineTest.h"

namespace Database::test {

// The screens as the controller sees them, written down: every screen asked for (messages as
// text), every top-bar redraw and floated change, in one journal with the sounds.
class RecordingScreens : public ControllerScreens {
 public:
  struct Opened {
    bool playScene = false;
    std::string key;
    std::vector<std::string> messages;
    bool operator==(const Opened&) const = default;
  };
  std::vector<Opened> opened;
  std::vector<std::string>& journal;  // "open nocurrencypanel", "top bar", "float cash -50", "sound fx_HP_inc"
  bool effectLayer = false;

  explicit RecordingScreens(std::vector<std::string>& sharedJournal) : journal(sharedJournal) {}
  bool Next(bool playScene, const std::string& key, const Messages& messages) override;
  void RefreshTopBar() override { journal.push_back("top bar"); }
  bool HasEffectLayer() override { return effectLayer; }
  void ShowChange(Counter counter, int num) override;
  int Count(std::string_view entry) const;
};

class RecordingSounds : public qJ::ISoundPlayer {
 public:
  explicit RecordingSounds(std::vector<std::string>& sharedJournal) : journal(sharedJournal) {}
  void PlayOneShot(std::string_view clip) override { journal.push_back("sound " + std::string(clip)); }
  std::vector<std::string>& journal;
};

// A headless world in the menu scene with the shipped tables, a store in memory, a fixed device
// clock in a zone nine hours east of UTC (local and UTC midnights differ), the platform off the
// phone unless a test asks for the scripted phone host, and the screens and sounds recorded.
class ControllerTest : public eng::test::EngineTest {
 protected:
  // 2024-03-10 12:00:00 UTC = 21:00 local.
  static constexpr std::int64_t kNow = 1'710'072'000;
  static constexpr std::int64_t kDay = 86'400;

  ControllerTest();
  ~ControllerTest() override;

  // The scripted phone host from now on, with purchasing switched as asked.
  vq::SDK::TestHost& UsePhone(bool purchaseOn = true);
  // The controller, made on first use as the game makes it.
  GXController& Controller() { return GXController::Instance(); }
  GXModel& Model() { return *Controller().model; }
  void EnterPlayScene();
  // The host sends a message to "VantorHandler" (on the phone or not); it arrives in the next frame.
  void Deliver(const std::string& method, const std::string& argument);
  // The host answers the start-up's three time questions (the first two answers are dropped).
  void SyncServer(std::int64_t utcSeconds = kNow);
  // Real seconds pass (the server clock moves) while the game stands still.
  void WaitReal(float seconds);
  // The events handed to the analytics client, by name only or with their parameters.
  std::vector<std::string> EventNames() const;
  bool Warned(std::string_view fragment) const;
  const qJ::AnalyticsEvent* LastEvent(std::string_view name) const;

  std::vector<std::string> journal;
  std::shared_ptr<vq::SDK::TestHost> host = std::make_shared<vq::SDK::TestHost>();
  std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>(journal);
  std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>(journal);
  std::vector<qJ::AnalyticsEvent> events;
  eng::PreferenceStore* prefs = nullptr;
};

}  // namespace Database::test
