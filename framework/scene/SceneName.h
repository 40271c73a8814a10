#pragma once

namespace mv {

// The scenes a switch can enter.
struct SceneName {
  static constexpr const char* Main = "Main";     // the menus
  static constexpr const char* Play = "Loading";  // the play scene
};

}  // namespace mv
