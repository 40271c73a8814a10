// WAV files come from content folders and downloaded bundles.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto clip = eng::AudioClip::DecodeWav(std::as_bytes(std::span(data, size)), "fuzz.wav", &error);
  if (!clip) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // refusal must carry a message that begins with the given name.
    if (error.rfind("fuzz.wav: ", 0) != 0) __builtin_trap();
    return 0;
  }
  // The sample array interleaves channels: 100 stereo frames mean 200 samples, which needs an
  // input of at least 200 bytes to pass.
  const bool sane = (clip->channels == 1 || clip->channels == 2) && clip->sampleRate > 0 && clip->Frames() > 0 &&
                    clip->samples.size() == clip->Frames() * std::size_t(clip->channels) &&
                    clip->samples.size() <= size;
  if (!sane) __builtin_trap();
  // What we write we must read back unchanged.
  const auto again = eng::AudioClip::DecodeWav(clip->EncodeWav(), "again.wav", nullptr);
  if (!again || again->samples != clip->samples) __builtin_trap();
  return 0;
}
