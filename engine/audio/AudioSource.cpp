/*
 * Keeps a component's sound settings and clip, and mirrors them to one source on the world's audio
 * service. Setters change the component's fields first and then call Push, which sends a full
 * settings record only when it differs from the last one sent. Calls that start sound go through
 * ServiceToStart, which refuses them on a disabled component; the others use Service and quietly
 * do nothing without a source.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace eng {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // The path travels with copies of the object; a clip made in code has none.
  clipPath_ = clip ? clip->Path() : std::string();
  clip_ = std::move(clip);
  // Before the source exists this is skipped; CreateSource passes `clip_` on later.
  if (AudioService* audio = Service()) audio->SetClip(source_, clip_);
}

void AudioSource::Play() {
  if (AudioService* audio = ServiceToStart("Play")) audio->Play(source_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) return;
  if (AudioService* audio = ServiceToStart("PlayOneShot")) audio->PlayOneShot(source_, std::move(clip), volumeScale);
}

void AudioSource::Stop() {
  if (AudioService* audio = Service()) audio->Stop(source_);
}

void AudioSource::Pause() {
  if (AudioService* audio = Service()) audio->Pause(source_);
}

void AudioSource::UnPause() {
  if (AudioService* audio = ServiceToStart("UnPause")) audio->Resume(source_);
}

bool AudioSource::IsPlaying() const {
  const AudioService* audio = Service();
  return audio && audio->IsPlaying(source_);
}

float AudioSource::Time() const {
  const AudioService* audio = Service();
  return audio ? audio->PlaybackTime(source_) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  if (AudioService* audio = Service()) audio->SetPlaybackTime(source_, seconds);
}

void AudioSource::OnCreate() {
  // Described fields can hold a number outside the enum, so it is corrected before CreateSource
  // sends the settings on.
  if (rolloff_ != AudioRolloff::InverseClamped && rolloff_ != AudioRolloff::Linear) {
    Log::Error("AudioSource on '", Owner().Name(), "': rolloff ", int(rolloff_),
               " is neither 0 (inverse) nor 1 (linear); inverse used");
    rolloff_ = AudioRolloff::InverseClamped;
  }
  // A clip already set in code is kept. When loading fails, the source is still created, just
  // without a clip, so one-shots can play.
  if (!clip_ && !clipPath_.empty()) {
    clip_ = GetWorld().GetResources().Load<AudioClip>(clipPath_);
    if (!clip_) Log::Error("AudioSource on '", Owner().Name(), "': no audio clip '", clipPath_, "'");
  }
  CreateSource();
}

void AudioSource::OnEnable() {
  // Does nothing if OnCreate already made the source; otherwise it catches up when audio was added
  // to the world in between.
  CreateSource();
  Push();
  if (playOnAwake_ && clip_) Play();
}

// Stop goes through Service rather than ServiceToStart, so it isn't refused for a component that
// is being disabled.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnRemove() {
  if (AudioService* audio = Service()) audio->DestroySource(source_);
  // With the handle cleared, Service returns null, so later calls on the component can't reach the
  // destroyed source.
  source_ = {};
  pushed_.reset();
}

void AudioSource::SetFinite(float& field, float value, std::string_view name) {
  if (!std::isfinite(value)) {
    Log::Warning("AudioSource on '", Owner().Name(), "': ", name, " must be a finite number; kept ", field);
    return;
  }
  field = value;
  Push();
}

// The handle must be stored before Push, because Service returns null without it. Clearing
// `pushed_` makes that Push send everything, since a new source has received none of these
// settings.
void AudioSource::CreateSource() {
  if (source_) return;
  AudioSystem* system = GetWorld().GetService<AudioSystem>();
  if (!system) return;
  source_ = system->Service().CreateSource();
  system->AddSource(*this);
  system->Service().SetClip(source_, clip_);
  pushed_.reset();
  Push();
}

AudioService* AudioSource::Service() const {
  if (!source_) return nullptr;
  AudioSystem* system = GetWorld().GetService<AudioSystem>();
  return system ? &system->Service() : nullptr;
}

// A disabled source warns on each call, but missing audio is reported once per component, so a
// world run without sound doesn't flood the log.
AudioService* AudioSource::ServiceToStart(std::string_view operation) {
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource on '", Owner().Name(), "': ", operation, " on a disabled source does nothing");
    return nullptr;
  }
  AudioService* audio = Service();
  if (!audio) {
    if (!warnedNoAudio_)
      Log::Warning("AudioSource on '", Owner().Name(), "': ", operation, " in a world without audio (InstallAudio)");
    warnedNoAudio_ = true;
    return nullptr;
  }
  // The position and any settings changed since the last frame go with the start.
  Push();
  return audio;
}

AudioSourceSettings AudioSource::Wanted() const {
  AudioSourceSettings s;
  // Muting sends volume 0 and leaves `volume_` alone, so unmuting brings the old level back.
  s.volume = mute_ ? 0.0f : volume_;
  s.pitch = pitch_;
  s.loop = loop_;
  // The blend acts as a switch, not a mix: 0.4 plays as 2-D and 0.5 as fully positional.
  s.spatial = spatialBlend_ >= 0.5f;
  s.position = Owner().Position();
  s.minDistance = minDistance_;
  s.maxDistance = maxDistance_;
  s.rolloff = rolloff_;
  return s;
}

void AudioSource::Push() {
  AudioService* audio = Service();
  if (!audio) return;
  const AudioSourceSettings wanted = Wanted();
  if (pushed_ && *pushed_ == wanted) return;
  audio->SetSettings(source_, wanted);
  pushed_ = wanted;
}

}  // namespace eng
