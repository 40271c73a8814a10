#pragma once
#include <functional>
#include <list>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIPanel.h"
#include "ui/MvDragScrollView.h"

namespace mv::ui {

// Lines up a fixed set of drag-scroll items (its object's direct children) in one row or column
// and lets its owner recycle them: the item at one end moves to the other end with the next slot
// and the next data row, wrapping around the number of rows. A handful of items so shows an
// endless list; nothing is made or destroyed after the list is built.
class LoopUIGrid : public eng::Component {
 public:
  enum class Arrangement { Horizontal, Vertical };
  using ItemList = std::list<eng::Handle<MvDragScrollView>>;

  Arrangement arrangement = Arrangement::Horizontal;
  int maxPerLine = 0;   // kept with the grid; the layout does not read it
  bool sorted = false;  // kept with the grid; the layout does not read it
  float cellWidth = 200.0f;
  float cellHeight = 200.0f;
  bool animateSmoothly = false;
  bool hideInactive = true;  // only items active at the first layout are listed
  bool keepWithinPanel = false;
  std::function<void()> onReposition;  // after every layout
  int dataCount = 0;                   // data rows; set by the owner before the first layout

  template <class S>
  static void Describe(S& s) {
    s.Field("arrangement", &LoopUIGrid::arrangement).Field("maxPerLine", &LoopUIGrid::maxPerLine);
    s.Field("sorted", &LoopUIGrid::sorted).Field("cellWidth", &LoopUIGrid::cellWidth);
    s.Field("cellHeight", &LoopUIGrid::cellHeight)
        .Field("animateSmoothly", &LoopUIGrid::animateSmoothly);
    s.Field("hideInactive", &LoopUIGrid::hideInactive)
        .Field("keepWithinPanel", &LoopUIGrid::keepWithinPanel);
  }

  void Init();
  // True lays the grid out on the next frame; false does nothing.
  void SetRepositionNow(bool now);
  // Lays out at once, except before the first frame of an active grid (then on that frame).
  void Reposition();
  void DoReposition();
  // Lists the items by slot, once; a later call keeps the list.
  void InitList();
  // The item's slot position; moves the item there when `isChangePos`.
  eng::Vector3 RepositionOne(MvDragScrollView& item, bool isChangePos) const;
  // Recycles the first item to the end (or the last to the front) with the next slot and data
  // row; none without a list of at least two items.
  eng::SceneObject* FirstToLast();
  eng::SceneObject* LastToFirst();
  int FirstNo() const;
  int LastNo() const;
  const ItemList& ItemItemList() const { return itemList_; }
  bool Listed() const { return listed_; }
  // a.seq - b.seq: the list's order.
  static int SortByNo(const MvDragScrollView& a, const MvDragScrollView& b) {
    return a.seq - b.seq;
  }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  int Wrap(int index) const {
    return dataCount > 0 ? ((index % dataCount) + dataCount) % dataCount : 0;
  }

  bool mReposition = false;
  bool mInitDone = false;
  bool listed_ = false;
  eng::Handle<eng::UIPanel> mPanel;
  ItemList itemList_;
};

}  // namespace mv::ui
