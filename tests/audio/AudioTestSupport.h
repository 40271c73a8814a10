#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"

namespace eng::test {

constexpr int kClipRate = 22050;

// A mono sine clip of `seconds` at `hertz`, peak `amplitude` (0..1).
std::shared_ptr<const AudioClip> MakeTone(std::string_view name, float seconds, float hertz = 440.0f,
                                          float amplitude = 0.5f, int sampleRate = kClipRate);

// Root-mean-square of one channel (0 left, 1 right) or both (-1) of interleaved stereo,
// skipping the first `skipFrames` frames.
float Rms(const std::vector<float>& stereo, int channel = -1, std::size_t skipFrames = 0);

// Builds WAV files field by field, so tests can break exactly one thing.
struct WavBuilder {
  uint16_t formatTag = 1;
  uint16_t channels = 1;
  uint32_t sampleRate = 22050;
  uint16_t bits = 16;
  int blockAlign = -1;  // -1: derived from channels and bits
  std::vector<std::byte> data;

  std::vector<std::byte> FormatChunk() const;
  // "RIFF" header and the given chunks, in order.
  static std::vector<std::byte> Riff(const std::vector<std::vector<std::byte>>& chunks);
  static std::vector<std::byte> Chunk(std::string_view tag, const std::vector<std::byte>& body);
  // Header, "fmt " and "data".
  std::vector<std::byte> Build() const;
};

std::vector<std::byte> Bytes(std::initializer_list<int> values);

// A fresh service of the given kind; the loopback mixer runs at 44100 Hz.
std::unique_ptr<AudioService> MakeService(AudioOutput output);

// Calls Update in frame-sized steps until `seconds` have passed.
void Advance(AudioService& audio, float seconds, float step = 1.0f / 60.0f);

// Collects warnings while alive and keeps them off stderr.
class WarningCapture {
 public:
  WarningCapture();
  ~WarningCapture();
  WarningCapture(const WarningCapture&) = delete;
  WarningCapture& operator=(const WarningCapture&) = delete;

  std::vector<std::string> warnings;

 private:
  int callback_ = 0;
  LogLevel previousLevel_ = LogLevel::Info;
};

}  // namespace eng::test
