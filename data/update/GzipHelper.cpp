/*
 * Runs the engine's gzip, bzip2 and LZMA coders over files or byte vectors. Every public coder
 * wraps its codec call in a Coder and hands it to one of three helpers: CodeBytes for memory,
 * CodeFile for a source and a separate target, or CodeInPlace, which uses CodeFile and then a
 * rename. The helpers own the opening of streams and the cleanup, so the codecs only see streams.
 * Failures come back as an empty vector, as false with a printed message, or as a CodecResult,
 * depending on the method.
 */
#include "data/update/GzipHelper.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>

#include "engine/codec/Bzip2Codec.h"
#include "engine/codec/GzipCodec.h"
#include "engine/codec/LzmaAloneCodec.h"

namespace Database {
namespace {

using Coder = std::function<eng::CodecResult(std::istream&, std::ostream&)>;

void RemoveQuietly(const std::string& file) {
  // The error is dropped on purpose of the call: this runs during cleanup, where the coding error
  // is the one to report and a throw would hide it.
  std::error_code ec;
  std::filesystem::remove(file, ec);
}

// Codes one file into another (created or replaced); the target is removed when coding fails.
eng::CodecResult CodeFile(const std::string& source, const std::string& target,
                          const Coder& coder) {
  // The source is opened before the target, so a missing source returns without truncating a
  // target that already exists.
  std::ifstream in(source, std::ios::binary);
  if (!in) return eng::CodecResult::Fail("cannot open " + source);
  eng::CodecResult result;
  {
    // The inner block closes the output before the removal below and before CodeInPlace renames
    // it; some platforms refuse either on an open file.
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) return eng::CodecResult::Fail("cannot create " + target);
    result = coder(in, out);
    // Buffered bytes may fail only when they are written out, as on a full disk. Flushing first
    // lets the stream state show that, and the check keeps an earlier coder error instead of
    // replacing it.
    out.flush();
    if (result && !out) result = eng::CodecResult::Fail("cannot write " + target);
  }
  if (!result) RemoveQuietly(target);
  return result;
}

bool Reported(const eng::CodecResult& result) {
  if (!result) std::printf("%s\n", result.error.c_str());
  return result.ok;
}

std::vector<std::byte> CodeBytes(const std::vector<std::byte>& bytes, const Coder& coder) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  std::ostringstream out;
  // Whatever the coder wrote before failing is discarded, so callers never receive partial output.
  if (!coder(in, out)) return {};
  const std::string text = out.str();
  const auto* first = reinterpret_cast<const std::byte*>(text.data());
  return std::vector<std::byte>(first, first + text.size());
}

// Codes `file` through its temporary file, which then replaces it atomically.
eng::CodecResult CodeInPlace(const std::string& file, const Coder& coder) {
  const std::string temp = GzipHelper::TempFileFor(file);
  eng::CodecResult result = CodeFile(file, temp, coder);
  if (!result) return result;
  std::error_code ec;
  // Reached only after CodeFile has closed a complete output, so the original is not replaced by a
  // partial result.
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    RemoveQuietly(temp);
    // Passes on the byte count from the coding step, which did succeed, along with the rename
    // error.
    return eng::CodecResult::Fail("cannot replace " + file + ": " + ec.message(), result.written);
  }
  return result;
}

}  // namespace

std::vector<std::byte> GzipHelper::GzipCompress(const std::vector<std::byte>& bytes) {
  return CodeBytes(
      bytes, [](std::istream& in, std::ostream& out) { return eng::GzipCodec::Encode(in, out); });
}

// A valid stream with an empty payload also gives an empty vector, so emptiness alone does not
// prove a failure.
std::vector<std::byte> GzipHelper::GzipDecompress(const std::vector<std::byte>& bytes,
                                                  const eng::CodecLimits& limits) {
  // Capturing limits by reference is enough here and in the other decoders, because the helper
  // runs the coder before it returns and keeps no copy.
  return CodeBytes(bytes, [&](std::istream& in, std::ostream& out) {
    return eng::GzipCodec::Decode(in, out, limits);
  });
}

bool GzipHelper::GZipFile(const std::string& sourcefilename, const std::string& zipfilename) {
  return Reported(CodeFile(sourcefilename, zipfilename, [](std::istream& in, std::ostream& out) {
    return eng::GzipCodec::Encode(in, out);
  }));
}

bool GzipHelper::UnGzipFile(const std::string& zipfilename, const std::string& unzipfilename,
                            const eng::CodecLimits& limits) {
  return Reported(CodeFile(zipfilename, unzipfilename, [&](std::istream& in, std::ostream& out) {
    return eng::GzipCodec::Decode(in, out, limits);
  }));
}

bool GzipHelper::BZipFile(const std::string& sourcefilename, const std::string& zipfilename) {
  return Reported(CodeFile(sourcefilename, zipfilename, [](std::istream& in, std::ostream& out) {
    return eng::Bzip2Codec::Encode(in, out);
  }));
}

bool GzipHelper::UnBzipFile(const std::string& zipfilename, const std::string& unzipfilename,
                            const eng::CodecLimits& limits) {
  return Reported(CodeFile(zipfilename, unzipfilename, [&](std::istream& in, std::ostream& out) {
    return eng::Bzip2Codec::Decode(in, out, limits);
  }));
}

// Unlike the bool coders, the LZMA methods print nothing; the caller has to look at the returned
// result.
eng::CodecResult GzipHelper::LZMAFile(const std::string& inFile, const std::string& outFile) {
  return CodeFile(inFile, outFile, [](std::istream& in, std::ostream& out) {
    return eng::LzmaAloneCodec::Encode(in, out);
  });
}

// Packs the file over itself under the same name, so a second call would pack the packed data
// again.
eng::CodecResult GzipHelper::LZMAFile(const std::string& file) {
  return CodeInPlace(file, [](std::istream& in, std::ostream& out) {
    return eng::LzmaAloneCodec::Encode(in, out);
  });
}

eng::CodecResult GzipHelper::UnLZMAFile(const std::string& inFile, const std::string& outFile,
                                        const eng::CodecLimits& limits) {
  return CodeFile(inFile, outFile, [&](std::istream& in, std::ostream& out) {
    return eng::LzmaAloneCodec::Decode(in, out, limits);
  });
}

eng::CodecResult GzipHelper::UnLZMAFile(const std::string& file, const eng::CodecLimits& limits) {
  return CodeInPlace(file, [&](std::istream& in, std::ostream& out) {
    return eng::LzmaAloneCodec::Decode(in, out, limits);
  });
}

std::string GzipHelper::TempFileFor(const std::string& file) {
  // Only the file name is rewritten and dots in folder names stay. The result lies in the same
  // folder, which lets the later rename stay within one directory.
  const std::filesystem::path path(file);
  std::string name = path.filename().string();
  // The inserted "_temp." is 6 characters long, so at + 6 resumes just past its own dot; a search
  // from at would find that dot again and never end. "a.b.c" becomes "a_temp.b.c" and then
  // "a_temp.b_temp.c".
  for (std::size_t at = name.find('.'); at != std::string::npos; at = name.find('.', at + 6))
    name.replace(at, 1, "_temp.");
  return (path.parent_path() / name).string();
}

}  // namespace Database
