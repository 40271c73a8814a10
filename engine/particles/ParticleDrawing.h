#pragma once
#include <functional>
#include <string>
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
  // A texture by resource path; none for an empty or unknown path.
  using TextureLookup = std::function<TextureHandle(const std::string&)>;
  static constexpr float kBlendedAlpha = 0.999f;  // below 1: the renderer's blended pass

  // The draws of one frame as seen by `viewer` (particles face it), on the given quad mesh; the
  // particles' textures come from `textures` (without it they are drawn plain).
  static void AppendDraws(const World& world, const CameraView& viewer, MeshHandle quad,
                          std::vector<MeshDraw>& out, const TextureLookup& textures = {});
};

}  // namespace eng
