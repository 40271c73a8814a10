#pragma once
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include "engine/physics/TriggerEvent.h"

namespace eng::detail {

// Who is inside which trigger, step by step; the differences become enter and exit events.
class TriggerTracker {
 public:
  // After a step: compare the touching trigger pairs with those of the previous step.
  void Collect(btCollisionDispatcher& dispatcher);
  std::vector<TriggerEvent> Take();

 private:
  struct Pair {
    ColliderHandle trigger;
    ColliderHandle other;
    uint64_t triggerValue = 0;
    uint64_t otherValue = 0;
    bool operator<(const Pair& o) const { return trigger != o.trigger ? trigger < o.trigger : other < o.other; }
    bool operator==(const Pair& o) const { return trigger == o.trigger && other == o.other; }
  };
  std::vector<Pair> inside_;  // sorted
  std::vector<TriggerEvent> pending_;
};

}  // namespace eng::detail
