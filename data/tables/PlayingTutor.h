#pragma once
#include <string>

#include "data/tables/KeyedTable.h"
#include "data/tables/PlayingTutorBean.h"

namespace Database::PMConfig {

// The in-play tutorial's steps, keyed by Level (several rows per level).
class PlayingTutor : public KeyedTable<PlayingTutorBean, int, &PlayingTutorBean::Level> {
 public:
  static constexpr const char* kFile = "Excel/#PlayingTutor";
  static constexpr const char* kHudPanel = "gameplaypanel";

  explicit PlayingTutor(std::string fileName = kFile) : KeyedTable(std::move(fileName), "Level") {}
  bool KeysRepeat() const override { return true; }

  // The first row of this level with this Order, or none.
  const PlayingTutorBean* GetTutorBean(int levelOrder, int step) const {
    for (const PlayingTutorBean& row : ListBean())
      if (row.Level == levelOrder && row.Order == step) return &row;
    return nullptr;
  }
  // The last HUD row of this level (Order at least 0, Panel "gameplaypanel"), or none: what the
  // HUD shows once the level's tutorial has run out.
  const PlayingTutorBean* GetShowingButton(int levelOrder) const {
    const PlayingTutorBean* last = nullptr;
    for (const PlayingTutorBean& row : ListBean())
      if (row.Level == levelOrder && row.Order >= 0 && row.Panel == kHudPanel) last = &row;
    return last;
  }
};

}  // namespace Database::PMConfig
