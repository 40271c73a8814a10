#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/ui/IUIState.h"

namespace eng {
class World;
}

namespace qJ {

// How the play scene's screen manager makes each of its screens: the screens live in the
// modules above the level (the screen framework, the menus' dialogs), which register a maker
// per key at start-up; a later registration of a key replaces the earlier one, so a screen's
// own class takes the place of a plain one.
class PlayScreenFactories {
 public:
  // Makes the screen of the key with its top-bar flag.
  using Factory = std::function<std::shared_ptr<IUIState>(const std::string& key, bool hasTopBar)>;

  // The world's table, made on first use.
  static PlayScreenFactories& Of(eng::World& world);

  void Set(const std::string& key, Factory factory) { factories_[key] = std::move(factory); }
  // The screen of the key; none when no module registered one.
  std::shared_ptr<IUIState> Make(const std::string& key, bool hasTopBar) const;

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace qJ
