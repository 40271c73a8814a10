#pragma once
#include "engine/core/Component.h"

namespace qJ {

// Destroys its scene object after a duration in game seconds.
class AutoDestroyInTime : public eng::Component {
 public:
  float duration = 10.0f;  // game seconds
  float timeAcc = 0.0f;    // game seconds counted
  bool isFinished = false;

  template <class S>
  static void Describe(S& s) {
    s.Field("duration", &AutoDestroyInTime::duration);
  }

  float Duration() const { return duration; }
  void Duration(float value) { duration = value; }

 protected:
  void OnFirstFrame() override {
    timeAcc = 0.0f;
    isFinished = false;
  }
  void OnFrame() override;
};

}  // namespace qJ
