#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/UIDrawItem.h"

namespace eng {

class UICamera;
class World;

// Walks the UI and lists what to draw, flat and in order: one layer per active UI camera (low
// depth first), each with its root's widgets by panel depth, then widget depth, then tree order
// (the hit-test order, read backwards). Hidden, disabled and faded-out widgets are left out.
class UIDrawList {
 public:
  struct Layer {
    Handle<UICamera> camera;
    float depth = 0.0f;
    std::vector<UIDrawItem> items;
  };

  static std::vector<Layer> Build(World& world);
  // The items of one camera's root.
  static std::vector<UIDrawItem> Build(const UICamera& camera);
};

}  // namespace eng
