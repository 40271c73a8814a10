#pragma once

namespace mv {

// The constants of a scene switch: the scene passed through and the loading bar's shares.
struct CfgSceneSwicher {
  static constexpr const char* Transit = "Transit";  // the empty scene between two scenes
  static constexpr float f1 = 24.0f / 155.0f;        // loading "Transit"
  static constexpr float f2 = 2.0f / 155.0f;         // unloading unreferenced assets
  static constexpr float f3 = 91.0f / 155.0f;        // loading the target scene
  static constexpr float f4 = 1.0f - f1 - f2 - f3;   // the target's loading steps (38/155)
};

}  // namespace mv
