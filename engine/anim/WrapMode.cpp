/*
 * Maps wrap modes to their names and back through one table, and reads them from JSON content.
 * Reading accepts a name in any letter case or the mode's number, and reports anything else
 * through the read context.
 */
#include "engine/anim/WrapMode.h"

#include <array>
#include <cctype>
#include <string>

namespace eng {
namespace {

// The number range accepted by Read comes from this table's size, so it must hold one row for each
// mode, with the modes numbered from 0 without gaps.
constexpr std::array<std::pair<WrapMode, std::string_view>, 5> kNames{{
    {WrapMode::Default, "Default"},
    {WrapMode::Once, "Once"},
    {WrapMode::Loop, "Loop"},
    {WrapMode::PingPong, "PingPong"},
    {WrapMode::ClampForever, "ClampForever"},
}};

// The cast to unsigned char is needed because std::tolower is undefined for negative char values,
// which bytes above 127 can be.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

std::string_view WrapModeName(WrapMode mode) {
  for (const auto& [m, name] : kNames)
    if (m == mode) return name;
  return "Default";
}

std::optional<WrapMode> WrapModeFromName(std::string_view name) {
  for (const auto& [m, n] : kNames)
    if (SameLetters(n, name)) return m;
  return std::nullopt;
}

bool FieldCodec<WrapMode>::Read(const JsonValue& v, WrapMode& out, ReadContext& c) {
  if (v.IsString()) {
    const auto mode = WrapModeFromName(v.AsString());
    // The comma expression logs the error and then yields false; `out` keeps its earlier value on
    // failure.
    if (!mode) return c.Error("unknown wrap mode " + v.Dump() + " (Default, Once, Loop, PingPong, ClampForever)"), false;
    out = *mode;
    return true;
  }
  // With five names, 0 to 4 pass and 5 or -1 fall through to the error, so the cast below yields
  // only declared modes.
  if (v.IsIntegral() && v.AsInt() >= 0 && v.AsInt() < static_cast<std::int64_t>(kNames.size())) {
    out = static_cast<WrapMode>(v.AsInt());
    return true;
  }
  c.Error("expected a wrap mode name or a number 0 to 4, got " + v.Dump());
  return false;
}

}  // namespace eng
