#pragma once
#include <compare>
#include <cstdint>

namespace eng {

// An opaque reference to an object of a PhysicsWorld. A handle whose object was removed goes
// stale: every call on it is refused with a logged error and a safe result, never a crash.
template <class Tag>
struct PhysicsHandle {
  uint32_t index = 0;       // slot in the world's table
  uint32_t generation = 0;  // 0 for "none"; every object made gets a value never used before

  constexpr bool IsSet() const { return generation != 0; }
  constexpr auto operator<=>(const PhysicsHandle&) const = default;
};

struct ColliderTag;
struct BodyTag;
struct CharacterTag;
struct WheelTag;
using ColliderHandle = PhysicsHandle<ColliderTag>;
using BodyHandle = PhysicsHandle<BodyTag>;
using CharacterHandle = PhysicsHandle<CharacterTag>;
using WheelHandle = PhysicsHandle<WheelTag>;

}  // namespace eng
