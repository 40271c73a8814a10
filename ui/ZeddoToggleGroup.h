#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace mv::ui {

class ZeddoToggle;

// The toggles below it as a radio group: switching one on switches the others off, unless
// several may be on at once. From its first frame the first toggle is chosen.
class ZeddoToggleGroup : public eng::Component {
 public:
  bool isMultipleChoose = false;                  // several toggles may be on
  std::vector<eng::Handle<ZeddoToggle>> toggles;  // below the group, found on its first frame
  eng::Handle<ZeddoToggle> current;               // the toggle chosen last

  template <class S>
  static void Describe(S& s) {
    s.Field("isMultipleChoose", &ZeddoToggleGroup::isMultipleChoose);
  }

  // The toggle (none: only the others) goes on; the others off unless isMultipleChoose.
  void Choose(ZeddoToggle* toggle);
  void UnChoose(ZeddoToggle*) {}

 protected:
  void OnFirstFrame() override;
};

}  // namespace mv::ui
