/*
 * Turns the UI's draw lists into renderer commands while a frame is being built. Install hands the
 * render system a callback, which runs AppendPasses to rebuild the lists from the world and push a
 * pass for each layer whose camera still exists. ToCommand converts the items one at a time, and
 * an item that yields no command is left out of its pass without disturbing the order of the rest.
 */
#include "engine/desktop/UiOverlay.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIProjector.h"
#include "engine/ui/UISystem.h"

namespace eng {
namespace {

ScreenRect ToScreen(const UIRect& r) { return {r.x, r.y, r.width, r.height}; }

std::optional<ScreenRect> ToScreen(const std::optional<UIRect>& r) {
  if (!r) return std::nullopt;
  return ToScreen(*r);
}

// The quad's own rect before its rotation: the item's screen rect is the box around the turned
// quad, so width and height come from its projected edges, about the same centre.
ScreenRect UnrotatedRect(const UIDrawItem& item, const UIProjector& projector) {
  if (item.rotation == 0.0f) return ToScreen(item.screenRect);
  const Vector3 bl = projector.Project(item.worldCorners[0]);
  const Vector3 tl = projector.Project(item.worldCorners[1]);
  const Vector3 br = projector.Project(item.worldCorners[3]);
  // A 100 by 20 quad turned by 90 degrees has a 20 by 100 screen box, but its bottom and left
  // edges still measure 100 and 20, so the rotation is not counted twice.
  const float w = Vector2::Distance({bl.x, bl.y}, {br.x, br.y});
  const float h = Vector2::Distance({bl.x, bl.y}, {tl.x, tl.y});
  const Vector2 c = item.screenRect.Center();
  return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

}  // namespace

UiOverlay::UiOverlay(World& world, RenderSystem& system)
    : world_(world), system_(system), font_(system.GetRenderer().DefaultFont()) {}

void UiOverlay::Install(World& world, RenderSystem& system, UISystem& ui) {
  auto overlay = std::make_shared<UiOverlay>(world, system);
  // The callback's copy of the shared pointer keeps the overlay alive after Install returns.
  system.AddOverlay([overlay](DrawList& frame, Renderer&) { overlay->AppendPasses(frame); });
  if (!overlay->Font()) return;
  Renderer* renderer = &system.GetRenderer();
  const FontHandle font = overlay->Font();
  // The measure holds a plain pointer to the renderer, so it must be taken out before the renderer
  // is destroyed, as DesktopSession's destructor does.
  ui.SetTextMeasure([renderer, font](std::string_view line, float size) { return renderer->MeasureText(font, line, size).x; });
}

std::optional<UiCommand> UiOverlay::ToCommand(const UIDrawItem& item, const UIProjector& projector) {
  if (item.kind == UIDrawItem::Kind::Text) {
    if (!font_ || item.text.empty()) return std::nullopt;
    const UIRect& box = item.screenRect;
    return TextRun{font_, item.text, item.fontSize, item.color, {box.x, box.Top()}, ToScreen(item.clip)};
  }
  UiQuad quad;
  if (!item.image.empty()) {
    quad.texture = system_.TextureFor(item.image, kAtlasSampling);
    if (!quad.texture) return std::nullopt;  // a solid block in its place would look meant
  }
  quad.rect = UnrotatedRect(item, projector);
  quad.rotation = item.rotation;
  quad.uv = ToScreen(item.uv);
  quad.color = item.color;
  quad.clip = ToScreen(item.clip);
  return quad;
}

void UiOverlay::AppendPasses(DrawList& frame) {
  for (const UIDrawList::Layer& layer : UIDrawList::Build(world_)) {
    // A layer refers to its camera through a handle that can come back null, and without a camera
    // there is no projector to build.
    const UICamera* camera = layer.camera.Get();
    if (!camera) continue;
    const UIProjector projector = camera->MakeProjector();
    UiPass pass;
    pass.depth = layer.depth;
    pass.commands.reserve(layer.items.size());
    for (const UIDrawItem& item : layer.items)
      if (auto command = ToCommand(item, projector)) pass.commands.push_back(std::move(*command));
    frame.ui.push_back(std::move(pass));
  }
}

}  // namespace eng
