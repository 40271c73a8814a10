#pragma once
#include <string_view>

#include "framework/ui/IPlayingTutorial.h"

namespace qJ {

// An in-level tutorial for tests of the player's parts: it hears every signal and never shows a
// step. Doubles derive from it and override what their test watches.
struct QuietPlayingTutorial : IPlayingTutorial {
  void Signal(std::string_view) override {}
  bool TriggerTutor() override { return false; }
  void Hide() override {}
  bool IsTutoring() const override { return false; }
};

}  // namespace qJ
