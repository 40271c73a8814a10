#include <algorithm>

#include "app/GameBoot.h"
#include "framework/scene/SceneSwitcher.h"
#include "tests/support/EngineTest.h"

namespace qJ::test {
namespace {

class Boot : public eng::test::EngineTest {};

// The game as the executable runs it: from the start scene through "Transit" into the menus.
TEST_F(Boot, TheGameStartsAndEntersTheMenus) {
  std::vector<std::string> journal;
  const int id = eng::Log::AddCallback([&](eng::LogLevel, const std::string& m) { journal.push_back(m); });
  game::BootGame(world, GAME_CONTENT_DIR);
  EXPECT_EQ(world.SceneName(), "Start");
  EXPECT_TRUE(StepUntil([&] { return world.SceneName() == "Main" && !mv::SceneSwitcher::Instance().IsSwitching(); }));
  eng::Log::RemoveCallback(id);
  // Each line's place in the log, in the order the run must print them.
  const std::vector<std::string> lines{"Loading 0%", "scene 'Transit' loaded", "scene 'Main' loaded", "Loading 100%",
                                       "first menu screen: loadingstartpanel", "scene switch to 'Main' finished"};
  std::vector<long> places;
  for (const auto& line : lines) {
    const auto it = std::find(journal.begin(), journal.end(), line);
    EXPECT_NE(it, journal.end()) << line;
    places.push_back(it - journal.begin());
  }
  EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace qJ::test
