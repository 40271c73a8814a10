#pragma once
#include <compare>
#include <vector>

namespace eng {

class SceneObject;
class UIBoxCollider;
class UIWidget;

// Where an object stands in draw order, which is also hit order read backwards: by panel depth,
// then the panel's place in the tree, then widget depth, then the object's place in the tree.
struct UIOrderKey {
  int panelDepth = 0;
  int panelIndex = -1;   // tree index of the panel; -1: no panel above (the root's own layer)
  int widgetDepth = 0;
  int treeIndex = 0;
  auto operator<=>(const UIOrderKey&) const = default;
};

// Collects the widgets and hit areas of one UI tree in that order.
class UIOrdering {
 public:
  struct Entry {
    SceneObject* object = nullptr;
    UIWidget* widget = nullptr;       // enabled widget on the object, if any
    UIBoxCollider* collider = nullptr; // enabled hit area on the object, if any
    UIOrderKey key;
  };

  // Active objects at and below `root` that carry an enabled widget or hit area, bottom first.
  // A hit area without a widget takes the lowest depth of the widgets below it.
  static std::vector<Entry> Collect(SceneObject& root);
};

}  // namespace eng
