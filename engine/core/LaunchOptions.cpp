/*
 * Turns the command-line words into a LaunchOptions in one pass from left to right. An option that
 * needs a value takes the next word and moves the index past it, so the loop never sees that word
 * as an option. The first fault ends the parse with a message and no options at all. When an
 * option is repeated, the last one wins.
 */
#include "engine/core/LaunchOptions.h"

#include <charconv>

namespace eng {

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string* error) {
  LaunchOptions o;
  auto fail = [&](const std::string& message) -> std::optional<LaunchOptions> {
    if (error) *error = message;
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Fails without moving the index when no word follows or the word is empty, so an empty string
    // can't pass for a setting that was left out.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      out = args[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad option later in the line still fails.
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      std::string n;
      long frames = 0;
      if (!value(n)) return fail("--frames needs a number");
      const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), frames);
      // The whole word must be used up: "12x" stops at the x and is refused, as is a number too
      // large for a long. "-5" parses but fails the sign check, while 0 is accepted.
      if (ec != std::errc() || end != n.data() + n.size() || frames < 0) return fail("--frames needs a whole number >= 0, not '" + n + "'");
      o.frames = frames;
    } else if (a == "--content") {
      if (!value(o.contentDir)) return fail("--content needs a folder");
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return fail("--data-dir needs a folder");
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return fail("--screenshot needs a file name");
    } else if (a == "--level") {
      if (!value(o.level)) return fail("--level needs a level (\"test\" or a level id)");
    } else {
      return fail("unknown option '" + a + "' (see --help)");
    }
  }
  return o;
}

const char* LaunchOptions::Usage() {
  return "usage: game [options]\n"
         "  --headless         run without a window and print what the game does\n"
         "  --frames N         stop after N frames (default: run until closed or interrupted)\n"
         "  --content DIR      the game's content folder (default: the one of this build)\n"
         "  --data-dir DIR     where saved state and every other written file go\n"
         "                     (default: $XDG_DATA_HOME or ~/.local/share, folder lone-soldier)\n"
         "  --screenshot FILE  write the last frame as a PNG (drawn offscreen without a display)\n"
         "  --level LEVEL      enter a level from the menus at once: \"test\" (the first level)\n"
         "                     or a level id (for the energy it costs, as from the level list)\n"
         "  --help             this text\n";
}

}  // namespace eng
