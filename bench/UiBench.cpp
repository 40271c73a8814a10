/*
 * Times UI work on a menu page of 200 buttons: finding what lies under a point, building the
 * camera's draw list, and running whole frames while a touch moves. Each benchmark builds its own
 * page, which runs one frame before any timing. The first two then query a page that no longer
 * changes, while the drag one advances the world every iteration, so its time covers the whole
 * frame.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"

namespace {

// A busy menu page: four panels of 50 buttons, each a sprite with a hit area and a label with
// a colour code.
struct Page {
  eng::World world;
  eng::UISystem* ui = nullptr;
  eng::UICamera* camera = nullptr;

  Page() {
    eng::Log::SetStderrLevel(eng::LogLevel::Error);
    ui = &eng::UISystem::Install(world);
    eng::SceneObject& root = world.CreateObject("UI Root");
    root.AddComponent<eng::UIRoot>();
    camera = &world.CreateObject("Camera", &root).AddComponent<eng::UICamera>();
    for (int p = 0; p < 4; ++p) {
      eng::SceneObject& panel = world.CreateObject("panel", &root);
      panel.AddComponent<eng::UIPanel>().depth = p;
      for (int i = 0; i < 50; ++i) {
        eng::SceneObject& b = world.CreateObject("button", &panel);
        // Buttons start 24 apart but are 120 wide, so up to five in a row overlap at one x. Rows
        // are 150 apart and 60 high, so panels do not overlap.
        b.SetLocalPosition({-600.0f + 24 * i, -300.0f + 150 * p, 0});
        auto& sprite = b.AddComponent<eng::UISprite>();
        sprite.SetDimensions(120, 60);
        // Depths repeat from 0 to 6, so overlapping neighbours differ in depth, and the label's 10
        // is above them all.
        sprite.depth = i % 7;
        eng::UIBoxCollider::AddFitted(b);
        auto& label = world.CreateObject("label", &b).AddComponent<eng::UILabel>();
        label.SetText("Buy [ffc000]+100[-]");
        label.depth = 10;
      }
    }
    world.RunFrame({0.016f, 0.016f});
  }
};

void BM_UiHitTest(benchmark::State& state) {
  Page page;
  for (auto _ : state) benchmark::DoNotOptimize(page.ui->Raycast({640, 360}));
}
BENCHMARK(BM_UiHitTest);

void BM_UiDrawList(benchmark::State& state) {
  Page page;
  for (auto _ : state) benchmark::DoNotOptimize(eng::UIDrawList::Build(*page.camera));
}
BENCHMARK(BM_UiDrawList);

// A frame with a finger dragging across the page: dispatch, hit tests and widget hooks.
void BM_UiFrameWithDrag(benchmark::State& state) {
  Page page;
  eng::Input& input = eng::Input::Install(page.world);
  // The touch begins once and is never ended, so every timed frame continues the same drag.
  input.InjectTouchBegin(0, {640, 360});
  page.world.RunFrame({0.016f, 0.016f});
  float x = 640;
  for (auto _ : state) {
    // x climbs by 7 from 640 to 1207, then restarts at 100, so the finger moves in every frame.
    x = x > 1200 ? 100 : x + 7;
    input.InjectTouchMove(0, {x, 360});
    page.world.RunFrame({0.016f, 0.016f});
  }
}
BENCHMARK(BM_UiFrameWithDrag);

}  // namespace
