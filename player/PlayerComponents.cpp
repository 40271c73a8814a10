/*
 * Fills a world's component registry and installs the services that level objects need.
 * RegisterPlayerComponents adds the player's own types, hands health and scene effects to their
 * own registration functions, and also brings in animation and the layer names. InstallPlayerWorld
 * calls it among the engine, framework, data and navigation registrations, all on the same
 * registry, and then installs physics and navigation in the world.
 */
#include "player/PlayerComponents.h"

#include "data/DataComponents.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/nav/NavModule.h"
#include "engine/particles/ParticleRegistration.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RegisterUiComponents.h"
#include "framework/FrameworkComponents.h"
#include "framework/helpers/GameLayers.h"
#include "player/effects/AimCrossEffect.h"
#include "player/effects/BulletWithCam.h"
#include "player/effects/CameraFireShake.h"
#include "player/effects/SceneEffectComponents.h"
#include "player/grenade/GrenadeDetector.h"
#include "player/hands/HandAnimationController.h"
#include "player/health/HealthComponents.h"
#include "player/health/PlayerBloodBarManager.h"
#include "player/health/PlayerHealth.h"
#include "player/input/DragCamera.h"
#include "player/input/FingerMove.h"
#include "player/input/JoyStick.h"
#include "player/input/SmoothMouseLook.h"
#include "player/motor/PlayerMotor.h"
#include "player/motor/PlayerMovementEffect.h"
#include "player/vehicle/PlayerCar.h"
#include "player/vehicle/PlayerVehicleEffect.h"
#include "player/weapon/FireButtonHandler.h"
#include "player/weapon/FireButtonListener.h"
#include "player/weapon/FireController.h"
#include "player/weapon/GunParm.h"
#include "player/weapon/HandsLayer.h"
#include "player/weapon/PlayerDecor.h"
#include "player/zoom/AimZoomModifier.h"
#include "player/zoom/ZScrollBar.h"

namespace qJ {

// InstallPlayerWorld reuses this list, so a player component added here is registered in those
// smaller worlds too.
void RegisterPlayerComponents(eng::ComponentRegistry& registry) {
  registry.Register<PlayerMotor>();
  registry.Register<PlayerMovementEffect>();
  registry.Register<JoyStick>();
  registry.Register<DragCamera>();
  registry.Register<FingerMove>();
  registry.Register<SmoothMouseLook>();
  RegisterHealthComponents(registry);
  registry.Register<PlayerHealth>();
  registry.Register<PlayerBloodBarManager>();
  registry.Register<GrenadeDetector>();
  registry.Register<GunParm>();
  registry.Register<PlayerDecor>();
  registry.Register<FireButtonHandler>();
  registry.Register<FireButtonListener>();
  registry.Register<FireController>();
  registry.Register<HandAnimationController>();
  // Animation is registered here and not in InstallPlayerWorld, which therefore gets it only
  // through this function.
  eng::RegisterAnimComponents(registry);  // the hands under the player carry a clip player
  GameLayers::NameAll();  // the game's layers have their names before any content asks for them
  registry.Register<AimCrossEffect>();
  registry.Register<CameraFireShake>();
  registry.Register<BulletWithCam>();
  registry.Register<ZScrollBar>();
  registry.Register<AimZoomModifier>();
  registry.Register<PlayerVehicleEffect>();
  registry.Register<PlayerCar>();
  RegisterSceneEffectComponents(registry);
}

void InstallPlayerWorld(eng::World& world) {
  // Held by reference, so every registration below goes into the world's own registry and not into
  // a copy.
  eng::ComponentRegistry& registry = world.Registry();
  eng::RegisterPhysicsComponents(registry);
  eng::RegisterParticleComponents(registry);
  eng::RegisterRenderComponents(registry);
  eng::RegisterUiComponents(registry);
  RegisterFrameworkComponents(registry);
  Database::RegisterDataComponents(registry);
  RegisterPlayerComponents(registry);
  eng::RegisterNavComponents(registry);
  // The services come after the registrations, when the registry already holds the physics and
  // navigation components.
  eng::InstallPhysics(world);
  eng::InstallNavigation(world);
}

}  // namespace qJ
