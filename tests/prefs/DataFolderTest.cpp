/*
 * Checks where the data folder lands and how paths inside it are formed. The path rules are tried
 * first on strings that stand in for the environment, then with an explicit folder that overrides
 * them. The last test goes to the disk, where a folder is either created or its failure logged.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/prefs/DataFolder.h"
#include "tests/prefs/LogCapture.h"
#include "tests/prefs/TempFolder.h"

namespace eng {
namespace {

TEST(DataFolder, FollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data", "/home/p", "/data/lone-soldier"},
      {"", "/home/p", "/home/p/.local/share/lone-soldier"},
      {"relative/data", "/home/p", "/home/p/.local/share/lone-soldier"},  // relative XDG values are ignored
      {"", "", "lone-soldier"},
  };
  for (const Case& c : cases) {
    const DataFolder folder = DataFolder::ForEnvironment(c.xdg, c.home);
    EXPECT_EQ(folder.Root(), c.expected) << c.xdg << " / " << c.home;
    EXPECT_EQ(folder.PreferencesFile(), std::filesystem::path(c.expected) / "preferences.sqlite");
  }
}

TEST(DataFolder, TheDataDirFlagPutsEveryFileThere) {
  const DataFolder folder = DataFolder::Resolve("/somewhere/else");
  EXPECT_EQ(folder.Root(), "/somewhere/else");
  EXPECT_EQ(folder.PreferencesFile(), "/somewhere/else/preferences.sqlite");
  EXPECT_EQ(folder.PathOf("Log.txt"), "/somewhere/else/Log.txt");
  // An empty flag falls back to the default folder. Only the last path element is checked below,
  // since the rest depends on the machine.
  EXPECT_EQ(DataFolder::Resolve({}).Root(), DataFolder::Default().Root());
  EXPECT_EQ(DataFolder::Default().Root().filename(), "lone-soldier");
}

TEST(DataFolder, CreateMakesTheFolderOrNamesItInAnError) {
  TempFolder temp;
  EXPECT_TRUE(DataFolder(temp / "a" / "b").Create());
  EXPECT_TRUE(std::filesystem::is_directory(temp / "a" / "b"));
  // A plain file cannot be a parent folder, so creating "sub" under it must fail.
  std::ofstream(temp / "file") << "x";
  LogCapture log;
  EXPECT_FALSE(DataFolder(temp / "file" / "sub").Create());
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors().front().find((temp / "file" / "sub").string()), std::string::npos);
}

}  // namespace
}  // namespace eng
