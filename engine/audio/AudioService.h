#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSourceHandle.h"
#include "engine/audio/AudioSourceSettings.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

// Where a service's sound goes.
enum class AudioOutput {
  Device,     // the machine's sound output
  Loopback,   // mixed into memory by Update (no device, no audio thread)
  Recording,  // not mixed at all: exact state and a log of plays (tests, headless runs)
};

// The engine's sound service: sources on handles, each with one clip that Play starts and any
// number of fire-and-forget one-shots layered over it. All calls on the main thread.
//
// Playback rules every implementation keeps:
// - Play starts the clip from the beginning (restarting it when it already plays); with no clip
//   it does nothing. Resume continues a paused source; Stop rewinds to 0 and ends the one-shots.
// - A clip that is not looping stops at its end; PlaybackTime then reads the clip's length until
//   the next Play, Stop or SetClip. A looping clip's time wraps.
// - Playback time advances at pitch x real time, so a clip lasts Length() / pitch seconds.
// - A one-shot takes the source's settings (volume x its own scale, pitch, position) while it
//   sounds; IsPlaying is true while the clip or any of its one-shots sounds.
// - Setting a new clip stops the clip (not the one-shots); setting the same clip changes nothing.
// - Operations on a dead handle do nothing (mutations log a warning); queries return defaults.
class AudioService {
 public:
  virtual ~AudioService() = default;

  // The best service for `preferred`: Device falls back to Loopback, Loopback to Recording,
  // each step with a warning. Never fails.
  static std::unique_ptr<AudioService> Create(AudioOutput preferred = AudioOutput::Device);
  virtual AudioOutput Output() const = 0;

  // --- Sources
  virtual AudioSourceHandle CreateSource() = 0;
  // Stops everything the source plays; its handle is dead afterwards.
  virtual void DestroySource(AudioSourceHandle source) = 0;
  virtual bool IsAlive(AudioSourceHandle source) const = 0;

  // --- Clip and playback
  virtual void SetClip(AudioSourceHandle source, std::shared_ptr<const AudioClip> clip) = 0;
  virtual std::shared_ptr<const AudioClip> Clip(AudioSourceHandle source) const = 0;
  virtual void Play(AudioSourceHandle source) = 0;
  // Plays `clip` once over whatever the source plays, at the source's volume x `volumeScale`.
  virtual void PlayOneShot(AudioSourceHandle source, std::shared_ptr<const AudioClip> clip,
                           float volumeScale = 1.0f) = 0;
  virtual void Stop(AudioSourceHandle source) = 0;
  virtual void Pause(AudioSourceHandle source) = 0;
  virtual void Resume(AudioSourceHandle source) = 0;
  virtual bool IsPlaying(AudioSourceHandle source) const = 0;
  virtual bool IsPaused(AudioSourceHandle source) const = 0;
  // Seconds into the clip (not the one-shots).
  virtual float PlaybackTime(AudioSourceHandle source) const = 0;
  // Moves the play head of a playing or paused clip; clamped to the clip.
  virtual void SetPlaybackTime(AudioSourceHandle source, float seconds) = 0;

  // --- Settings (each setter is Settings, change one field, SetSettings)
  virtual AudioSourceSettings Settings(AudioSourceHandle source) const = 0;
  // Takes effect at once, also on the source's sounding one-shots. Values are sanitised.
  virtual void SetSettings(AudioSourceHandle source, const AudioSourceSettings& settings) = 0;
  void SetVolume(AudioSourceHandle source, float volume);
  void SetPitch(AudioSourceHandle source, float pitch);
  void SetLoop(AudioSourceHandle source, bool loop);
  void SetSpatial(AudioSourceHandle source, bool spatial);
  void SetPosition(AudioSourceHandle source, const Vector3& position);
  void SetDistances(AudioSourceHandle source, float minDistance, float maxDistance);
  void SetRolloff(AudioSourceHandle source, AudioRolloff rolloff);

  // --- Listener (the ears: usually the main camera)
  virtual void SetListener(const Vector3& position, const Quaternion& rotation) = 0;
  virtual Vector3 ListenerPosition() const = 0;
  virtual Quaternion ListenerRotation() const = 0;

  // --- Frame
  // Once a frame with the real (unscaled) seconds since the last call.
  virtual void Update(float deltaSeconds) = 0;

  // The gain the listener hears from the source's clip: volume, times the distance roll-off
  // when spatial. 0 for a dead handle.
  float AudibleGain(AudioSourceHandle source) const;

 private:
  template <class Edit>
  void EditSettings(AudioSourceHandle source, Edit edit);
};

}  // namespace eng
