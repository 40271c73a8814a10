// Unpacking downloaded files in place: a good stream replaces the file in one step, anything
// else leaves the original as it was and no temporary file behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/update/GzipHelper.h"
#include "tests/support/TempDir.h"
#include "tests/update/UpdateFixture.h"

namespace update_test {
namespace {

using Database::GzipHelper;
using eng::test::TempDir;

// Counts the direct entries of a folder, which must exist, since the iterator throws otherwise. A
// result of 1 after an unpack means that only the target file is there.
std::size_t FilesIn(const std::filesystem::path& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

TEST(Unpack, InPlaceThroughATemporaryFileBesideIt) {
  TempDir temp;
  // Only the file name is changed, so dots in folder names stay as they are. Within the name
  // "_temp" goes before every dot, which is why "a.b.c" receives it twice.
  EXPECT_EQ(GzipHelper::TempFileFor("/a.v1/b.c/guid.bytes"), "/a.v1/b.c/guid_temp.bytes");
  EXPECT_EQ(GzipHelper::TempFileFor("x/a.b.c"), "x/a_temp.b_temp.c");

  const std::string plain(70000, 'q');
  // The folders carry dots of their own, so a name built from the wrong dot would point to a
  // folder that does not exist.
  const auto file = temp.Write("persist.v2/data.dir/guid.bytes", Packed(plain));
  const eng::CodecResult result = GzipHelper::UnLZMAFile(file.string());
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(TempDir::Read(file), plain);
  EXPECT_EQ(FilesIn(file.parent_path()), 1u) << "the temporary file is gone";

  // Packing in place and unpacking again gives the same bytes back.
  ASSERT_TRUE(GzipHelper::LZMAFile(file.string()));
  // Guards the round trip: if packing had left the file as it was, comparing the final bytes alone
  // would prove little.
  EXPECT_NE(TempDir::Read(file), plain);
  ASSERT_TRUE(GzipHelper::UnLZMAFile(file.string()));
  EXPECT_EQ(TempDir::Read(file), plain);
}

TEST(Unpack, BadStreamsLeaveTheOriginalUntouched) {
  TempDir temp;
  const std::string good = Packed(std::string(50000, 'w') + "end");
  std::string longHeader = good;
  // Five bytes come before the unpacked length, which is stored lowest byte first. Index 10 is
  // thus its sixth byte, worth 2^40, while the low bytes still hold the real length of 50003.
  longHeader[5 + 5] = 1;  // the header now claims about a terabyte
  struct Case {
    const char* what;
    std::string content;
    eng::CodecLimits limits;
  };
  // Empty limits stand for the defaults. Bytes after the end of the stream are refused just like
  // missing ones, and the cap of 1024 is far below the 50003 bytes the good stream unpacks to.
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() - 20), {}},
      {"over-long", good + "more", {}},
      {"header length above the cap", longHeader, {}},
      {"unpacked size above a small cap", good, {.maxOutputBytes = 1024}},
      {"decoder memory above a small cap", good, {.maxDecoderMemory = 1024 * 1024}},
      {"not packed", "plain text", {}},
  };
  for (const Case& k : cases) {
    // Every case writes the same path again, so the count of one below also covers leftovers from
    // earlier cases.
    const auto file = temp.Write("bundles/guid.bytes", k.content);
    const eng::CodecResult result = GzipHelper::UnLZMAFile(file.string(), k.limits);
    EXPECT_FALSE(result) << k.what;
    EXPECT_EQ(TempDir::Read(file), k.content) << k.what;
    EXPECT_EQ(FilesIn(file.parent_path()), 1u) << k.what << ": no temporary file is left";
  }
  // A missing input is reported through the result as well, not by an exception.
  EXPECT_FALSE(GzipHelper::UnLZMAFile((temp / "missing.bytes").string()));
}

TEST(Unpack, GzipAndBzip2Files) {
  TempDir temp;
  const std::string plain = "gzip and bzip2 " + std::string(30000, 'r');
  const auto source = temp.Write("plain.txt", plain);
  // Both formats offer the same signatures, so one loop covers them. Unlike the LZMA calls above,
  // these take separate source and target paths.
  struct Coders {
    const char* name;
    bool (*pack)(const std::string&, const std::string&);
    bool (*unpack)(const std::string&, const std::string&, const eng::CodecLimits&);
  };
  for (const Coders& c : {Coders{"gzip", GzipHelper::GZipFile, GzipHelper::UnGzipFile},
                          Coders{"bzip2", GzipHelper::BZipFile, GzipHelper::UnBzipFile}}) {
    const std::string packed = (temp / (std::string(c.name) + ".pack")).string();
    const std::string back = (temp / (std::string(c.name) + ".back")).string();
    ASSERT_TRUE(c.pack(source.string(), packed)) << c.name;
    ASSERT_TRUE(c.unpack(packed, back, {})) << c.name;
    EXPECT_EQ(TempDir::Read(back), plain) << c.name;

    const std::string bytes = TempDir::Read(packed);
    const auto cut = temp.Write(std::string(c.name) + ".cut", bytes.substr(0, bytes.size() / 2));
    EXPECT_FALSE(c.unpack(cut.string(), back, {})) << c.name << ": truncated";
    // The target still existed from the successful unpack before, so a failed run removes an older
    // file too and does not restore it.
    EXPECT_FALSE(std::filesystem::exists(back)) << c.name << ": a failed target is removed";
    // The text unpacks to 30015 bytes, well above this cap of 100.
    EXPECT_FALSE(c.unpack(packed, back, {.maxOutputBytes = 100})) << c.name << ": over the cap";
  }
  const std::vector<std::byte> bytes(5000, std::byte{7});
  EXPECT_EQ(GzipHelper::GzipDecompress(GzipHelper::GzipCompress(bytes)), bytes);
  // The in-memory form signals failure with an empty result; 5000 bytes of value 7 lack the gzip
  // signature.
  EXPECT_TRUE(GzipHelper::GzipDecompress(bytes).empty());
}

}  // namespace
}  // namespace update_test
