#pragma once
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioPlayEvent.h"
#include "engine/audio/AudioService.h"

namespace eng {

// An audio service that mixes nothing: it keeps every source's exact state, advances playback
// by the Update deltas (so clips end, loop and honour pitch as they would audibly) and logs
// every start of a sound. For headless runs and tests.
class RecordingAudioService final : public AudioService {
 public:
  // --- What was played
  const std::vector<AudioPlayEvent>& Events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  // Seconds of Update since creation; AudioPlayEvent::time reads this clock.
  double Clock() const { return clock_; }
  // One-shots still sounding on the source.
  int OneShotCount(AudioSourceHandle source) const;

  // --- AudioService
  AudioOutput Output() const override { return AudioOutput::Recording; }
  AudioSourceHandle CreateSource() override;
  void DestroySource(AudioSourceHandle source) override;
  bool IsAlive(AudioSourceHandle source) const override;
  void SetClip(AudioSourceHandle source, std::shared_ptr<const AudioClip> clip) override;
  std::shared_ptr<const AudioClip> Clip(AudioSourceHandle source) const override;
  void Play(AudioSourceHandle source) override;
  void PlayOneShot(AudioSourceHandle source, std::shared_ptr<const AudioClip> clip,
                   float volumeScale = 1.0f) override;
  void Stop(AudioSourceHandle source) override;
  void Pause(AudioSourceHandle source) override;
  void Resume(AudioSourceHandle source) override;
  bool IsPlaying(AudioSourceHandle source) const override;
  bool IsPaused(AudioSourceHandle source) const override;
  float PlaybackTime(AudioSourceHandle source) const override;
  void SetPlaybackTime(AudioSourceHandle source, float seconds) override;
  AudioSourceSettings Settings(AudioSourceHandle source) const override;
  void SetSettings(AudioSourceHandle source, const AudioSourceSettings& settings) override;
  void SetListener(const Vector3& position, const Quaternion& rotation) override;
  Vector3 ListenerPosition() const override { return listenerPosition_; }
  Quaternion ListenerRotation() const override { return listenerRotation_; }
  void Update(float deltaSeconds) override;

 private:
  enum class State { Stopped, Playing, Paused };
  struct OneShot {
    std::shared_ptr<const AudioClip> clip;
    float volumeScale = 1.0f;
    float time = 0.0f;  // seconds into the clip
    bool paused = false;
  };
  struct Source {
    AudioSourceSettings settings;
    std::shared_ptr<const AudioClip> clip;
    State state = State::Stopped;
    float time = 0.0f;          // seconds into the clip
    bool warnedNoClip = false;  // Play without a clip is reported once per source
    std::vector<OneShot> oneShots;
  };

  Source* Find(AudioSourceHandle source, std::string_view operation);
  const Source* Find(AudioSourceHandle source) const;
  void Record(AudioSourceHandle handle, const Source& source, const AudioClip& clip, bool oneShot, float volume);
  static void Advance(Source& source, float seconds);

  std::unordered_map<AudioSourceHandle, Source> sources_;  // live sources by handle
  uint32_t lastId_ = 0;                                    // ids are never reused
  std::vector<AudioPlayEvent> events_;                     // the latest starts (up to 4096), oldest first
  double clock_ = 0.0;                                     // seconds of Update
  Vector3 listenerPosition_;
  Quaternion listenerRotation_;
};

}  // namespace eng
