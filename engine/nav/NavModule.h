#pragma once

namespace eng {

class ComponentRegistry;
class NavScene;
class World;

// Gives the world its navigation: one NavScene (the navmesh in use and its crowd), stepped once
// a frame at FramePhase::Navigation with the frame's game delta. Agents enabled before the call
// join at once. Calling it again returns the same scene.
NavScene& InstallNavigation(World& world);

// Names the navigation component for templates and scenes: NavAgent.
void RegisterNavComponents(ComponentRegistry& registry);

}  // namespace eng
