/*
 * Places items by slot number and recycles them between the two ends of the list. The first layout
 * builds itemList_ in slot order and hands out the data rows, so dataCount has to be set before
 * it; after that, FirstToLast and LastToFirst keep the list in slot order. The component disables
 * itself after its frame's work, and SetRepositionNow enables it again for one more layout.
 */
#include "menu/LoopUIGrid.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIGeometry.h"

namespace mv::ui {

void LoopUIGrid::Init() {
  mInitDone = true;
  mPanel = eng::UIGeometry::PanelOf(Owner());
}

void LoopUIGrid::OnFirstFrame() {
  if (!mInitDone) Init();
  const bool smooth = animateSmoothly;
  animateSmoothly = false;
  DoReposition();
  animateSmoothly = smooth;
  SetEnabled(false);
}

void LoopUIGrid::OnFrame() {
  if (mReposition) Reposition();
  SetEnabled(false);
}

void LoopUIGrid::SetRepositionNow(bool now) {
  if (!now) return;
  mReposition = true;
  SetEnabled(true);
}

void LoopUIGrid::Reposition() {
  if (!mInitDone && Owner().ActiveInHierarchy()) {
    mReposition = true;
    return;
  }
  DoReposition();
}

void LoopUIGrid::InitList() {
  if (listed_) return;
  listed_ = true;
  std::vector<MvDragScrollView*> items;
  for (eng::SceneObject* child : Owner().Children()) {
    auto* item = child->GetComponent<MvDragScrollView>();
    if (item && (!hideInactive || child->ActiveInHierarchy())) items.push_back(item);
  }
  std::stable_sort(
      items.begin(), items.end(),
      [](const MvDragScrollView* a, const MvDragScrollView* b) { return SortByNo(*a, *b) < 0; });
  for (std::size_t i = 0; i < items.size(); ++i) {
    // More items than rows is allowed: with dataCount 3, five items get the rows 0, 1, 2, 0, 1.
    items[i]->dataIdx = Wrap(static_cast<int>(i));
    itemList_.emplace_back(items[i]);
  }
}

void LoopUIGrid::DoReposition() {
  if (!mInitDone) Init();
  mReposition = false;
  InitList();
  for (const auto& item : itemList_) {
    if (!item || (hideInactive && !item->Owner().ActiveInHierarchy())) continue;
    RepositionOne(*item, true);
  }
  if (keepWithinPanel && mPanel) mPanel->ConstrainTargetToBounds(Owner());
  if (onReposition) onReposition();
}

eng::Vector3 LoopUIGrid::RepositionOne(MvDragScrollView& item, bool isChangePos) const {
  eng::SceneObject& o = item.Owner();
  // The position depends on seq alone, which is not wrapped and may go below 0 at the front. With
  // cells of 200, horizontal slot 3 sits at x = 600 and vertical slot 2 at y = -400, as columns
  // run downward.
  const float slot = static_cast<float>(item.seq);
  const eng::Vector3 at = arrangement == Arrangement::Horizontal
                              ? eng::Vector3{cellWidth * slot, 0.0f, o.LocalPosition().z}
                              : eng::Vector3{0.0f, -cellHeight * slot, o.LocalPosition().z};
  if (isChangePos) o.SetLocalPosition(at);
  return at;
}

eng::SceneObject* LoopUIGrid::FirstToLast() {
  if (itemList_.size() < 2) return nullptr;
  eng::Handle<MvDragScrollView> moved = itemList_.front();
  itemList_.pop_front();
  const MvDragScrollView* last = itemList_.back().Get();
  if (!moved || !last) return nullptr;
  // With five rows and the last item at slot 4, row 4, the moved item gets slot 5 and row 0.
  moved->seq = last->seq + 1;
  moved->dataIdx = Wrap(last->dataIdx + 1);
  itemList_.push_back(moved);
  RepositionOne(*moved, true);
  return &moved->Owner();
}

eng::SceneObject* LoopUIGrid::LastToFirst() {
  if (itemList_.size() < 2) return nullptr;
  eng::Handle<MvDragScrollView> moved = itemList_.back();
  itemList_.pop_back();
  const MvDragScrollView* first = itemList_.front().Get();
  if (!moved || !first) return nullptr;
  moved->seq = first->seq - 1;
  // From row 0 this asks for -1, which Wrap turns into the last row.
  moved->dataIdx = Wrap(first->dataIdx - 1);
  itemList_.push_front(moved);
  RepositionOne(*moved, true);
  return &moved->Owner();
}

// A 0 is ambiguous: it is a real slot number and also the answer for an empty list.
int LoopUIGrid::FirstNo() const {
  return itemList_.empty() || !itemList_.front() ? 0 : itemList_.front()->seq;
}

int LoopUIGrid::LastNo() const {
  return itemList_.empty() || !itemList_.back() ? 0 : itemList_.back()->seq;
}

}  // namespace mv::ui
