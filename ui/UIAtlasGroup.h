#pragma once
#include "engine/ui/UIAtlas.h"

namespace mv::ui {

// An atlas of the game's own kind, so that layouts can tell the game's atlases from the kit's;
// it behaves exactly as the kit's atlas.
class UIAtlasGroup : public eng::UIAtlas {
 public:
  template <class S>
  static void Describe(S& s) {
    eng::UIAtlas::Describe(s);
  }
};

}  // namespace mv::ui
