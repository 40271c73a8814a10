/*
 * Stores a built navmesh tile as two files, a JSON header and a zlib-compressed data file, and
 * turns them back into a NavMesh. Save goes through Write; Load finds and reads both files, then
 * hands them to Read. Read checks the header against the current build settings and collider
 * geometry before it unpacks the tile, so a stale bake is turned down with a message. The first
 * fault ends the work and goes into the caller's error string.
 */
#include "engine/nav/NavBakeFile.h"

#include <zlib.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"

namespace eng {
namespace {

// The settings that shape the mesh, by their names in the header.
struct FloatSetting {
  const char* name;
  float NavBuildSettings::*member;
};
// Write and SettingsMatch both walk this table, so a setting added here is saved and checked
// together, and bakes without it are refused. Raise the size with each entry; too large a size
// leaves a null name at the end. detailSampleMaxError and vertsPerPoly are handled outside the
// table.
constexpr std::array<FloatSetting, 11> kFloatSettings{{
    {"agentHeight", &NavBuildSettings::agentHeight},
    {"agentRadius", &NavBuildSettings::agentRadius},
    {"agentMaxClimb", &NavBuildSettings::agentMaxClimb},
    {"agentMaxSlope", &NavBuildSettings::agentMaxSlope},
    {"cellSize", &NavBuildSettings::cellSize},
    {"cellHeight", &NavBuildSettings::cellHeight},
    {"regionMinSize", &NavBuildSettings::regionMinSize},
    {"regionMergeSize", &NavBuildSettings::regionMergeSize},
    {"edgeMaxLength", &NavBuildSettings::edgeMaxLength},
    {"edgeMaxError", &NavBuildSettings::edgeMaxError},
    {"detailSampleDistance", &NavBuildSettings::detailSampleDistance},
}};
// The header's keys.
constexpr const char* kKeyFormat = "format";
constexpr const char* kKeySettings = "settings";
constexpr const char* kKeyGeometry = "geometry";
// Written for information; ReadHeader compares only the geometry's CRC.
constexpr const char* kKeyTriangles = "triangles";
constexpr const char* kKeyTile = "tile";
constexpr const char* kKeyBytes = "bytes";
constexpr const char* kKeyCrc = "crc32";
constexpr const char* kDetailSampleMaxError = "detailSampleMaxError";
constexpr const char* kVertsPerPoly = "vertsPerPoly";

// Passing an earlier result as crc continues the checksum, so several buffers count as one. The
// default 0 is zlib's own initial value, and an empty buffer returns crc unchanged.
std::uint32_t Crc(const void* bytes, std::size_t size, std::uint32_t crc = 0) {
  const auto* p = static_cast<const Bytef*>(bytes);
  while (size > 0) {  // zlib takes at most a uInt at a time
    // The limit of 1u << 30 fits a 32-bit uInt: 2.5 GiB goes through as 1, 1 and 0.5 GiB.
    const uInt chunk = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
    crc = static_cast<std::uint32_t>(crc32(crc, p, chunk));
    p += chunk;
    size -= chunk;
  }
  return crc;
}

std::string Hex(std::uint32_t value) {
  std::array<char, 9> text{};
  std::to_chars(text.data(), text.data() + 8, value, 16);
  std::string s(text.data());
  // Pads to the fixed width FromHex asks for: 0x1a2b becomes 00001a2b. A 32-bit value has at most
  // eight digits, so the subtraction cannot wrap.
  return std::string(8 - s.size(), '0') + s;
}

std::optional<std::uint32_t> FromHex(const std::string& text) {
  std::uint32_t value = 0;
  if (text.size() != 8) return std::nullopt;
  // from_chars stops at the first character that is no digit, so end must be checked too: 1a2b00zz
  // parses six digits and is then refused.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The float as its shortest text reads back ("1.8", not 1.7999999523162842).
JsonBuilder Number(float value) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  // Parsing the short text as a double keeps the JSON short; SettingsMatch narrows the value to
  // float again.
  return JsonBuilder::Number(std::strtod(std::string(text.data(), end).c_str(), nullptr));
}

// Reads the header's fields, each fault named by the file and the field.
class HeaderReader {
 public:
  HeaderReader(const std::string& file, std::string& error) : file_(file), error_(error) {}

