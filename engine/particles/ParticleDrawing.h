#pragma once
#include <vector>

#include "engine/render/MeshDraw.h"

namespace eng {

class RenderSystem;
class World;
struct CameraView;

// Draws the world's particles as camera-facing quads and its decals as quads on their
// surface, through the render system's per-frame draw list. Headless worlds need none of it.
class ParticleDrawing {
 public:
  // Adds the drawing to the render system's frame.
  static void Install(World& world, RenderSystem& system);
  // The draws of one frame as seen by `viewer` (particles face it), on the given quad mesh.
  static void AppendDraws(const World& world, const CameraView& viewer, MeshHandle quad, std::vector<MeshDraw>& out);
};

}  // namespace eng
