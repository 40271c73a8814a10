#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

namespace eng {

// A sound decoded to 16-bit PCM, shared by every source that plays it. Immutable once made.
// Content clips are assets of kind "audio" ("Sound/fx_btn_normal" loads Sound/fx_btn_normal.wav),
// cached by path; clips made in code have an empty Path().
class AudioClip : public Asset {
 public:
  static constexpr const char* kKind = "audio";

  std::string name;              // the clip's name: file name without folder and ".wav"
  int channels = 1;              // 1 mono or 2 stereo
  int sampleRate = 22050;        // frames per second
  std::vector<int16_t> samples;  // interleaved, channels values per frame

  // Frames (one sample per channel) in the clip.
  std::size_t Frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
  // Length in seconds at pitch 1.
  float Length() const { return sampleRate > 0 ? float(Frames()) / float(sampleRate) : 0.0f; }

  // A clip from raw samples; nothing (and `error` set) when channels or rate are out of range
  // or `samples` is not a whole number of frames.
  static std::shared_ptr<AudioClip> FromSamples(std::string_view name, int channels, int sampleRate,
                                                std::vector<int16_t> samples, std::string* error = nullptr);

  // Reads a RIFF/WAVE file: integer PCM, 8 or 16 bits, mono or stereo. `name` is the file's
  // name (or path): errors quote it, and the clip is named after its stem. Returns nothing and
  // sets `error` (when given) for anything else.
  static std::shared_ptr<AudioClip> DecodeWav(std::span<const std::byte> bytes, std::string_view name,
                                              std::string* error = nullptr);
  static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path, std::string* error = nullptr);

  // The clip as a canonical 16-bit PCM WAV file (44-byte header, then the samples).
  std::vector<std::byte> EncodeWav() const;
};

}  // namespace eng