  bool Fail(const std::string& field, const std::string& why) {
    error_ = file_ + ": " + field + " " + why;
    return false;
  }
  // Looks up key, while field is the full path used in messages, such as tile.bytes. The member
  // pointer is the kind test the value must pass, and kind is its wording. An explicit JSON null
  // counts as missing.
  std::optional<JsonValue> Member(const JsonValue& parent, const std::string& field,
                                  const std::string& key, bool (JsonValue::*is)() const,
                                  const char* kind) {
    const JsonValue v = parent[key];
    if (v.IsNull()) {
      Fail(field, "is missing");
      return std::nullopt;
    }
    if (!(v.*is)()) {
      Fail(field, std::string("is ") + v.KindName() + ", not " + kind);
      return std::nullopt;
    }
    return v;
  }
  std::optional<std::uint32_t> Crc32(const JsonValue& parent, const std::string& parentField) {
    const std::string field = parentField + "." + kKeyCrc;
    auto v = Member(parent, field, kKeyCrc, &JsonValue::IsString, "a string");
    if (!v) return std::nullopt;
    auto crc = FromHex(v->AsString());
    if (!crc) Fail(field, "is not eight hexadecimal digits");
    return crc;
  }

 private:
  const std::string& file_;
  std::string& error_;
};

bool SettingsMatch(HeaderReader& r, const JsonValue& settings, const NavBuildSettings& expected) {
  // One setting: present, of its kind, and what the game builds with now.
  const auto matches = [&](const char* name, bool (JsonValue::*is)() const, const char* kind,
                           double now) {
    const std::string field = std::string(kKeySettings) + "." + name;
    const auto v = r.Member(settings, field, name, is, kind);
    if (!v) return false;
    // The header's 1.8 is the double 1.8, but the game's float widens to 1.7999999523. Narrowing
    // the header value to float first makes both equal; without it a fresh bake would look stale.
    const double baked = is == &JsonValue::IsIntegral ? static_cast<double>(v->AsInt())
                                                      : static_cast<float>(v->AsDouble());
    if (baked == now) return true;
    return r.Fail(field, "is " + std::to_string(baked) + ", the game builds with " +
                             std::to_string(now) + " (the bake is stale)");
  };
  for (const FloatSetting& s : kFloatSettings)
    if (!matches(s.name, &JsonValue::IsNumber, "a number", expected.*s.member)) return false;
  return matches(kDetailSampleMaxError, &JsonValue::IsNumber, "a number",
                 expected.detailSampleMaxError) &&
         matches(kVertsPerPoly, &JsonValue::IsIntegral, "an integer", expected.vertsPerPoly);
}

// What the header says of the tile, once everything else in it fits.
struct TileFacts {
  std::size_t bytes = 0;
  std::uint32_t crc = 0;
};

std::optional<TileFacts> ReadHeader(HeaderReader& r, std::string_view header,
                                    const NavBakeFile::Expected& expected) {
  std::string parseError;
  const std::optional<JsonValue> root = JsonValue::Parse(header, &parseError);
  if (!root) {
    r.Fail("the header", "is not JSON: " + parseError);
    return std::nullopt;
  }
  if (!root->IsObject()) {
    r.Fail("the header", "is not an object");
    return std::nullopt;
  }
  auto format = r.Member(*root, kKeyFormat, kKeyFormat, &JsonValue::IsIntegral, "an integer");
  if (!format) return std::nullopt;
  // Older and newer formats are both refused, and before the other fields are read, since those
  // are understood only in this format.
  if (format->AsInt() != NavBakeFile::kFormat) {
    r.Fail(kKeyFormat, "is " + std::to_string(format->AsInt()) + ", this game reads " +
                           std::to_string(NavBakeFile::kFormat));
    return std::nullopt;
  }
  auto settings = r.Member(*root, kKeySettings, kKeySettings, &JsonValue::IsObject, "an object");
  if (!settings || !SettingsMatch(r, *settings, expected.settings)) return std::nullopt;
  auto geometry = r.Member(*root, kKeyGeometry, kKeyGeometry, &JsonValue::IsObject, "an object");
  if (!geometry) return std::nullopt;
  const auto geometryCrc = r.Crc32(*geometry, kKeyGeometry);
  if (!geometryCrc) return std::nullopt;
  // Matching settings are not enough: a moved collider changes the geometry while every setting
  // stays the same.
  if (*geometryCrc != expected.geometryCrc) {
    r.Fail(std::string(kKeyGeometry) + "." + kKeyCrc,
           "is " + Hex(*geometryCrc) + ", the map's colliders give " + Hex(expected.geometryCrc) +
               " (the bake is stale)");
    return std::nullopt;
  }
  auto tile = r.Member(*root, kKeyTile, kKeyTile, &JsonValue::IsObject, "an object");
  if (!tile) return std::nullopt;
  const std::string bytesField = std::string(kKeyTile) + "." + kKeyBytes;
  auto bytes = r.Member(*tile, bytesField, kKeyBytes, &JsonValue::IsIntegral, "an integer");
  if (!bytes) return std::nullopt;
  // The sign is tested before the cast, which would turn -1 into a huge number. The upper bound
  // also limits the buffer that Read allocates from this value.
  if (bytes->AsInt() <= 0 ||
      static_cast<std::uint64_t>(bytes->AsInt()) > NavBakeFile::kMaxTileBytes) {
    r.Fail(bytesField, "is " + std::to_string(bytes->AsInt()) + ", not within 1 to " +
                           std::to_string(NavBakeFile::kMaxTileBytes));
    return std::nullopt;
  }
  const auto tileCrc = r.Crc32(*tile, kKeyTile);
  if (!tileCrc) return std::nullopt;
  return TileFacts{static_cast<std::size_t>(bytes->AsInt()), *tileCrc};
}

}  // namespace

// Runs over the raw vertex floats and then the indices, as one checksum. Order counts as well as
// shape, so the same triangles listed differently normally give another value.
std::uint32_t NavBakeFile::GeometryCrc(const NavGeometry& geometry) {
  const auto& v = geometry.Vertices();
  const auto& i = geometry.Indices();
  return Crc(i.data(), i.size() * sizeof(int), Crc(v.data(), v.size() * sizeof(float)));
}

// Fills header even when compression fails; empty data is the sign of failure, and the caller has
// to test for it.
void NavBakeFile::Write(const NavMesh& mesh, const NavGeometry& geometry, std::string& header,
                        std::vector<std::byte>& data) {
  const std::vector<std::byte> tile = mesh.TileData();
  JsonBuilder settings = JsonBuilder::Object();
  for (const FloatSetting& s : kFloatSettings)
    settings.Set(s.name, Number(mesh.Settings().*s.member));
  settings.Set(kDetailSampleMaxError, Number(mesh.Settings().detailSampleMaxError));
  settings.Set(kVertsPerPoly, JsonBuilder::Int(mesh.Settings().vertsPerPoly));
  JsonBuilder json = JsonBuilder::Object();
  json.Set(kKeyFormat, JsonBuilder::Int(kFormat));
  json.Set(kKeySettings, std::move(settings));
  json.Set(kKeyGeometry,
           std::move(JsonBuilder::Object()
                         .Set(kKeyTriangles,
                              JsonBuilder::Int(static_cast<std::int64_t>(geometry.TriangleCount())))
                         .Set(kKeyCrc, JsonBuilder::String(Hex(GeometryCrc(geometry))))));
  // Size and CRC describe the uncompressed tile: Read allocates by the size and checks the CRC
  // after unpacking.
  json.Set(kKeyTile,
           std::move(JsonBuilder::Object()
                         .Set(kKeyBytes, JsonBuilder::Int(static_cast<std::int64_t>(tile.size())))
                         .Set(kKeyCrc, JsonBuilder::String(Hex(Crc(tile.data(), tile.size()))))));
  header = json.Dump(2) + "\n";
  // The worst-case compressed size, so compress2 has room enough. It then sets packed to the real
  // length, and data is cut to that.
  uLongf packed = compressBound(static_cast<uLong>(tile.size()));
  data.resize(packed);
  const int status = compress2(reinterpret_cast<Bytef*>(data.data()), &packed,
                               reinterpret_cast<const Bytef*>(tile.data()),
                               static_cast<uLong>(tile.size()), Z_BEST_COMPRESSION);
  data.resize(status == Z_OK ? packed : 0);
}

bool NavBakeFile::Save(const std::filesystem::path& stem, const NavMesh& mesh,
                       const NavGeometry& geometry, std::string& error) {
  std::string header;
  std::vector<std::byte> data;
  Write(mesh, geometry, header, data);
  if (data.empty()) {
    error = "the tile could not be compressed";
    return false;
  }
  const auto save = [&](const std::string& extension, const char* bytes, std::size_t size) {
    // The extension is appended rather than replaced, so a stem with a dot, such as level.1, keeps
    // its full name.
    const std::filesystem::path file = stem.string() + extension;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes, static_cast<std::streamsize>(size));
    // A failed open or write leaves the stream in a failed state, so this one test covers both and
    // the final flush of buffered bytes.
    if (out.flush()) return true;
    error = file.string() + ": cannot be written";
    return false;
  };
  return save(kHeaderExtension, header.data(), header.size()) &&
         save(kDataExtension, reinterpret_cast<const char*>(data.data()), data.size());
}

