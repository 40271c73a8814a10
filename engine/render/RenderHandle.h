#pragma once
#include <cstdint>

namespace eng {

// An opaque name for a renderer resource. Id 0 is "none"; ids are never reused, so a handle
// kept after its resource was destroyed names nothing and draws are skipped.
template <class Tag>
struct RenderHandle {
  std::uint32_t id = 0;

  explicit constexpr operator bool() const { return id != 0; }
  constexpr bool operator==(const RenderHandle&) const = default;
};

using MeshHandle = RenderHandle<struct MeshTag>;
using TextureHandle = RenderHandle<struct TextureTag>;
using FontHandle = RenderHandle<struct FontTag>;

}  // namespace eng
