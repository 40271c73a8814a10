#pragma once
#include <cstdint>

namespace eng::physics_layers {

// Colliders sit on one of 32 layers; queries take a mask with one bit per layer.
inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;
// Queries with the default mask skip this layer (the player's own body lives here).
inline constexpr int kIgnoreRaycast = 2;

inline constexpr uint32_t kAll = 0xFFFFFFFFu;
inline constexpr uint32_t kNone = 0u;
inline constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }
inline constexpr uint32_t kDefaultRaycast = kAll & ~Bit(kIgnoreRaycast);

}  // namespace eng::physics_layers
