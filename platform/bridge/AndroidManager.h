#pragma once

namespace qJ {

// The platform switch every host call tests.
class AndroidManager {
 public:
  // True exactly when the game runs inside the phone's host app (the installed host says so).
  static bool IS_USE_ANDROID();
};

}  // namespace qJ
