// Frames per second of 2,000 lit boxes at 1280x720 offscreen, through the renderer and
// through a bare GL loop drawing the same mesh in the same run. The counter
// renderer_vs_bare is renderer fps over bare fps: 1 means the renderer adds nothing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/RendererVsBare.h"
#include "engine/render/CameraMath.h"
#include "engine/render/GlBaselineLoop.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"

namespace eng {
namespace {

constexpr int kColumns = 50;
constexpr int kRows = 40;  // 50 x 40 = 2,000 boxes

void BM_Boxes2000(benchmark::State& state) {
  std::string error;
  std::unique_ptr<Window> window = Window::Create(1280, 720, "bench", true, &error);
  if (window == nullptr) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(*window, error);
  // The bare loop is made only if the renderer was, so the one null check below covers the failure
  // of either.
  std::unique_ptr<GlBaselineLoop> bare =
      renderer ? GlBaselineLoop::Create(*window, PrimitiveMeshes::Build(PrimitiveShape::Box), error) : nullptr;
  if (bare == nullptr) {
    state.SkipWithError(error.c_str());
    return;
  }

  DrawList frame;
  CameraView camera;
  camera.position = {0, 18, -30};
  camera.rotation = Quaternion::Euler(35, 0, 0);
  frame.cameras.push_back(camera);
  frame.light = DirectionalLight{};
  const Color palette[] = {{0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.7f, 0.3f, 1}, {0.2f, 0.4f, 0.9f, 1}, {0.9f, 0.8f, 0.3f, 1}};
  std::vector<Matrix4> worlds;
  std::vector<Color> colors(std::begin(palette), std::end(palette));
  const MeshHandle box = renderer->Primitive(PrimitiveShape::Box);
  for (int z = 0; z < kRows; ++z) {
    for (int x = 0; x < kColumns; ++x) {
      // Columns are centred on x = 0, running from -30 to 28.8, while rows start at z = 0 and
      // reach 46.8. The turn grows by 7 degrees per column and per row, so neighbouring boxes face
      // different ways.
      const Matrix4 world = Matrix4::TRS({(x - kColumns / 2) * 1.2f, 0.5f, z * 1.2f}, Quaternion::Euler(0, 7.0f * (x + z), 0),
                                         {0.8f, 0.8f, 0.8f});
      worlds.push_back(world);
      MeshDraw draw{box, world, {}, 0};
      // The box was already added to `worlds`, so the count starts at 1: the first box takes
      // palette[1] and the fourth palette[0].
      draw.material.color = palette[worlds.size() % colors.size()];
      frame.meshes.push_back(draw);
    }
  }
  // The bare loop takes one finished matrix where the renderer takes the camera. It is built from
  // the same camera and window size, so both draw the same view, and once, since neither changes.
  const Matrix4 viewProjection = CameraMath::Projection(camera, window->Size()) * CameraMath::View(camera);

  bench::TimeRendererAgainstBare(
      state,
      [&] {
        renderer->Render(frame);
        // GPU work left unfinished here would run on into the bare loop's turn and be charged to
        // it.
        renderer->WaitIdle();
      },
      [&] {
        bare->Draw(viewProjection, worlds, colors);
        bare->WaitIdle();
      });
  state.counters["draw_calls"] = renderer->Stats().drawCalls;
}
BENCHMARK(BM_Boxes2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace eng
