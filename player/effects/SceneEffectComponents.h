#pragma once

namespace eng {
class ComponentRegistry;
}

namespace qJ {

// The small visual components that scenes and templates carry: particle sizing, flags, sky,
// tree cards, camera-facing objects, speed limits and the browsing camera.
void RegisterSceneEffectComponents(eng::ComponentRegistry& registry);

}  // namespace qJ
