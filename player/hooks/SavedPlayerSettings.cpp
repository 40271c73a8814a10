/*
 * Serves the player's settings from the controller and its saved model, keeping no values of its
 * own, so each read reflects their current state. The one write goes to the same model. Accessors
 * that go through the model need it to be set on the controller first.
 */
#include "player/hooks/SavedPlayerSettings.h"

#include <memory>

#include "data/sound/SettingManager.h"
#include "engine/core/World.h"
#include "platform/controller/GXController.h"

namespace qJ {

SavedPlayerSettings::SavedPlayerSettings(Database::GXController& controller) : controller_(controller) {}

void SavedPlayerSettings::Install(eng::World& world, Database::GXController& controller) {
  world.SetService<IPlayerSettings>(std::make_shared<SavedPlayerSettings>(controller));
}

float SavedPlayerSettings::Sensitive() const { return controller_.model->Setting().Sensitive(); }

float SavedPlayerSettings::SentiveFactor() const {
  // An existing handler's multiplier wins; only without one is the factor worked out from the
  // saved slider.
  if (const Database::SettingManager* handler = Database::SettingManager::Existing()) return handler->sentiveFactor;
  return Database::SettingManager::SensitiveFactor(Sensitive());
}

float SavedPlayerSettings::DefaultSensitive() const { return controller_.defaultSensitive; }

bool SavedPlayerSettings::ToggleStaticJoystick() const { return controller_.model->Setting().ToggleStaticJoystick(); }

eng::Vector2 SavedPlayerSettings::JoyStickPosition() const { return controller_.model->GxHudPosition().JoyStick(); }

int SavedPlayerSettings::TutorUseHealthKitCount() const { return controller_.model->OneShot().TutorUseHealthKitCount(); }

void SavedPlayerSettings::SetTutorUseHealthKitCount(int value) {
  controller_.model->OneShot().SetTutorUseHealthKitCount(value);
}

}  // namespace qJ
