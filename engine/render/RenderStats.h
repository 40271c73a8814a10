#pragma once
#include <cstdint>

namespace eng {

// Counters of the last frame (and one running total), for tests and overlays.
struct RenderStats {
  std::uint64_t frames = 0;       // frames rendered since creation
  int cameras = 0;                // cameras drawn last frame
  int meshesDrawn = 0;            // mesh draws issued last frame, summed over cameras
  int uiQuads = 0;                // UI quads drawn last frame
  int textRuns = 0;               // text runs drawn last frame
  int glyphs = 0;                 // glyphs of those runs (0 for the null renderer, which lays out nothing)
  int drawCalls = 0;              // GL draw calls last frame (0 for the null renderer)
  int skipped = 0;                // draws naming a destroyed or unknown resource, last frame
};

}  // namespace eng
