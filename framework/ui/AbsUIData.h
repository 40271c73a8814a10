#pragma once
#include <string>

namespace qJ {

// The base of the records that describe a UI as data: a manager's scenes, a scene's states, a
// state's actions. Only the names are kept; the game lays its screens out in its pages instead.
struct AbsUIData {
  std::string name;

  virtual ~AbsUIData() = default;
};

}  // namespace qJ
