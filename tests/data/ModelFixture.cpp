/*
 * Sets up what a saved-model test runs on: fixed clocks, table rows kept as text, a preference
 * store and the model over them. Table edits reach the model only through MakeModel, which parses
 * the rows again; Restart keeps the parsed tables and renews the model, along with a store that
 * lies in a file. Both drop the old model before replacing what it was built over.
 */
#include "tests/data/ModelFixture.h"

#include <stdlib.h>

#include <algorithm>

#include "data/tables/ExGlobal.h"

namespace Database::test {
namespace {

// Numbers close to the shipped balance, chosen so the rules show.
const std::pair<const char*, const char*> kGlobals[] = {
    {"InitialCash", "2000.0"},    {"InitialGold", "30.0"},       {"InitialHP", "100"},
    {"MaxHP", "400"},             {"HPPerTraining", "10"},       {"UnitTrainingCash", "1000"},
    {"MaxTrainingCash", "5500"},  {"UnitTrainingGold", "10"},    {"MaxTrainingGold", "50"},
    {"NumFullEnergy", "30"},      {"TimeMinPerEnergy", "6.0"},   {"FreeTrainingHour", "1"},
    {"MaxFreeTraining", "3"},     {"FreeSpinHour", "8"},         {"MaxFreeSpin", "1"},
    {"DailyGoldNum", "10"},       {"DailyGoldDays", "30"},       {"GoldCostPerSpin", "2.5"},
    {"MaxCostPerSpin", "30"},     {"MinDDACoef", "0.3"},         {"TrainingScoreToDDA", "0.01"},
    {"InviteFriendGold", "20"},
};

}  // namespace

int RecordingHost::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

ModelTest::ModelTest() {
  eng::WallClock::SetTimeZone(kZone);
  device.SetFixedUtc(static_cast<double>(now_));
  for (const auto& [name, raw] : kGlobals) SetGlobal(name, raw);
}

// The model goes before its store, and the store before the folder holding its file. The time zone
// is set through a static call, so it's put back for the tests that follow.
ModelTest::~ModelTest() {
  model.reset();
  prefs.reset();
  if (!folder_.empty()) std::filesystem::remove_all(folder_);
  eng::WallClock::SetTimeZone("UTC");
}

void ModelTest::SetGlobal(const std::string& name, const std::string& raw) {
  const auto& names = PMConfig::ExGlobal::kNames;
  // The position in kNames is the row number, so name must be one of that list.
  const auto at = std::find_if(names.begin(), names.end(), [&](const char* n) { return name == n; });
  tableFiles.Set("Excel/#ExGlobal", static_cast<std::size_t>(at - names.begin()), "Value", raw);
}

GXModel& ModelTest::MakeModel(bool newUser) {
  // The server's answer has to be there before the first run, which stamps times from it.
  if (serverSynchronised_) SynchroniseServer();
  model.reset();
  tables = std::make_unique<PMConfig::PMConfigReader>();
  tables->Init(tableFiles.Source());
  model = std::make_unique<GXModel>(*prefs, *tables, clock, host, kRelease);
  if (newUser) model->NewUser();
  return *model;
}

GXModel& ModelTest::Restart() {
  prefs->Save();
  model.reset();
  if (const std::filesystem::path file = prefs->File(); !file.empty()) {
    // The old store is closed before the file is opened again, so the values really come from
    // disk.
    prefs.reset();
    prefs = eng::PreferenceStore::Open(file);
  }
  model = std::make_unique<GXModel>(*prefs, *tables, clock, host, kRelease);
  model->NewUser();
  return *model;
}

void ModelTest::SetNow(std::int64_t utcSeconds) {
  // The server moves by the same step as the device, measured before now_ changes. An answer of 0
  // stays 0, so moving the clock never synchronises it.
  if (server.answer > 0) server.answer += utcSeconds - now_;
  now_ = utcSeconds;
  device.SetFixedUtc(static_cast<double>(now_));
}

void ModelTest::UseFile() {
  std::string pattern = (std::filesystem::temp_directory_path() / "model-test-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so pattern then holds the real folder name.
  if (mkdtemp(pattern.data())) folder_ = pattern;
  prefs = eng::PreferenceStore::Open(folder_ / "preferences.sqlite");
}

}  // namespace Database::test
