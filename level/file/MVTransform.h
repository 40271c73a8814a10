#pragma once
#include <string>

#include "level/file/MvVector3.h"

namespace qJ {

// A point to move to or turn towards in an actor's script: a world position and world Euler
// angles (thousandths of a degree). A transform without rotation faces along +Z.
struct MVTransform {
  MvVector3 position;
  MvVector3 rotation;

  // "[position: [1, 2, 3], rotation: [0, 90000, 0]]"
  std::string ToString() const {
    return "[position: " + position.ToString() + ", rotation: " + rotation.ToString() + "]";
  }

  template <class S>
  static void Describe(S& s) {
    s.Field("position", &MVTransform::position).Field("rotation", &MVTransform::rotation);
  }
};

}  // namespace qJ
