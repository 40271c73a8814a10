#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/core/Handle.h"

namespace eng {

class AudioListener;
class AudioSource;
class ComponentRegistry;
class Resources;
class World;

// The world's sound: one audio service, the scene's sources and listeners on it, and the frame
// step that keeps the service in line with the scene. A world service (World::GetService<
// AudioSystem>()), made by InstallAudio.
//
// Once a frame, in the LateFrame phase (after the components' late-frame hooks, where cameras
// and followers settle, and before Render), the step puts the listener at the active
// listener's object, moves every enabled source to its object's world position, and advances
// the service by the frame's real delta: sound runs on at time scale 0.
//
// One listener hears: the AudioListener enabled last. Disabling it hands the ears back to the
// one enabled before it that is still enabled; with none, the listener stays where it was.
class AudioSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioService> service);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  AudioService& Service() { return *service_; }
  const AudioService& Service() const { return *service_; }
  // The listener that hears, or nullptr.
  AudioListener* ActiveListener() const;

  // --- Frame
  // Listener pose, source positions and settings, then AudioService::Update(realDelta).
  void Step(float realDelta);

  // --- Engine-internal: the components sign in and out
  void AddSource(AudioSource& source);
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);

 private:
  void PushListener();

  std::unique_ptr<AudioService> service_;
  std::vector<Handle<AudioSource>> sources_;      // every source with a service source, creation order
  std::vector<Handle<AudioListener>> listeners_;  // enabled listeners, the last one hears
};

// Gives the world its sound: the "audio" resource kind (.wav clips), an AudioSystem on the
// service AudioService::Create(output) makes (so Device falls back with a warning), and its
// LateFrame step. Call once at start-up, before the first scene; a second call warns and
// returns the installed system.
AudioSystem& InstallAudio(World& world, AudioOutput output);

// The "audio" kind alone: clips by path without the sound system. Decode errors are logged
// naming the file.
void RegisterAudioClipKind(Resources& resources);

// AudioSource and AudioListener, for templates and scenes.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace eng
