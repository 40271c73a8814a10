#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace eng::test {

// A fresh headless world per test: content from the repository's content/ folder, the real
// clock driven by the test, and the log captured so tests can assert on errors.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    world.GetResources().SetContentRoot(GAME_CONTENT_DIR);
    logId_ = Log::AddCallback([this](LogLevel level, const std::string& message) {
      if (level == LogLevel::Error) errors.push_back(message);
      if (level >= LogLevel::Warning) warnings.push_back(message);
    });
    Log::SetStderrLevel(LogLevel::Warning);
  }
  ~EngineTest() override { Log::RemoveCallback(logId_); }

  // Steps frames with the chosen game and real delta.
  void Step(int frames = 1, float delta = 1.0f / 60.0f, float realDelta = -1.0f) {
    for (int i = 0; i < frames; ++i) world.RunFrame({delta, realDelta < 0 ? delta : realDelta});
  }
  // Steps until `done` or `maxFrames` have run; true when done.
  template <class Pred>
  bool StepUntil(Pred done, int maxFrames = 600, float delta = 1.0f / 60.0f) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step(1, delta);
    }
    return done();
  }
  bool LoggedError(const std::string& fragment) const {
    for (const auto& e : errors)
      if (e.find(fragment) != std::string::npos) return true;
    return false;
  }

  World world;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;

 private:
  int logId_ = 0;
};

}  // namespace eng::test
