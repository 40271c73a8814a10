#pragma once

namespace qJ {

// An enemy helicopter's weapons, on the helicopter's object.
class IHelicWeapons {
 public:
  virtual ~IHelicWeapons() = default;
  // Fire effects stop, the weapons count as dead, the aim warning hides.
  virtual void Dead() = 0;
  // The weapons live again.
  virtual void Reborn() = 0;
};

}  // namespace qJ
