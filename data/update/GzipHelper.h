#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/codec/CodecLimits.h"
#include "engine/codec/CodecResult.h"

namespace Database {

// File and byte coders of the content-update client: gzip, bzip2 and the ".lzma" alone layout
// (5 property bytes, the unpacked length as 8 little-endian bytes, the LZMA stream). Downloaded
// bundles are unpacked in place with UnLZMAFile.
class GzipHelper {
 public:
  static std::vector<std::byte> GzipCompress(const std::vector<std::byte>& bytes);
  // Empty when the input is not a complete gzip stream within the limits.
  static std::vector<std::byte> GzipDecompress(const std::vector<std::byte>& bytes,
                                               const eng::CodecLimits& limits = {});

  // The bool coders report a coding error on standard output and return false; the target is
  // then removed, never left half-written.
  static bool GZipFile(const std::string& sourcefilename, const std::string& zipfilename);
  static bool UnGzipFile(const std::string& zipfilename, const std::string& unzipfilename,
                         const eng::CodecLimits& limits = {});
  static bool BZipFile(const std::string& sourcefilename, const std::string& zipfilename);
  static bool UnBzipFile(const std::string& zipfilename, const std::string& unzipfilename,
                         const eng::CodecLimits& limits = {});

  static eng::CodecResult LZMAFile(const std::string& inFile, const std::string& outFile);
  static eng::CodecResult LZMAFile(const std::string& file);
  static eng::CodecResult UnLZMAFile(const std::string& inFile, const std::string& outFile,
                                     const eng::CodecLimits& limits = {});
  // Unpacks `file` into a temporary file beside it, then renames that over the original in one
  // step; on any error the original stays as it was and the temporary file is removed.
  static eng::CodecResult UnLZMAFile(const std::string& file, const eng::CodecLimits& limits = {});

  // The temporary file beside `file`: each "." of its name becomes "_temp.".
  static std::string TempFileFor(const std::string& file);
};

}  // namespace Database
