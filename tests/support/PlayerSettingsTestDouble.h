#pragma once
#include "player/hooks/IPlayerSettings.h"

namespace qJ::test {

// The tests' player settings: held in memory, starting from the first-run values, set freely.
// The game reads the saved model through SavedPlayerSettings.
class PlayerSettingsTestDouble : public IPlayerSettings {
 public:
  float sensitive = 0.5f;         // slider position, 0 to 1
  float sentiveFactor = 1.0f;     // look multiplier of the phone look
  float defaultSensitive = 0.82f; // base sensitivity of the phone look
  bool staticJoystick = false;
  eng::Vector2 joyStickPosition{0.17f, 0.1958333f};
  int tutorUseHealthKitCount = 0; // red-zone entries

  float Sensitive() const override { return sensitive; }
  float SentiveFactor() const override { return sentiveFactor; }
  float DefaultSensitive() const override { return defaultSensitive; }
  bool ToggleStaticJoystick() const override { return staticJoystick; }
  eng::Vector2 JoyStickPosition() const override { return joyStickPosition; }
  int TutorUseHealthKitCount() const override { return tutorUseHealthKitCount; }
  void SetTutorUseHealthKitCount(int value) override { tutorUseHealthKitCount = value; }
};

}  // namespace qJ::test
