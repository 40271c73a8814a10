/*
 * Checks the WAV decoder and encoder against files built byte by byte in memory. Accepted layouts
 * must decode to exact 16-bit samples, and each faulty file must be refused with a message that
 * starts with its path and names the problem. Decode gives the in-memory cases one fixed path,
 * which both the clip name and the error prefix are checked against. The last test goes through
 * the encoder and a real file in the temporary directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "tests/audio/AudioTestSupport.h"

namespace eng {
namespace {

using test::Bytes;
using test::WavBuilder;

// The path only labels the bytes and no file is opened. The clip takes its name from it without
// folder or extension, hence "fx_test".
std::shared_ptr<AudioClip> Decode(const std::vector<std::byte>& bytes, std::string* error = nullptr) {
  return AudioClip::DecodeWav(bytes, "Sound/fx_test.wav", error);
}

TEST(AudioClipWav, DecodesEachSupportedLayout) {
  struct Case {
    const char* what;
    uint16_t channels;
    uint16_t bits;
    std::vector<std::byte> data;
    std::vector<int16_t> samples;
  };
  // An 8-bit value v becomes (v - 128) * 256, so 0 gives -32768 and 255 gives 32512, just short of
  // the 16-bit maximum. 16-bit data is little-endian: the bytes 0xFF, 0x7F read as 0x7FFF, which
  // is 32767.
  const Case cases[] = {
      // 8-bit samples are unsigned around 128.
      {"8-bit mono", 1, 8, Bytes({0, 128, 255}), {-32768, 0, 32512}},
      {"8-bit stereo", 2, 8, Bytes({0, 255, 128, 128}), {-32768, 32512, 0, 0}},
      {"16-bit mono", 1, 16, Bytes({0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80}), {1, -1, -32768}},
      {"16-bit stereo", 2, 16, Bytes({0xFF, 0x7F, 0x00, 0x80}), {32767, -32768}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WavBuilder wav;
    wav.channels = c.channels;
    wav.bits = c.bits;
    wav.sampleRate = 11025;
    wav.data = c.data;
    std::string error;
    const auto clip = Decode(wav.Build(), &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name, "fx_test");
    EXPECT_EQ(clip->channels, c.channels);
    EXPECT_EQ(clip->sampleRate, 11025);
    EXPECT_EQ(clip->samples, c.samples);
    // A frame holds one sample per channel, so the four samples of the 8-bit stereo case make two
    // frames.
    EXPECT_EQ(clip->Frames(), c.samples.size() / c.channels);
    EXPECT_FLOAT_EQ(clip->Length(), float(clip->Frames()) / 11025.0f);
  }
}

TEST(AudioClipWav, WalksOtherChunksPaddingAndExtensibleFormat) {
  WavBuilder wav;
  // Five bytes hold two 16-bit samples, 0x0010 and 0x0020; the fifth byte cannot fill a frame and
  // is dropped.
  wav.data = Bytes({0x10, 0x00, 0x20, 0x00, 0x30});  // a stray half frame at the end
  // An odd-sized chunk (padded) before the format, and the data before the format.
  const auto reordered = WavBuilder::Riff(
      {WavBuilder::Chunk("LIST", Bytes({1, 2, 3})), WavBuilder::Chunk("data", wav.data), wav.FormatChunk()});
  std::string error;
  auto clip = Decode(reordered, &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->samples, (std::vector<int16_t>{16, 32}));

  // WAVE_FORMAT_EXTENSIBLE whose sub-format is PCM.
  std::vector<std::byte> fmt = wav.FormatChunk();
  // The chunk starts with a 4-byte id and a 4-byte size, so the format tag sits at bytes 8 and 9,
  // low byte first: 0xFE, 0xFF is the extensible tag 0xFFFE.
  fmt[8] = std::byte{0xFE};
  fmt[9] = std::byte{0xFF};
  // The size must grow with the chunk: 16 bytes of plain format plus the 24 added below make 40.
  fmt[4] = std::byte{40};
  const auto ext =
      Bytes({22, 0, 16, 0, 4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71});
  fmt.insert(fmt.end(), ext.begin(), ext.end());
  clip = Decode(WavBuilder::Riff({fmt, WavBuilder::Chunk("data", wav.data)}), &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->samples.size(), 2u);
}

TEST(AudioClipWav, RejectsWhatItCannotPlayNamingTheFile) {
  const auto valid = [] {
    WavBuilder w;
    w.data = Bytes({1, 0, 2, 0});
    return w;
  };
  // Applies one change to a file that is otherwise valid, so the error a case gets can only come
  // from that change.
  auto with = [&](auto change) {
    WavBuilder w = valid();
    change(w);
    return w.Build();
  };
  std::vector<std::byte> truncated = valid().Build();
  // The sizes in the headers stay as they were, so the file now promises one byte more than it
  // holds.
  truncated.resize(truncated.size() - 1);
  std::vector<std::byte> rifx = valid().Build();
  // Byte 3 is the last letter of "RIFF", so this makes "RIFX", the big-endian form. Byte 8 below
  // is the first letter of "WAVE".
  rifx[3] = std::byte{'X'};
  std::vector<std::byte> notWave = valid().Build();
  notWave[8] = std::byte{'X'};
  struct Case {
    const char* what;
    std::vector<std::byte> bytes;
    const char* message;
  };
  const Case cases[] = {
      {"too short", Bytes({'R', 'I', 'F', 'F'}), "too short"},
      {"not WAVE", notWave, "not a RIFF/WAVE"},
      {"big-endian", rifx, "big-endian"},
      {"float samples", with([](WavBuilder& w) {
         w.formatTag = 3;
         w.bits = 32;
       }),
       "IEEE float"},
      {"mp3", with([](WavBuilder& w) { w.formatTag = 0x55; }), "MPEG layer 3"},
      {"24-bit", with([](WavBuilder& w) { w.bits = 24; }), "24-bit samples"},
      {"surround", with([](WavBuilder& w) { w.channels = 6; }), "6 channels"},
      {"no channels", with([](WavBuilder& w) { w.channels = 0; }), "0 channels"},
      {"zero rate", with([](WavBuilder& w) { w.sampleRate = 0; }), "sample rate 0"},
      {"block align", with([](WavBuilder& w) { w.blockAlign = 3; }), "block align 3"},
      {"no format", WavBuilder::Riff({WavBuilder::Chunk("data", Bytes({0, 0}))}), "no 'fmt '"},
      {"no data", WavBuilder::Riff({valid().FormatChunk()}), "no 'data'"},
      {"empty data", with([](WavBuilder& w) { w.data.clear(); }), "no whole sample frame"},
      {"truncated", truncated, "truncated"},
      {"short format", WavBuilder::Riff({WavBuilder::Chunk("fmt ", Bytes({1, 0, 1, 0}))}), "needs 16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(Decode(c.bytes, &error));
    // rfind from position 0 returns 0 only when the message begins with the path.
    EXPECT_EQ(error.rfind("Sound/fx_test.wav: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_FALSE(Decode(c.bytes, nullptr));  // no error sink is fine too
  }
}

TEST(AudioClipWav, EncodeRoundTripsAndFilesLoad) {
  // The samples include -32768, the lowest 16-bit value, so a slip in sign or range would show
  // after the round trip.
  const auto stereo = AudioClip::FromSamples("pair", 2, 44100, {1, -2, 300, -32768});
  ASSERT_TRUE(stereo);
  const auto back = Decode(stereo->EncodeWav());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->channels, 2);
  EXPECT_EQ(back->sampleRate, 44100);
  EXPECT_EQ(back->samples, stereo->samples);

  std::string error;
  // Three samples cannot be split into whole two-channel frames, so no clip is made and the error
  // names it.
  EXPECT_FALSE(AudioClip::FromSamples("odd", 2, 44100, {1, 2, 3}, &error));
  EXPECT_NE(error.find("odd"), std::string::npos);

  const auto dir = std::filesystem::temp_directory_path() / "audio_clip_test";
  std::filesystem::create_directories(dir);
  // The upper-case extension must still be stripped from the clip's name.
  const auto path = dir / "Tone.WAV";
  {
    const auto bytes = test::MakeTone("tone", 0.01f)->EncodeWav();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is loaded.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  const auto loaded = AudioClip::LoadWav(path, &error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(loaded->name, "Tone");
  EXPECT_FALSE(AudioClip::LoadWav(dir / "missing.wav", &error));
  EXPECT_NE(error.find("missing.wav: cannot open"), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace eng
