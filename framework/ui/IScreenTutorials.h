#pragma once

namespace qJ {

// The two tutorials as the screens ask them, each time a screen has opened, whether they have
// just shown a step for it. The tutorials install it as a world service; without one no screen
// has a tutorial step.
class IScreenTutorials {
 public:
  virtual ~IScreenTutorials() = default;
  // The menu tutorial's answer for the screen now current.
  virtual bool TriggerMainUITutor() { return false; }
  // The in-level tutorial's answer for the screen now current.
  virtual bool TriggerPlayingTutor() { return false; }
  // Hides the in-level tutorial's step (the play scene's screens are being prepared).
  virtual void HidePlayingTutor() {}
  // Hides the menu tutorial's overlay (the menu scene's screens are being prepared).
  virtual void HideMenuTutor() {}
  // The menu tutorial is showing a step: the back key is dead meanwhile.
  virtual bool IsMenuTutoring() const { return false; }
};

}  // namespace qJ
