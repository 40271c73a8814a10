/*
 * Turns WAV bytes into 16-bit clips and clips back into WAV bytes. LoadWav reads a whole file and
 * hands it to DecodeWav, which walks the chunks, has ReadFormat check the format and then converts
 * the samples. Each failure goes through Fail, which returns null and gives the caller a message
 * starting with the clip's name. A clip is built only after its checks have passed, so callers
 * never receive a half-filled one.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>

namespace eng {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxSampleRate = 384000;
// The tail of every WAVE_FORMAT_EXTENSIBLE sub-format GUID; its first two bytes are the format tag.
constexpr std::array<uint8_t, 14> kSubFormatTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                    0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

struct FormatName {
  uint16_t tag;
  const char* name;
};
constexpr FormatName kFormatNames[] = {
    {2, "Microsoft ADPCM"}, {3, "IEEE float"},      {6, "A-law"},   {7, "mu-law"},
    {0x11, "IMA ADPCM"},    {0x55, "MPEG layer 3"}, {0x50, "MPEG"}, {0x674F, "Ogg Vorbis"},
};

// Used only to word the error for an encoding that is not read; a tag missing from the table is
// still reported by number.
const char* FormatTagName(uint16_t tag) {
  for (const FormatName& f : kFormatNames) {
    if (f.tag == tag) return f.name;
  }
  return "unknown";
}

// Little-endian reads from a byte span that the caller has bounds-checked.
uint16_t U16(std::span<const std::byte> b, std::size_t at) {
  return uint16_t(uint16_t(b[at]) | uint16_t(b[at + 1]) << 8);
}
uint32_t U32(std::span<const std::byte> b, std::size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
// Compares exactly four bytes, so `tag` must hold at least four characters; "fmt " needs its
// trailing space.
bool IsTag(std::span<const std::byte> b, std::size_t at, std::string_view tag) {
  for (std::size_t i = 0; i < 4; ++i) {
    if (char(b[at + i]) != tag[i]) return false;
  }
  return true;
}
// Makes a chunk tag fit for an error message: unprintable bytes become '?', so damaged data can't
// put control characters into the log.
std::string TagText(std::span<const std::byte> b, std::size_t at) {
  std::string text;
  for (std::size_t i = 0; i < 4; ++i) {
    const char c = char(b[at + i]);
    text += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
  }
  return text;
}

// "Sound/fx_timer.wav" -> "fx_timer".
std::string StemOf(std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  // Needing more than four characters keeps a bare ".wav" as its own name instead of leaving it
  // empty. The extension matches in any case, so "a.WAV" gives "a", while "a.ogg" stays whole.
  if (name.size() > 4) {
    std::string ext(name.substr(name.size() - 4));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".wav") name.remove_suffix(4);
  }
  return std::string(name);
}

struct WavFormat {
  uint16_t tag = 0;
  int channels = 0;
  int sampleRate = 0;
  int blockAlign = 0;
  int bits = 0;
};

// Validates a "fmt " chunk; returns the problem or an empty string.
std::string ReadFormat(std::span<const std::byte> chunk, WavFormat& f) {
  // The size checks come before the reads they cover, since U16 and U32 do no checking: the basic
  // fields end at byte 16, and the extensible part is read up to byte 40.
  if (chunk.size() < 16) return "'fmt ' chunk is " + std::to_string(chunk.size()) + " bytes, needs 16";
  f.tag = U16(chunk, 0);
  f.channels = U16(chunk, 2);
  const uint32_t rate = U32(chunk, 4);
  f.blockAlign = U16(chunk, 12);
  f.bits = U16(chunk, 14);
  if (f.tag == kFormatExtensible) {
    if (chunk.size() < 40)
      return "extensible 'fmt ' chunk is " + std::to_string(chunk.size()) + " bytes, needs 40";
    // The sub-format starts at byte 24: two bytes of tag, then the 14 compared here, ending at 24
    // + 2 + 14 = 40.
    const bool knownGuid = std::equal(kSubFormatTail.begin(), kSubFormatTail.end(), chunk.begin() + 26,
                                      [](uint8_t a, std::byte b) { return a == uint8_t(b); });
    if (!knownGuid) return "extensible format with an unknown sub-format";
    // From here the real tag replaces the extensible marker, so the PCM check below serves both
    // kinds of header.
    f.tag = U16(chunk, 24);
  }
  if (f.tag != kFormatPcm) {
    return "encoding " + std::string(FormatTagName(f.tag)) + " (format tag " + std::to_string(f.tag) +
           ") is not supported; only integer PCM is read";
  }
  if (f.channels != 1 && f.channels != 2) {
    return std::to_string(f.channels) + " channels are not supported; only mono and stereo are read";
  }
  if (f.bits != 8 && f.bits != 16) {
    return std::to_string(f.bits) + "-bit samples are not supported; only 8- and 16-bit PCM are read";
  }
  // The rate is checked while still unsigned; converted to int first, a value above the int range
  // would turn negative and slip under the upper limit.
  if (rate == 0 || rate > uint32_t(kMaxSampleRate)) {
    return "sample rate " + std::to_string(rate) + " is out of range (1 to " + std::to_string(kMaxSampleRate) +
           ")";
  }
  f.sampleRate = int(rate);
  // Stereo at 16 bits must give 2 * 16 / 8 = 4. As channels and bits are already limited, a block
  // align that passes is 1, 2 or 4, never 0, which ConvertSamples relies on when it divides by it.
  if (f.blockAlign != f.channels * f.bits / 8) {
    return "block align " + std::to_string(f.blockAlign) + " does not match " + std::to_string(f.channels) +
           " channel(s) of " + std::to_string(f.bits) + " bits";
  }
  return {};
}

// Needs a format that ReadFormat accepted. Whole frames are counted first, so 10 bytes of 16-bit
// stereo give 10 / 4 = 2 frames, or 4 samples, and the last 2 bytes are left out. An 8-bit sample
// is one byte, so `i` indexes it directly; 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
std::vector<int16_t> ConvertSamples(std::span<const std::byte> data, const WavFormat& f) {
  const std::size_t frames = data.size() / std::size_t(f.blockAlign);
  std::vector<int16_t> out(frames * std::size_t(f.channels));
  for (std::size_t i = 0; i < out.size(); ++i) {
    // 8-bit WAV samples are unsigned around 128; 16-bit ones are signed.
    out[i] = f.bits == 8 ? int16_t((int(data[i]) - 128) * 256) : int16_t(U16(data, i * 2));
  }
  return out;
}

// Returns a null clip so that callers can report and leave in one statement; the message is
// dropped when the caller passed no `error`.
std::shared_ptr<AudioClip> Fail(std::string* error, std::string_view name, const std::string& problem) {
  if (error) *error = std::string(name) + ": " + problem;
  return nullptr;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string_view name, int channels, int sampleRate,
                                                  std::vector<int16_t> samples, std::string* error) {
  if (channels != 1 && channels != 2) return Fail(error, name, "channels must be 1 or 2");
  if (sampleRate <= 0 || sampleRate > kMaxSampleRate) return Fail(error, name, "sample rate out of range");
  // The channel count has been checked by now, so the remainder never divides by 0. An empty
  // vector passes and makes a clip of no frames, whereas DecodeWav requires at least one.
  if (samples.size() % std::size_t(channels) != 0) return Fail(error, name, "samples are not whole frames");
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::string(name);
  clip->channels = channels;
  clip->sampleRate = sampleRate;
  clip->samples = std::move(samples);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::DecodeWav(std::span<const std::byte> bytes, std::string_view name,
                                                std::string* error) {
  // The tags at bytes 0 and 8 are read without further checks, so all 12 header bytes must be
  // there. The size stored at byte 4 is not consulted; the chunk walk is bounded by the real
  // length of `bytes`.
  if (bytes.size() < 12)
    return Fail(error, name, "too short for a WAV header (" + std::to_string(bytes.size()) + " bytes)");
  if (IsTag(bytes, 0, "RIFX")) return Fail(error, name, "big-endian RIFX files are not supported");
  if (!IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE")) return Fail(error, name, "not a RIFF/WAVE file");

  WavFormat format;
  bool haveFormat = false;
  std::span<const std::byte> data;
  bool haveData = false;
  std::size_t at = 12;
  // Needs room for a full chunk header, so up to 7 stray bytes at the end are ignored. The test
  // also ends the walk when the pad byte of an odd last chunk is absent and `at` lands one past
  // the end.
  while (at + 8 <= bytes.size()) {
    const std::string tag = TagText(bytes, at);
    const std::size_t size = U32(bytes, at + 4);
    const std::size_t body = at + 8;
    // Written as a subtraction because `body` is at most the total size here, so it can't wrap,
    // whereas adding a huge claimed size to `body` could where size_t is 32 bits. It applies to
    // skipped chunks too.
    if (size > bytes.size() - body) {
      return Fail(error, name,
                  "chunk '" + tag + "' claims " + std::to_string(size) + " bytes but only " +
                      std::to_string(bytes.size() - body) + " remain (truncated file)");
    }
    const auto chunk = bytes.subspan(body, size);
    // The first chunk of each kind wins; repeats and unknown tags are stepped over. The data is
    // only remembered here and converted after the loop, so it may come before the format.
    if (!haveFormat && IsTag(bytes, at, "fmt ")) {
      if (std::string problem = ReadFormat(chunk, format); !problem.empty()) return Fail(error, name, problem);
      haveFormat = true;
    } else if (!haveData && IsTag(bytes, at, "data")) {
      data = chunk;
      haveData = true;
    }
    // Chunks are padded to an even length.
    at = body + size + (size & 1);
  }
  if (!haveFormat) return Fail(error, name, "no 'fmt ' chunk");
  if (!haveData) return Fail(error, name, "no 'data' chunk");
  if (data.size() < std::size_t(format.blockAlign))
    return Fail(error, name, "'data' chunk holds no whole sample frame");

  auto clip = std::make_shared<AudioClip>();
  clip->name = StemOf(name);
  clip->channels = format.channels;
  clip->sampleRate = format.sampleRate;
  // A trailing partial frame is dropped rather than rejected: some writers pad the data chunk.
  clip->samples = ConvertSamples(data, format);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, path.string(), "cannot open the file");
  // `raw` owns the bytes that DecodeWav views through its span; the samples are copied into the
  // clip before it goes away. An empty file is reported by DecodeWav as too short.
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodeWav(std::as_bytes(std::span(raw)), path.string(), error);
}

// Builds the header byte by byte, low byte first, so the result doesn't depend on the machine's
// byte order. Samples are always written as 16-bit, even when the clip was decoded from 8-bit
// data.
std::vector<std::byte> AudioClip::EncodeWav() const {
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  const uint32_t blockAlign = uint32_t(channels) * 2;
  std::vector<std::byte> out;
  out.reserve(44 + dataBytes);
  auto tag = [&](std::string_view t) {
    for (char c : t) out.push_back(std::byte(c));
  };
  auto u16 = [&](uint32_t v) {
    out.push_back(std::byte(v & 0xFF));
    out.push_back(std::byte((v >> 8) & 0xFF));
  };
  auto u32 = [&](uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  tag("RIFF");
  // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36 header bytes. For 100
  // stereo frames the data takes 400 bytes and this field holds 436.
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(kFormatPcm);
  u16(uint32_t(channels));
  u32(uint32_t(sampleRate));
  u32(uint32_t(sampleRate) * blockAlign);
  u16(blockAlign);
  u16(16);
  tag("data");
  u32(dataBytes);
  // The cast keeps the bit pattern of negative samples: -1 is written as FF FF, which U16 and the
  // cast in ConvertSamples turn back into -1.
  for (int16_t s : samples) u16(uint16_t(s));
  return out;
}

}  // namespace eng
