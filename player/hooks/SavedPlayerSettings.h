#pragma once
#include "player/hooks/IPlayerSettings.h"

namespace Database {
class GXController;
}

namespace qJ {

// The player's settings as the run's saved model holds them: the look slider and the joystick
// switch of the saved settings, the joystick's rest place of the saved HUD layout, the
// controller's base sensitivity and the settings handler's look multiplier (the slider through
// the tuning curve while no handler exists in the scene).
class SavedPlayerSettings : public IPlayerSettings {
 public:
  explicit SavedPlayerSettings(Database::GXController& controller);

  // Makes this the world's settings; the controller must outlive the world's services.
  static void Install(eng::World& world, Database::GXController& controller);

  float Sensitive() const override;
  float SentiveFactor() const override;
  float DefaultSensitive() const override;
  bool ToggleStaticJoystick() const override;
  eng::Vector2 JoyStickPosition() const override;
  int TutorUseHealthKitCount() const override;
  void SetTutorUseHealthKitCount(int value) override;

 private:
  Database::GXController& controller_;
};

}  // namespace qJ
