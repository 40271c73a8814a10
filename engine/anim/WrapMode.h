#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Schema.h"

namespace eng {

// What a clip does when its time runs past either end.
enum class WrapMode : int {
  Default = 0,       // use the next setting out: the state's, then the clip's, then the component's
  Once = 1,          // play to the end, then stop and rewind
  Loop = 2,          // start again from the other end
  PingPong = 3,      // run back and forth between the ends
  ClampForever = 4,  // hold the end pose and keep playing until stopped
};

std::string_view WrapModeName(WrapMode mode);
// "Once", "Loop", ... (any case), or nothing for an unknown name.
std::optional<WrapMode> WrapModeFromName(std::string_view name);

// Content writes a wrap mode by name ("Loop") or by its number (2).
template <>
struct FieldCodec<WrapMode> {
  static bool Read(const JsonValue& v, WrapMode& out, ReadContext& c);
  static JsonBuilder Write(const WrapMode& v) { return JsonBuilder::String(WrapModeName(v)); }
};

}  // namespace eng
