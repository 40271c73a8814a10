/*
 * Makes the sounds, WAV bytes and services that the audio tests share, moves their time forward
 * and measures what they render. A test usually gives a generated tone to a service, steps it with
 * Advance or renders it, then checks its state or the level from Rms. WAV files are built from the
 * inside out: Put writes the numbers, Chunk wraps a body and Riff joins the chunks. WarningCapture
 * hooks into the global log for as long as it lives.
 */
#include "tests/audio/AudioTestSupport.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/audio/OpenAlAudioService.h"
#include "engine/audio/RecordingAudioService.h"

namespace eng::test {
namespace {

// OpenAL reads its driver choice once, at its first use: set it before any test runs, so the
// suite never needs a sound card even when run outside ctest.
[[maybe_unused]] const bool kNullDriver = [] { return setenv("ALSOFT_DRIVERS", "null", 0) == 0; }();

// Writes the low byte first, as WAV needs, and drops whatever does not fit: 22050 in four bytes
// becomes 22 56 00 00 in hex.
void Put(std::vector<std::byte>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(std::byte((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::shared_ptr<const AudioClip> MakeTone(std::string_view name, float seconds, float hertz, float amplitude,
                                          int sampleRate) {
  std::vector<int16_t> samples(std::size_t(seconds * float(sampleRate)));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double phase = 2.0 * std::numbers::pi * hertz * double(i) / sampleRate;
    // Amplitude must stay within 0 to 1, since a larger one would not fit 16 bits. At 0.5 the peak
    // is 16384.
    samples[i] = int16_t(std::lround(32767.0 * amplitude * std::sin(phase)));
  }
  return AudioClip::FromSamples(name, 1, sampleRate, std::move(samples));
}

float Rms(const std::vector<float>& stereo, int channel, std::size_t skipFrames) {
  double sum = 0.0;
  std::size_t count = 0;
  // The bound needs both samples of a frame, so an empty buffer or a trailing odd sample is never
  // read past.
  for (std::size_t frame = skipFrames; frame * 2 + 1 < stereo.size(); ++frame) {
    for (int c = 0; c < 2; ++c) {
      if (channel >= 0 && c != channel) continue;
      const double v = stereo[frame * 2 + std::size_t(c)];
      sum += v * v;
      ++count;
    }
  }
  // Skipping every frame also gives 0, which a test cannot tell from real silence.
  return count ? float(std::sqrt(sum / double(count))) : 0.0f;
}

// Nothing is checked, so a test can write a header that contradicts itself. Mono 16-bit derives an
// alignment of 2 and, at 22050 Hz, 44100 bytes a second; an explicit blockAlign changes both
// fields.
std::vector<std::byte> WavBuilder::FormatChunk() const {
  const int align = blockAlign >= 0 ? blockAlign : channels * bits / 8;
  std::vector<std::byte> body;
  Put(body, formatTag, 2);
  Put(body, channels, 2);
  Put(body, sampleRate, 4);
  Put(body, sampleRate * uint32_t(align), 4);
  Put(body, uint32_t(align), 2);
  Put(body, bits, 2);
  return Chunk("fmt ", body);
}

std::vector<std::byte> WavBuilder::Chunk(std::string_view tag, const std::vector<std::byte>& body) {
  std::vector<std::byte> out;
  for (char c : tag) out.push_back(std::byte(c));
  Put(out, uint32_t(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  // Chunks are padded to an even length, but the size field leaves the pad out: a 3-byte body
  // records 3 and takes 12 bytes in all.
  if (body.size() % 2) out.push_back(std::byte{0});
  return out;
}

std::vector<std::byte> WavBuilder::Riff(const std::vector<std::vector<std::byte>>& chunks) {
  std::vector<std::byte> body;
  for (char c : std::string_view("WAVE")) body.push_back(std::byte(c));
  for (const auto& chunk : chunks) body.insert(body.end(), chunk.begin(), chunk.end());
  std::vector<std::byte> out;
  for (char c : std::string_view("RIFF")) out.push_back(std::byte(c));
  // The size counts "WAVE" and the chunks but not the 8 bytes before them.
  Put(out, uint32_t(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

std::vector<std::byte> WavBuilder::Build() const { return Riff({FormatChunk(), Chunk("data", data)}); }

std::vector<std::byte> Bytes(std::initializer_list<int> values) {
  std::vector<std::byte> out;
  for (int v : values) out.push_back(std::byte(v & 0xFF));
  return out;
}

std::unique_ptr<AudioService> MakeService(AudioOutput output) {
  if (output == AudioOutput::Recording) return std::make_unique<RecordingAudioService>();
  if (output == AudioOutput::Loopback) return OpenAlAudioService::OpenLoopback();
  return OpenAlAudioService::OpenDevice();
}

void Advance(AudioService& audio, float seconds, float step) {
  // Whole steps, then the remainder, so the total is exact.
  const int steps = int(seconds / step);
  for (int i = 0; i < steps; ++i) audio.Update(step);
  // For 0.07 s at 1/60 this is four steps and about 0.0033 s. Rounding can leave the rest at zero
  // or just below, and then no update is sent.
  const float rest = seconds - float(steps) * step;
  if (rest > 0.0f) audio.Update(rest);
}

WarningCapture::WarningCapture() : previousLevel_(Log::StderrLevel()) {
  Log::SetStderrLevel(LogLevel::Error);
  // The callback holds this object's address, which is why the class cannot be copied and the
  // destructor must remove it.
  callback_ = Log::AddCallback([this](LogLevel level, const std::string& message) {
    if (level == LogLevel::Warning) warnings.push_back(message);
  });
}

WarningCapture::~WarningCapture() {
  Log::RemoveCallback(callback_);
  Log::SetStderrLevel(previousLevel_);
}

}  // namespace eng::test
