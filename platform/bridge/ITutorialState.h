#pragma once

namespace qJ {

// Whether a tutorial is running: the menu tutorial in the menus, the in-level tutorial in play.
// The tutorial managers install it as a world service; without one no tutorial runs.
class ITutorialState {
 public:
  virtual ~ITutorialState() = default;
  virtual bool IsTutoring() = 0;
};

}  // namespace qJ
