/*
 * Ties the scene's sources and listeners to one audio service. InstallAudio creates the system and
 * registers a late-frame callback that runs Step; Step passes on the listener pose, lets the
 * enabled sources push their state, and then advances the service. Both lists hold handles that
 * can go dead, so dead entries are skipped or erased before use.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace eng {

AudioSystem::AudioSystem(std::unique_ptr<AudioService> service) : service_(std::move(service)) {}

AudioListener* AudioSystem::ActiveListener() const {
  // Searched from the back because the newest listener wins; dead handles not yet erased are
  // passed over.
  for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
    if (AudioListener* listener = it->Get()) return listener;
  return nullptr;
}

void AudioSystem::Step(float realDelta) {
  PushListener();
  // Must precede the loop, which dereferences every handle unchecked. Disabled sources stay listed
  // and are merely not pushed.
  std::erase_if(sources_, [](const Handle<AudioSource>& source) { return !source; });
  for (const Handle<AudioSource>& source : sources_)
    if (source->IsActiveAndEnabled()) source->Push();
  service_->Update(realDelta);
}

void AudioSystem::AddSource(AudioSource& source) { sources_.emplace_back(&source); }

void AudioSystem::AddListener(AudioListener& listener) {
  // Removing first keeps a listener from being listed twice and moves a re-added one to the end,
  // where it takes over.
  RemoveListener(listener);
  listeners_.emplace_back(&listener);
  PushListener();
}

void AudioSystem::RemoveListener(AudioListener& listener) {
  const Handle<AudioListener> handle(&listener);
  std::erase_if(listeners_, [&](const Handle<AudioListener>& h) { return h == handle || !h; });
  PushListener();
}

void AudioSystem::PushListener() {
  const AudioListener* listener = ActiveListener();
  if (!listener) return;
  service_->SetListener(listener->Owner().Position(), listener->Owner().Rotation());
}

AudioSystem& InstallAudio(World& world, AudioOutput output) {
  // On a repeated call the output argument is ignored and no second step is registered.
  if (AudioSystem* installed = world.GetService<AudioSystem>()) {
    Log::Warning("audio: InstallAudio called again; keeping the installed system");
    return *installed;
  }
  RegisterAudioClipKind(world.GetResources());
  auto system = std::make_shared<AudioSystem>(AudioService::Create(output));
  world.SetService<AudioSystem>(system);
  // Weak: a system replaced or dropped from the world is not stepped once it is gone.
  std::weak_ptr<AudioSystem> weak = system;
  World* w = &world;
  world.AddSystem(FramePhase::LateFrame, [weak, w] {
    if (const auto audio = weak.lock()) audio->Step(w->GetTime().RealDeltaTime());
  });
  return *system;
}

void RegisterAudioClipKind(Resources& resources) {
  resources.RegisterKind(AudioClip::kKind, {".wav"}, [](const ResourceFile& file) -> std::shared_ptr<Asset> {
    std::string error;
    auto clip = AudioClip::DecodeWav(file.bytes, file.location.string(), &error);
    if (!clip) Log::Error("audio clip ", error);
    // A failed decode is logged and still returned, as null.
    return clip;
  });
}

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Register<AudioSource>();
  registry.Register<AudioListener>();
}

}  // namespace eng
