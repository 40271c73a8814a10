#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioService.h"

namespace eng {

// The audio service on OpenAL Soft, mixing either to the sound device or, with no device, into
// memory (its loopback mixer, advanced by Update). The library stays behind the pimpl.
class OpenAlAudioService final : public AudioService {
 public:
  // The default sound device; nothing (and `error` set) when none opens.
  static std::unique_ptr<OpenAlAudioService> OpenDevice(std::string* error = nullptr);
  // A mixer with no device: Update mixes its delta's worth of sound, Render hands it out.
  static std::unique_ptr<OpenAlAudioService> OpenLoopback(std::string* error = nullptr,
                                                          int mixRate = kDefaultMixRate);
  ~OpenAlAudioService() override;

  static constexpr int kDefaultMixRate = 44100;  // frames per second of the loopback mixer
  static constexpr int kMaxOneShots = 128;       // sounding one-shots over all sources

  // --- Loopback only
  // Mixes the next `frames` frames: interleaved left/right samples in -1..1 (empty on a device).
  std::vector<float> Render(int frames);
  int MixRate() const;

  // --- AudioService
  AudioOutput Output() const override;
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
  Vector3 ListenerPosition() const override;
  Quaternion ListenerRotation() const override;
  void Update(float deltaSeconds) override;

 private:
  struct Impl;
  explicit OpenAlAudioService(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
