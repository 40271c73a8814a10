#pragma once

namespace eng {

// How far a path gets towards the point asked for.
enum class NavPathStatus {
  Complete,  // it ends at the point (snapped to the mesh)
  Partial,   // the point lies on a part of the mesh that cannot be reached from the start
  Invalid,   // no mesh near the start or near the point
};

}  // namespace eng
