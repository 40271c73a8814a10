#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRolloff.h"
#include "engine/audio/AudioSourceHandle.h"
#include "engine/audio/AudioSourceSettings.h"
#include "engine/core/Component.h"

namespace eng {

class AudioService;

// A sound emitter on a scene object: one clip that Play starts and one-shots layered over it,
// heard from the object's world position. It holds one source of the world's audio service
// (AudioSystem) from its creation to its removal. A disabled source, or one on an inactive
// object, is silent: disabling stops it, and Play, PlayOneShot and UnPause then do nothing.
//
// Template fields (keys as named): "clip" (content path, "Sound/fx_btn_normal"), "volume",
// "pitch", "loop", "playOnAwake", "spatialBlend", "minDistance", "maxDistance", "rolloff",
// "mute". Setters take effect at once; the position follows the object every frame.
class AudioSource : public Component {
 public:
  template <class S>
  static void Describe(S& s) {
    s.Field("clip", &AudioSource::clipPath_).Field("volume", &AudioSource::volume_);
    s.Field("pitch", &AudioSource::pitch_).Field("loop", &AudioSource::loop_);
    s.Field("playOnAwake", &AudioSource::playOnAwake_).Field("spatialBlend", &AudioSource::spatialBlend_);
    s.Field("minDistance", &AudioSource::minDistance_).Field("maxDistance", &AudioSource::maxDistance_);
    s.Field("rolloff", &AudioSource::rolloff_).Field("mute", &AudioSource::mute_);
  }

  // --- Settings
  // The clip Play starts; setting another one stops the clip playing (not the one-shots).
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AudioClip> clip);
  float Volume() const { return volume_; }
  void SetVolume(float volume) { SetFinite(volume_, volume, "volume"); }
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { SetFinite(pitch_, pitch, "pitch"); }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { Set(loop_, loop); }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  float SpatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend) { SetFinite(spatialBlend_, blend, "spatialBlend"); }
  float MinDistance() const { return minDistance_; }
  void SetMinDistance(float metres) { SetFinite(minDistance_, metres, "minDistance"); }
  float MaxDistance() const { return maxDistance_; }
  void SetMaxDistance(float metres) { SetFinite(maxDistance_, metres, "maxDistance"); }
  AudioRolloff Rolloff() const { return rolloff_; }
  void SetRolloff(AudioRolloff rolloff) { Set(rolloff_, rolloff); }
  bool Mute() const { return mute_; }
  void SetMute(bool mute) { Set(mute_, mute); }

  // --- Playback
  // Starts the clip from the beginning (restarts it when it plays).
  void Play();
  // Plays `clip` once over whatever the source plays, at Volume() x `volumeScale`; nothing for
  // no clip.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
  // Rewinds the clip and ends the one-shots.
  void Stop();
  void Pause();
  void UnPause();
  // The clip or one of its one-shots sounds (a paused clip does not).
  bool IsPlaying() const;
  // Seconds into the clip; SetTime moves the play head of a playing or paused clip.
  float Time() const;
  void SetTime(float seconds);

  // The service's source (none before creation and after removal), for tests and tools.
  AudioSourceHandle ServiceHandle() const { return source_; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRemove() override;

 private:
  friend class AudioSystem;

  template <class T>
  void Set(T& field, T value) {
    field = value;
    Push();
  }
  void SetFinite(float& field, float value, std::string_view name);
  // Makes the service source (at creation, or at enable when audio came later).
  void CreateSource();
  // The service holding this component's source; nullptr before creation or without audio.
  AudioService* Service() const;
  // The service for an operation that starts sound; nullptr (with a warning) when disabled.
  AudioService* ServiceToStart(std::string_view operation);
  AudioSourceSettings Wanted() const;
  // Sends the settings and position when they changed since the last push.
  void Push();

  std::string clipPath_;                              // content path of the clip; empty: none
  float volume_ = 1.0f;                               // 0..1
  float pitch_ = 1.0f;                                // speed factor, 0.01..16
  bool loop_ = false;
  bool playOnAwake_ = true;                           // Play on every enable, when there is a clip
  float spatialBlend_ = 0.0f;                         // 0 2-D, 1 3-D; positional from 0.5
  float minDistance_ = 1.0f;                          // metres; full volume inside
  float maxDistance_ = 500.0f;                        // metres; the roll-off stops here
  AudioRolloff rolloff_ = AudioRolloff::InverseClamped;
  bool mute_ = false;                                 // silent, volume kept

  std::shared_ptr<const AudioClip> clip_;             // loaded from clipPath_ or set in code
  AudioSourceHandle source_;                          // on the world's service
  std::optional<AudioSourceSettings> pushed_;         // what the service has
  bool warnedNoAudio_ = false;                        // a world without audio is reported once
};

}  // namespace eng