std::shared_ptr<NavMesh> NavBakeFile::Read(std::string_view header, std::span<const std::byte> data,
                                           const std::string& file, const Expected& expected,
                                           std::string& error) {
  HeaderReader r(file, error);
  const std::optional<TileFacts> facts = ReadHeader(r, header, expected);
  if (!facts) return nullptr;
  const std::string dataFile = file.substr(0, file.rfind(kHeaderExtension)) + kDataExtension;
  std::vector<std::byte> unpacked(facts->bytes);
  uLongf size = static_cast<uLongf>(unpacked.size());
  // size goes in as the room available and comes back as the bytes written. If tile.bytes is 100,
  // a stream of 120 fails in uncompress, while one of 80 can return Z_OK and is caught by the last
  // comparison. The first test keeps the length within a 32-bit uLong.
  if (data.size() > UINT32_MAX ||
      uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &size,
                 reinterpret_cast<const Bytef*>(data.data()),
                 static_cast<uLong>(data.size())) != Z_OK ||
      size != unpacked.size()) {
    error = dataFile + ": is not a zlib stream of tile.bytes (" + std::to_string(unpacked.size()) +
            ") bytes";
    return nullptr;
  }
  // An intact stream from another bake can have the right size; the CRC shows that it does not
  // belong to this header.
  if (Crc(unpacked.data(), unpacked.size()) != facts->crc) {
    error = dataFile + ": its tile does not match tile.crc32 (the file is damaged)";
    return nullptr;
  }
  std::string tileError;
  // The expected settings serve here because SettingsMatch has found the header's equal to them.
  std::shared_ptr<NavMesh> mesh =
      NavMesh::FromTile(unpacked.data(), unpacked.size(), expected.settings, tileError);
  if (!mesh) error = dataFile + ": " + tileError;
  return mesh;
}

std::shared_ptr<NavMesh> NavBakeFile::Load(Resources& resources, std::string_view path,
                                           const Expected& expected, std::string& error) {
  const auto headerFile = resources.Resolve(path, {kHeaderExtension});
  const auto dataFile = resources.Resolve(path, {kDataExtension});
  const std::string name = std::string(path) + kHeaderExtension;
  // Names the data file if only that is missing, otherwise the header.
  if (!headerFile || !dataFile) {
    error = std::string(path) + (headerFile ? kDataExtension : kHeaderExtension) + ": is missing";
    return nullptr;
  }
  std::vector<std::byte> header, data;
  if (!Resources::ReadFile(*headerFile, header) || !Resources::ReadFile(*dataFile, data)) {
    error = name + ": cannot be read";
    return nullptr;
  }
  return Read(std::string_view(reinterpret_cast<const char*>(header.data()), header.size()), data,
              name, expected, error);
}

}  // namespace eng
