#pragma once
#include <any>
#include <functional>
#include <vector>

namespace qJ {

// What a move between UI states hands to the transitions of both states, unchanged: any values
// (a level's result flag, the item a screen is to show), possibly none.
using UIMessages = std::vector<std::any>;
// A move's callbacks: no arguments, nothing returned; an empty one is skipped.
using UICallback = std::function<void()>;

}  // namespace qJ
