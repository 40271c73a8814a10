/*
 * Chooses a sound service at start-up and supplies the parts shared by all implementations. The
 * single-field setters go through the virtual Settings and SetSettings, and AudibleGain is worked
 * out from the same settings and the listener's position, so an implementation only has to provide
 * those basics.
 */
#include "engine/audio/AudioService.h"

#include "engine/audio/OpenAlAudioService.h"
#include "engine/audio/RecordingAudioService.h"
#include "engine/core/Log.h"

namespace eng {

std::unique_ptr<AudioService> AudioService::Create(AudioOutput preferred) {
  std::string error;
  if (preferred == AudioOutput::Device) {
    if (auto device = OpenAlAudioService::OpenDevice(&error)) return device;
    Log::Warning("audio: no sound device (", error, "); mixing into memory instead");
  }
  // A failed device request arrives here too, so Device tries both mixers while Loopback starts at
  // this one. Only a direct request for Recording skips both and gets the last service without a
  // warning.
  if (preferred != AudioOutput::Recording) {
    if (auto loopback = OpenAlAudioService::OpenLoopback(&error)) return loopback;
    Log::Warning("audio: no loopback mixer (", error, "); sound is recorded, not played");
  }
  return std::make_unique<RecordingAudioService>();
}

template <class Edit>
void AudioService::EditSettings(AudioSourceHandle source, Edit edit) {
  // Works on a copy of all settings and writes the whole set back, so fields that `edit` leaves
  // alone keep the values the service reports.
  AudioSourceSettings settings = Settings(source);
  edit(settings);
  SetSettings(source, settings);
}

void AudioService::SetVolume(AudioSourceHandle source, float volume) {
  EditSettings(source, [&](AudioSourceSettings& s) { s.volume = volume; });
}
void AudioService::SetPitch(AudioSourceHandle source, float pitch) {
  EditSettings(source, [&](AudioSourceSettings& s) { s.pitch = pitch; });
}
void AudioService::SetLoop(AudioSourceHandle source, bool loop) {
  EditSettings(source, [&](AudioSourceSettings& s) { s.loop = loop; });
}
void AudioService::SetSpatial(AudioSourceHandle source, bool spatial) {
  EditSettings(source, [&](AudioSourceSettings& s) { s.spatial = spatial; });
}
void AudioService::SetPosition(AudioSourceHandle source, const Vector3& position) {
  EditSettings(source, [&](AudioSourceSettings& s) { s.position = position; });
}
void AudioService::SetDistances(AudioSourceHandle source, float minDistance, float maxDistance) {
  // Both distances change in one edit, so the service never receives a new minimum paired with the
  // old maximum.
  EditSettings(source, [&](AudioSourceSettings& s) {
    s.minDistance = minDistance;
    s.maxDistance = maxDistance;
  });
}
void AudioService::SetRolloff(AudioSourceHandle source, AudioRolloff rolloff) {
  EditSettings(source, [&](AudioSourceSettings& s) { s.rolloff = rolloff; });
}

float AudioService::AudibleGain(AudioSourceHandle source) const {
  if (!IsAlive(source)) return 0.0f;
  const AudioSourceSettings s = Settings(source);
  // A source that is not spatial ignores distance. A spatial one with volume 0.5, minimum distance
  // 1 and inverse roll-off, heard from 4 away, gives 0.5 * 1 / 4 = 0.125.
  if (!s.spatial) return s.volume;
  const float distance = Vector3::Distance(s.position, ListenerPosition());
  return s.volume * RolloffGain(s.rolloff, distance, s.minDistance, s.maxDistance);
}

}  // namespace eng
