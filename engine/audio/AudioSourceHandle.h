#pragma once
#include <cstdint>
#include <functional>

namespace eng {

// Names one source of an AudioService. Ids are never reused, so a handle kept after its source
// was destroyed stays dead (AudioService::IsAlive) instead of reaching a newer source.
struct AudioSourceHandle {
  uint32_t id = 0;  // 0 is no source

  explicit operator bool() const { return id != 0; }
  constexpr bool operator==(const AudioSourceHandle&) const = default;
};

}  // namespace eng

template <>
struct std::hash<eng::AudioSourceHandle> {
  std::size_t operator()(const eng::AudioSourceHandle& h) const noexcept { return std::hash<uint32_t>{}(h.id); }
};
