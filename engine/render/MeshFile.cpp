/*
 * Turns JSON mesh text into a MeshData and back. Parse reads the flat arrays through ReadNumbers
 * and ReadIndices, groups them into vectors, fills in absent optional fields and lets
 * MeshData::Problem judge the whole. The helpers report only the field at fault; Parse puts the
 * file name in front. The caller's mesh is assigned only after the last check, so a failed Parse
 * leaves it as it was.
 */
#include "engine/render/MeshFile.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// Reads a flat number array, `width` numbers an element; false with `error` set on bad data.
bool ReadNumbers(const Json& root, const char* field, std::size_t width, bool required,
                 std::vector<float>& out, std::string& error) {
  const auto it = root.find(field);
  // An absent optional field succeeds with `out` left empty; Parse later tells it from an empty
  // array with contains().
  if (it == root.end()) {
    if (required) error = Log::Join("field \"", field, "\" is missing");
    return !required;
  }
  if (!it->is_array()) {
    error = Log::Join("field \"", field, "\": expected an array of numbers");
    return false;
  }
  out.reserve(it->size());
  for (std::size_t i = 0; i < it->size(); ++i) {
    const Json& v = (*it)[i];
    if (!v.is_number()) {
      error = Log::Join("field \"", field, "\"[", i, "]: expected a number");
      return false;
    }
    const double value = v.get<double>();
    // The test is negated so that NaN would fail too. A number such as 1e39 fits a double but not
    // a float and is refused before the cast.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
      error = Log::Join("field \"", field, "\"[", i, "]: number out of range");
      return false;
    }
    out.push_back(static_cast<float>(value));
  }
  // Seven numbers at width 3 leave 7 % 3 = 1 over, so the array is refused rather than cut short.
  if (out.size() % width != 0) {
    error = Log::Join("field \"", field, "\": ", out.size(), " numbers is not a multiple of ", width);
    return false;
  }
  return true;
}

bool ReadIndices(const Json& root, std::vector<std::uint32_t>& out, std::string& error) {
  const auto it = root.find("indices");
  if (it == root.end() || !it->is_array()) {
    error = it == root.end() ? "field \"indices\" is missing" : "field \"indices\": expected an array of integers";
    return false;
  }
  out.reserve(it->size());
  for (std::size_t i = 0; i < it->size(); ++i) {
    const Json& v = (*it)[i];
    // get<int> would truncate 2.5 silently, so the number is checked as a double first.
    const double value = v.is_number() ? v.get<double>() : -1.0;
    if (!(value >= 0.0) || value != std::floor(value)) {
      error = Log::Join("field \"indices\"[", i, "]: expected a whole number of 0 or more");
      return false;
    }
    // The largest index taken is 4294967294, one below the 32-bit maximum, so the cast cannot
    // overflow.
    if (value > 4294967294.0) {
      error = Log::Join("field \"indices\"[", i, "]: ", value, " is too large");
      return false;
    }
    out.push_back(static_cast<std::uint32_t>(value));
  }
  return true;
}

}  // namespace

bool MeshFile::Parse(std::string_view bytes, std::string_view fileName, MeshData& out, std::string& error) {
  const auto fail = [&](const std::string& what) {
    error = Log::Join(fileName, ": ", what);
    return false;
  };
  // With exceptions off, a syntax error comes back as a discarded value instead of being thrown.
  const Json root = Json::parse(bytes, nullptr, false);
  if (root.is_discarded()) return fail("not valid JSON");
  if (!root.is_object()) return fail("expected an object with \"positions\" and \"indices\"");

  std::vector<float> positions, normals, uvs;
  std::string what;
  if (!ReadNumbers(root, "positions", 3, true, positions, what) ||
      !ReadNumbers(root, "normals", 3, false, normals, what) || !ReadNumbers(root, "uvs", 2, false, uvs, what)) {
    return fail(what);
  }
  MeshData mesh;
  if (!ReadIndices(root, mesh.indices, what)) return fail(what);
  const std::size_t count = positions.size() / 3;
  for (std::size_t i = 0; i < count; ++i) mesh.positions.push_back({positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]});
  for (std::size_t i = 0; i < normals.size() / 3; ++i) {
    mesh.normals.push_back(Vector3{normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]}.Normalized());
  }
  for (std::size_t i = 0; i < uvs.size() / 2; ++i) mesh.uvs.push_back({uvs[2 * i], uvs[2 * i + 1]});
  // Absent optional fields get their defaults; present ones must match the vertex count.
  if (!root.contains("uvs")) mesh.uvs.assign(count, Vector2{});
  // Needs the positions and indices filled in above. A present but empty "normals" array is not
  // recalculated and fails the count check in Problem.
  if (!root.contains("normals")) mesh.RecalculateNormals();
  const std::string problem = mesh.Problem();
  if (!problem.empty()) return fail(problem);
  out = std::move(mesh);
  return true;
}

std::string MeshFile::Write(const MeshData& mesh) {
  Json positions = Json::array(), normals = Json::array(), uvs = Json::array();
  // Inserting a braced list adds its numbers one by one, which keeps the array flat: two vertices
  // give six numbers, not two triples.
  for (const Vector3& p : mesh.positions) positions.insert(positions.end(), {p.x, p.y, p.z});
  for (const Vector3& n : mesh.normals) normals.insert(normals.end(), {n.x, n.y, n.z});
  for (const Vector2& t : mesh.uvs) uvs.insert(uvs.end(), {t.x, t.y});
  const Json root = {{"positions", positions}, {"normals", normals}, {"uvs", uvs}, {"indices", mesh.indices}};
  return root.dump();
}

}  // namespace eng
