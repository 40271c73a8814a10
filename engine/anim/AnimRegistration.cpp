/*
 * Hands the Animation component type and the clip resource kind to the engine's registries.
 */
#include "engine/anim/AnimRegistration.h"

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"

namespace eng {

void RegisterAnimComponents(ComponentRegistry& registry) { registry.Register<Animation>(); }

void RegisterClipKind(Resources& resources) { AnimationClip::RegisterKind(resources); }

}  // namespace eng
