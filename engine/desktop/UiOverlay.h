#pragma once
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/RenderHandle.h"
#include "engine/render/TextureOptions.h"

namespace eng {

class RenderSystem;
class UISystem;
class World;
struct UIDrawItem;
struct UIProjector;

// Draws the widget kit: every active UI camera's draw list becomes one screen pass at the
// camera's depth, so the UI orders with the scene's cameras. Sprites take their atlas image
// (a PNG resource) as a texture, loaded once through the render system; labels are text runs
// in the renderer's font; clips and inherited alpha are passed on as they are.
class UiOverlay {
 public:
  // Atlas images: smooth, clamped at their edges (neighbouring sprites must not bleed in), and
  // drawn near their own size, so no mipmaps.
  static constexpr TextureOptions kAtlasSampling{true, false, false};

  UiOverlay(World& world, RenderSystem& system);

  // Adds an overlay to the render system (it lives as long as the system does) and points the
  // UI system's text measure at the renderer's font, so labels are laid out at the widths they
  // are drawn with. Without a font, labels keep the kit's fixed measure and are not drawn.
  static void Install(World& world, RenderSystem& system, UISystem& ui);

  // Appends one pass per active UI camera, lowest depth first.
  void AppendPasses(DrawList& frame);
  // One draw item as a renderer command; none when its image cannot be had (reported once).
  std::optional<UiCommand> ToCommand(const UIDrawItem& item, const UIProjector& projector);
  FontHandle Font() const { return font_; }

 private:
  World& world_;
  RenderSystem& system_;
  FontHandle font_;      // the renderer's default font; none when it is missing
};

}  // namespace eng
