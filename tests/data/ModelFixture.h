#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/model/GXModel.h"
#include "data/model/ModelClock.h"
#include "data/model/ModelHost.h"
#include "data/model/ServerClock.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/data/TableFixture.h"
#include "tests/support/EngineTest.h"

namespace Database::test {

// A host that answers like a phone would and writes down what the model told it.
class RecordingHost : public ModelHost {
 public:
  std::vector<std::string> calls;  // "setAdFree 1", "claimDailyBonus", "Tutorial_Complete 3", ...
  bool newUserEveryStartup = false;
  std::string deviceID = "device-0001";

  void SetAdFree(bool adFree) override { calls.push_back("setAdFree " + std::to_string(adFree)); }
  void SetNotifiSwitch(bool on) override { calls.push_back("setNotifiSwitch " + std::to_string(on)); }
  void ClaimDailyBonus() override { calls.push_back("claimDailyBonus"); }
  bool IsNewUserEveryStartup() override { return newUserEveryStartup; }
  std::string DeviceUniqueIdentifier() override { return deviceID; }
  void Tutorial_Complete(const std::string& step) override { calls.push_back("Tutorial_Complete " + step); }
  void First_Dollar_Consumed(const std::string& type, const std::string& dollar) override {
    calls.push_back("First_Dollar_Consumed " + type + " " + dollar);
  }
  void WatchVideoAD(const std::string& type, const std::string& count) override {
    calls.push_back("WatchVideoAD " + type + " " + count);
  }
  void RefreshTopBar() override {}  // the model's tests have no screens
  int Count(const std::string& call) const;
};

// The server clock as the test moves it: synchronised once it has an answer; until then each
// question asks the host again (counted).
class ManualServerClock : public ServerClock {
 public:
  std::int64_t answer = 0;  // the server's time now, Unix seconds; 0 until the first answer
  int asked = 0;            // questions asked before the first answer

  void Synchronise(std::int64_t utcSeconds) { answer = utcSeconds; }
  bool IsSynchronised() override {
    if (answer > 0) return true;
    ++asked;
    return false;
  }
  std::int64_t UtcSeconds() override { return IsSynchronised() ? answer : 0; }
};

// A saved model over hand-made tables, a fixed device clock in a fixed zone (UTC+9, no summer
// time, so local and UTC midnights differ), a server clock the test synchronises, and a store
// that is either in memory or in a file the test can reopen as a new run would.
class ModelTest : public eng::test::EngineTest {
 protected:
  // 2024-03-10 12:00:00 UTC = 21:00 in the fixed zone.
  static constexpr std::int64_t kNoon = 1'710'072'000;
  static constexpr std::int64_t kDay = 86'400;
  static constexpr std::int64_t kHour = 3'600;
  static constexpr const char* kRelease = "1.2.4";
  static constexpr const char* kZone = "JST-9";

  ModelTest();
  ~ModelTest() override;

  // The tables with one global number changed; call before MakeModel.
  void SetGlobal(const std::string& name, const std::string& raw);
  // Builds the tables and a model over the current store, then runs the first-run values.
  GXModel& MakeModel(bool newUser = true);
  // Saves and drops the model; a store in a file is dropped too and opened again, as the next
  // run does. The new model then runs its first-run check.
  GXModel& Restart();
  // Sets the device clock, and the server clock to the same instant when it is synchronised.
  void SetNow(std::int64_t utcSeconds);
  void Advance(std::int64_t seconds) { SetNow(now_ + seconds); }
  // The server answers with the current device time.
  void SynchroniseServer() { server.Synchronise(now_); }
  // A model whose server clock has had no answer yet.
  void UseUnsynchronisedServer() { serverSynchronised_ = false; }
  std::int64_t Now() const { return now_; }
  // A new store file instead of memory, for round trips across runs.
  void UseFile();

  PMConfig::test::TableFixture tableFiles = PMConfig::test::TableFixture::Complete();
  eng::WallClock device;
  ManualServerClock server;
  ModelClock clock{device, &server};
  RecordingHost host;
  std::unique_ptr<PMConfig::PMConfigReader> tables;
  std::unique_ptr<eng::PreferenceStore> prefs = eng::PreferenceStore::InMemory();
  std::unique_ptr<GXModel> model;

 private:
  std::int64_t now_ = kNoon;
  bool serverSynchronised_ = true;
  std::filesystem::path folder_;  // the store file's folder, when one is used
};

}  // namespace Database::test
