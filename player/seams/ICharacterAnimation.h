#pragma once

namespace qJ {

// A soldier's animation machine, on the soldier's object.
class ICharacterAnimation {
 public:
  virtual ~ICharacterAnimation() = default;
  // Interrupts the machine with its hit stagger.
  virtual void Hit() = 0;
  // Every clip once, pending changes cleared, the dead state.
  virtual void Dead() = 0;
};

}  // namespace qJ
