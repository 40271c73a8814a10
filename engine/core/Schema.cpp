/*
 * Reads and writes the short float arrays behind vectors, rotations and colours. The colour reader
 * parses hex text itself and passes anything else to ReadFloats, which also reports values of the
 * wrong kind.
 */
#include "engine/core/Schema.h"

namespace eng {

bool ReadFloats(const JsonValue& v, float* out, std::size_t minCount, std::size_t maxCount, ReadContext& c) {
  if (!v.IsArray() || v.Size() < minCount || v.Size() > maxCount) {
    c.Error("expected an array of " + std::to_string(minCount) +
            (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers, got " + v.Dump());
    return false;
  }
  for (std::size_t i = 0; i < v.Size(); ++i) {
    if (!v[i].IsNumber()) return c.Error("expected numbers, got " + v.Dump()), false;
    out[i] = static_cast<float>(v[i].AsDouble());
  }
  return true;
}

JsonBuilder WriteFloats(const float* values, std::size_t count) {
  JsonBuilder a = JsonBuilder::Array();
  for (std::size_t i = 0; i < count; ++i) a.Push(JsonBuilder::Number(values[i]));
  return a;
}

bool FieldCodec<Color>::Read(const JsonValue& v, Color& out, ReadContext& c) {
  if (v.IsString()) {
    std::string text = v.AsString();
    if (!text.empty() && text.front() == '#') text.erase(0, 1);
    const auto parsed = Color::FromHex(text);
    if (!parsed) return c.Error("expected a colour as \"rrggbb\" or \"rrggbbaa\", got " + v.Dump()), false;
    out = *parsed;
    return true;
  }
  // Reads into a local because ReadFloats stores numbers as it goes: [1, 0, "x"] fails after two
  // channels are already written. Starting alpha at 1 means [0.2, 0.4, 0.6] reads with alpha 1.
  Color col{1, 1, 1, 1};
  if (!ReadFloats(v, &col.r, 3, 4, c)) return false;
  out = col;
  return true;
}

}  // namespace eng
