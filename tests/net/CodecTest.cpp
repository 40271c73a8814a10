// The stream coders: what they pack comes back, and what comes from outside is held to its own
// length, the output limit and the decoder memory limit.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

#include "engine/codec/Bzip2Codec.h"
#include "engine/codec/GzipCodec.h"
#include "engine/codec/LzmaAloneCodec.h"

namespace {

using Coder = std::function<eng::CodecResult(std::istream&, std::ostream&)>;
using Decoder =
    std::function<eng::CodecResult(std::istream&, std::ostream&, const eng::CodecLimits&)>;

struct Container {
  const char* name;
  Coder encode;
  Decoder decode;
};

// The LZMA header test takes entry 0 by index, so lzma must stay first.
const Container kContainers[] = {
    {"lzma", eng::LzmaAloneCodec::Encode, eng::LzmaAloneCodec::Decode},
    {"gzip", eng::GzipCodec::Encode, eng::GzipCodec::Decode},
    {"bzip2", eng::Bzip2Codec::Encode, eng::Bzip2Codec::Decode},
};

// The generator starts from a fixed seed, so the same size gives the same bytes in every run and a
// failure can be repeated.
std::string Sample(std::size_t size) {
  std::string out;
  std::uint32_t x = 12345;
  while (out.size() < size) {
    x = x * 1103515245u + 12345u;
    // Half repetitive text, half noise, so the coders have both to deal with.
    if ((x >> 16) % 2)
      out += "bundle-data ";
    else
      out += static_cast<char>(x >> 24);
  }
  // The last piece may overshoot, as the phrase adds 12 bytes at once: a sample of 5 bytes that
  // starts with it is cut back to "bundl".
  out.resize(size);
  return out;
}

std::string Encode(const Container& c, const std::string& plain) {
  std::istringstream in(plain);
  std::ostringstream out;
  EXPECT_TRUE(c.encode(in, out)) << c.name;
  return out.str();
}

// The output is handed over even when decoding fails; callers that only care about the result pass
// no string.
eng::CodecResult Decode(const Container& c, const std::string& packed, std::string* plain = nullptr,
                        const eng::CodecLimits& limits = {}) {
  std::istringstream in(packed);
  std::ostringstream out;
  eng::CodecResult result = c.decode(in, out, limits);
  if (plain) *plain = out.str();
  return result;
}

TEST(Codec, EveryContainerRoundTrips) {
  for (const Container& c : kContainers) {
    // Size 0 must still pack into a real stream, because DamagedStreamsAreErrors wants an input of
    // no bytes refused.
    for (std::size_t size :
         {std::size_t{0}, std::size_t{1}, std::size_t{5000}, std::size_t{300000}}) {
      const std::string plain = Sample(size);
      std::string back;
      const eng::CodecResult result = Decode(c, Encode(c, plain), &back);
      ASSERT_TRUE(result) << c.name << " size " << size << ": " << result.error;
      EXPECT_EQ(back, plain) << c.name << " size " << size;
      EXPECT_EQ(result.written, size);
    }
  }
}

TEST(Codec, DamagedStreamsAreErrors) {
  const std::string plain = Sample(100000);
  for (const Container& c : kContainers) {
    const std::string packed = Encode(c, plain);
    struct Case {
      const char* what;
      std::string input;
      eng::CodecLimits limits;
    };
    // Each case starts from a stream that decodes well, or from no stream at all. The last one is
    // undamaged: its 100000 bytes of output simply exceed the limit of 1000.
    const Case cases[] = {
        {"truncated to half", packed.substr(0, packed.size() / 2), {}},
        {"last byte missing", packed.substr(0, packed.size() - 1), {}},
        {"bytes after the end", packed + "trailing", {}},
        {"not a stream at all", std::string(200, 'x'), {}},
        {"empty", std::string(), {}},
        {"more output than the limit", packed, {.maxOutputBytes = 1000}},
    };
    for (const Case& k : cases) {
      const eng::CodecResult result = Decode(c, k.input, nullptr, k.limits);
      EXPECT_FALSE(result) << c.name << ": " << k.what;
      EXPECT_FALSE(result.error.empty()) << c.name << ": " << k.what;
    }
  }
}

// The ".lzma" header: 5 property bytes (lc/lp/pb, then the dictionary size) and the length.
std::string WithLength(std::string packed, std::uint64_t length) {
  // Writes the length little-endian into bytes 5 to 12, so the stream must hold at least 13 bytes.
  // For 50100, which is 0xC3B4, byte 5 becomes 0xB4, byte 6 becomes 0xC3 and the rest zero. The
  // string is taken by value, so the caller's stream stays as it was.
  for (int i = 0; i < 8; ++i) packed[5 + i] = static_cast<char>(length >> (8 * i));
  return packed;
}

TEST(Codec, LzmaHeaderCarriesTheRealLengthAndIsNotTrusted) {
  const std::string plain = Sample(50000);
  const std::string packed = Encode(kContainers[0], plain);
  ASSERT_GE(packed.size(), eng::LzmaAloneCodec::kHeaderBytes);
  std::uint64_t length = 0;
  // Reads the length back lowest byte first: 50000 is 0xC350, stored as 0x50, 0xC3 and zeros.
  // Without the cast to unsigned char, a byte such as 0xC3 could be sign-extended and fill the
  // upper bits.
  for (int i = 0; i < 8; ++i)
    length |= std::uint64_t{static_cast<unsigned char>(packed[5 + i])} << (8 * i);
  EXPECT_EQ(length, plain.size());
  // The properties are packed as (pb * 5 + lp) * 9 + lc, here (2 * 5 + 0) * 9 + 3 = 93 = 0x5D.
  EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x5D);  // lc 3, lp 0, pb 2

  std::string dictionaryHuge = packed;
  // Byte 4 is the highest of the four little-endian size bytes, so 0x40 there stands for 0x40 <<
  // 24.
  dictionaryHuge[4] = 0x40;  // 1 GiB dictionary
  struct Case {
    const char* what;
    std::string input;
    const char* errorPart;
  };
  // An empty error part is found in any string, so the two cases with a length off by 100 check
  // only that decoding fails. The others also pin which check refused the stream. The last case
  // keeps 10 of the 13 header bytes.
  const Case cases[] = {
      {"length above the limit", WithLength(packed, 1ull << 40), "above the limit"},
      {"length unknown", WithLength(packed, UINT64_MAX), "no unpacked length"},
      {"length shorter than the stream", WithLength(packed, plain.size() - 100), ""},
      {"length longer than the stream", WithLength(packed, plain.size() + 100), ""},
      {"dictionary over the memory limit", dictionaryHuge, "memory"},
      {"header only", packed.substr(0, 10), "header"},
  };
  for (const Case& k : cases) {
    const eng::CodecResult result = Decode(kContainers[0], k.input);
    EXPECT_FALSE(result) << k.what;
    EXPECT_NE(result.error.find(k.errorPart), std::string::npos) << k.what << ": " << result.error;
  }
}

}  // namespace
