#pragma once
#include <functional>
#include <string>

namespace qJ {
class IUIState;
}

namespace mv::ui {

// How a dialog of the menu scene moves on: the menu scene's screen manager that registers the
// dialog gives it its own moves (forward to a key, back to the screen below).
struct MenuDialogMoves {
  std::function<bool(const std::string& key)> next;
  std::function<void()> last;
  std::function<std::string()> currentKey;                     // the key of the current screen
  std::function<qJ::IUIState*(const std::string& key)> state;  // a registered screen, or none
};

}  // namespace mv::ui
