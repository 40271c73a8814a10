#pragma once
#include <cstdint>

namespace eng {

// Which parts of a character's capsule touched something during its last move.
enum class CollisionFlags : uint32_t {
  None = 0,
  Sides = 1,
  Above = 2,
  Below = 4,
};

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool HasAny(CollisionFlags set, CollisionFlags bits) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(bits)) != 0;
}

}  // namespace eng
