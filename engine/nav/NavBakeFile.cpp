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
constexpr const char* kDetailSampleMaxError = "detailSampleMaxError";
constexpr const char* kVertsPerPoly = "vertsPerPoly";

std::uint32_t Crc(const void* bytes, std::size_t size, std::uint32_t crc = 0) {
  const auto* p = static_cast<const Bytef*>(bytes);
  while (size > 0) {  // zlib takes at most a uInt at a time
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
  return std::string(8 - s.size(), '0') + s;
}

std::optional<std::uint32_t> FromHex(const std::string& text) {
  std::uint32_t value = 0;
  if (text.size() != 8) return std::nullopt;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The float as its shortest text reads back ("1.8", not 1.7999999523162842).
JsonBuilder Number(float value) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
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
  std::optional<std::uint32_t> Crc32(const JsonValue& parent, const std::string& field) {
    auto v = Member(parent, field, "crc32", &JsonValue::IsString, "a string");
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
  const auto check = [&](const std::string& name, double baked, double now) {
    if (baked == now) return true;
    return r.Fail("settings." + name, "is " + std::to_string(baked) + ", the game builds with " +
                                          std::to_string(now) + " (the bake is stale)");
  };
  for (const FloatSetting& s : kFloatSettings) {
    auto v = r.Member(settings, std::string("settings.") + s.name, s.name, &JsonValue::IsNumber,
                      "a number");
    if (!v || !check(s.name, static_cast<float>(v->AsDouble()), expected.*s.member)) return false;
  }
  auto detail = r.Member(settings, std::string("settings.") + kDetailSampleMaxError,
                         kDetailSampleMaxError, &JsonValue::IsNumber, "a number");
  if (!detail || !check(kDetailSampleMaxError, static_cast<float>(detail->AsDouble()),
                        expected.detailSampleMaxError))
    return false;
  auto verts = r.Member(settings, std::string("settings.") + kVertsPerPoly, kVertsPerPoly,
                        &JsonValue::IsIntegral, "an integer");
  return verts && check(kVertsPerPoly, static_cast<double>(verts->AsInt()), expected.vertsPerPoly);
}

}  // namespace

std::uint32_t NavBakeFile::GeometryCrc(const NavGeometry& geometry) {
  const auto& v = geometry.Vertices();
  const auto& i = geometry.Indices();
  return Crc(i.data(), i.size() * sizeof(int), Crc(v.data(), v.size() * sizeof(float)));
}

void NavBakeFile::Write(const NavMesh& mesh, const NavGeometry& geometry, std::string& header,
                        std::vector<std::byte>& data) {
  const std::vector<std::byte> tile = mesh.TileData();
  JsonBuilder settings = JsonBuilder::Object();
  for (const FloatSetting& s : kFloatSettings)
    settings.Set(s.name, Number(mesh.Settings().*s.member));
  settings.Set(kDetailSampleMaxError, Number(mesh.Settings().detailSampleMaxError));
  settings.Set(kVertsPerPoly, JsonBuilder::Int(mesh.Settings().vertsPerPoly));
  JsonBuilder json = JsonBuilder::Object();
  json.Set("format", JsonBuilder::Int(kFormat));
  json.Set("settings", std::move(settings));
  json.Set("geometry",
           std::move(JsonBuilder::Object()
                         .Set("triangles",
                              JsonBuilder::Int(static_cast<std::int64_t>(geometry.TriangleCount())))
                         .Set("crc32", JsonBuilder::String(Hex(GeometryCrc(geometry))))));
  json.Set("tile",
           std::move(JsonBuilder::Object()
                         .Set("bytes", JsonBuilder::Int(static_cast<std::int64_t>(tile.size())))
                         .Set("crc32", JsonBuilder::String(Hex(Crc(tile.data(), tile.size()))))));
  header = json.Dump(2) + "\n";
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
    const std::filesystem::path file = stem.string() + extension;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes, static_cast<std::streamsize>(size));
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
  std::string parseError;
  const std::optional<JsonValue> root = JsonValue::Parse(header, &parseError);
  if (!root) {
    r.Fail("the header", "is not JSON: " + parseError);
    return nullptr;
  }
  if (!root->IsObject()) {
    r.Fail("the header", "is not an object");
    return nullptr;
  }
  auto format = r.Member(*root, "format", "format", &JsonValue::IsIntegral, "an integer");
  if (!format) return nullptr;
  if (format->AsInt() != kFormat) {
    r.Fail("format", "is " + std::to_string(format->AsInt()) + ", this game reads " +
                         std::to_string(kFormat));
    return nullptr;
  }
  auto settings = r.Member(*root, "settings", "settings", &JsonValue::IsObject, "an object");
  if (!settings || !SettingsMatch(r, *settings, expected.settings)) return nullptr;
  auto geometry = r.Member(*root, "geometry", "geometry", &JsonValue::IsObject, "an object");
  if (!geometry) return nullptr;
  const auto geometryCrc = r.Crc32(*geometry, "geometry.crc32");
  if (!geometryCrc) return nullptr;
  if (*geometryCrc != expected.geometryCrc) {
    r.Fail("geometry.crc32", "is " + Hex(*geometryCrc) + ", the map's colliders give " +
                                 Hex(expected.geometryCrc) + " (the bake is stale)");
    return nullptr;
  }
  auto tile = r.Member(*root, "tile", "tile", &JsonValue::IsObject, "an object");
  if (!tile) return nullptr;
  auto bytes = r.Member(*tile, "tile.bytes", "bytes", &JsonValue::IsIntegral, "an integer");
  if (!bytes) return nullptr;
  if (bytes->AsInt() <= 0 || static_cast<std::uint64_t>(bytes->AsInt()) > kMaxTileBytes) {
    r.Fail("tile.bytes", "is " + std::to_string(bytes->AsInt()) + ", not within 1 to " +
                             std::to_string(kMaxTileBytes));
    return nullptr;
  }
  const auto tileCrc = r.Crc32(*tile, "tile.crc32");
  if (!tileCrc) return nullptr;

  const std::string dataFile = file.substr(0, file.rfind(kHeaderExtension)) + kDataExtension;
  std::vector<std::byte> unpacked(static_cast<std::size_t>(bytes->AsInt()));
  uLongf size = static_cast<uLongf>(unpacked.size());
  if (data.size() > UINT32_MAX ||
      uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &size,
                 reinterpret_cast<const Bytef*>(data.data()),
                 static_cast<uLong>(data.size())) != Z_OK ||
      size != unpacked.size()) {
    error = dataFile + ": is not a zlib stream of tile.bytes (" + std::to_string(unpacked.size()) +
            ") bytes";
    return nullptr;
  }
  if (Crc(unpacked.data(), unpacked.size()) != *tileCrc) {
    error = dataFile + ": its tile does not match tile.crc32 (the file is damaged)";
    return nullptr;
  }
  std::string tileError;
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
