#pragma once

namespace eng {
class ComponentRegistry;
class World;
}  // namespace eng

namespace Database {

// Registers the sound service and the settings handlers, so scenes can name them.
void RegisterSoundComponents(eng::ComponentRegistry& registry);

// The components above, and the scene's sound service as the framework's sound player (button
// sounds). Once at start-up, after InstallAudio: a world without audio gets the recording
// service, so the scenes' clips still load.
void InstallSound(eng::World& world);

}  // namespace Database
