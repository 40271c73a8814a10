#pragma once

namespace qJ {

// The menu tutorial as the screens ask it, each time a screen has opened, whether it has just
// shown a step for it (the play scene's screens ask the in-level tutorial, IPlayingTutorial). The
// tutorial installs it as a world service; in a world without it no screen has a tutorial step.
class IScreenTutorials {
 public:
  virtual ~IScreenTutorials() = default;
  // The menu tutorial's answer for the screen now current.
  virtual bool TriggerMainUITutor() = 0;
  // Hides the menu tutorial's overlay (the menu scene's screens are being prepared).
  virtual void HideMenuTutor() = 0;
  // The menu tutorial is showing a step: the back key is dead meanwhile.
  virtual bool IsMenuTutoring() const = 0;
};

}  // namespace qJ
