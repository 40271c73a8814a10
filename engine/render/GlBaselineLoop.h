#pragma once
#include <memory>
#include <span>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/render/MeshData.h"
#include "engine/render/Window.h"

namespace eng {

// A bare GL loop with none of the renderer's bookkeeping: one mesh, one shader, a uniform
// update and a draw per instance. Benchmarks run it beside the renderer to price our
// overhead. The window must outlive it.
class GlBaselineLoop {
 public:
  ~GlBaselineLoop();

  // Null when the shader cannot be built; `error` says why.
  static std::unique_ptr<GlBaselineLoop> Create(Window& window, const MeshData& mesh, std::string& error);
  // Clears (unless told not to: a scene of several meshes takes one loop each), then draws the
  // mesh once per world matrix, lit like the renderer's meshes.
  void Draw(const Matrix4& viewProjection, std::span<const Matrix4> worlds,
            std::span<const Color> colors, bool clear = true);
  void WaitIdle();

 private:
  struct Impl;
  explicit GlBaselineLoop(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
