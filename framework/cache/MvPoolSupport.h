#pragma once
#include <string>

#include "engine/core/Component.h"

namespace qJ {

// On every pooled object: it returns the object to its pool once it has been out for its
// duration in game seconds. It counts only while the object is out.
class MvPoolSupport : public eng::Component {
 public:
  float duration = 2.0f;     // game seconds until the object goes back
  std::string templatePath;  // the pool it goes back to
  float t = 0.0f;            // game seconds since it was handed out
  bool isFree = false;       // parked in its pool, not handed out since

  template <class S>
  static void Describe(S& s) {
    s.Field("duration", &MvPoolSupport::duration);
    s.Field("templatePath", &MvPoolSupport::templatePath);
  }

  void Reset() {
    isFree = false;
    t = 0.0f;
  }

 protected:
  void OnFirstFrame() override { t = 0.0f; }
  void OnFrame() override;
};

}  // namespace qJ
