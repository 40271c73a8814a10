#pragma once
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The engine harness's command line. The game itself takes its settings from its tables and
// saved state; these flags only say how to run it.
struct LaunchOptions {
  bool headless = false;               // no window even when a display exists
  std::optional<long> frames;          // stop after this many frames
  std::string contentDir;              // empty: the content the build was made from
  std::string dataDir;                 // empty: the user's data folder
  std::string screenshot;              // write the last frame here (window build)
  std::string level;                   // a level to enter from the menus at once (the game reads it)
  bool help = false;

  // Parses the arguments after the program name; nothing and a message on a bad flag.
  static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string* error);
  static const char* Usage();
};

}  // namespace eng
