/*
 * Turns a sprite's settings into draw items: one quad for the simple and filled types, up to nine
 * for the sliced type. The atlas is kept as a path and loaded when first asked for, with the
 * result cached beside the path it belongs to. Drawing takes the widget's drawing rect, cuts it by
 * the fill amount, finds the sprite and maps the same share of its pixels onto the quad.
 */
#include "engine/ui/UISprite.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/AtlasAsset.h"

namespace eng {

// Only the path changes here; Atlas() notices that it differs from the cached one and loads then.
void UISprite::SetAtlas(std::string path) { atlas_ = std::move(path); }

void UISprite::SetAtlas(std::shared_ptr<const AtlasAsset> atlas) {
  atlas_ = atlas ? atlas->Path() : std::string();
  loaded_ = std::move(atlas);
  // Recording the path as loaded lets Atlas() return this object without a load. A null atlas
  // clears both the path and the cache.
  loadedPath_ = atlas_;
}

void UISprite::SetSprite(std::string_view atlasDotSprite) {
  const auto dot = atlasDotSprite.find('.');
  // The split is at the first dot, so "Menu.button.on" means atlas "Menu" and sprite "button.on".
  // A name with no dot, or with nothing before it, changes nothing.
  if (!Ensure(dot != std::string_view::npos && dot > 0, "UISprite::SetSprite: expected \"Atlas.sprite\"")) return;
  SetAtlas(std::string(kAtlasFolder) + std::string(atlasDotSprite.substr(0, dot)));
  SetSpriteName(std::string(atlasDotSprite.substr(dot + 1)));
}

std::shared_ptr<const AtlasAsset> UISprite::Atlas() const {
  if (loadedPath_ == atlas_ && loaded_) return loaded_;
  if (atlas_.empty()) return nullptr;
  if (loadedPath_ != atlas_) {
    Resources& r = GetWorld().GetResources();
    AtlasAsset::RegisterKind(r);
    loaded_ = r.Load<AtlasAsset>(atlas_);
    // Stored even when the load gave nothing, so a failed path is not tried again on each draw,
    // only after the path has changed.
    loadedPath_ = atlas_;
  }
  return loaded_;
}

const AtlasSprite* UISprite::Sprite() const {
  const auto atlas = Atlas();
  return atlas ? atlas->Find(spriteName_) : nullptr;
}

float UISprite::AtlasPixelSize() const {
  const auto atlas = Atlas();
  return atlas ? atlas->PixelSize() : 1.0f;
}

void UISprite::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

UIRect UISprite::FilledRect(const UIRect& r) const {
  if (type != Type::Filled) return r;
  if (fillDirection == FillDirection::Horizontal) {
    const float w = r.width * fillAmount_;
    // Width 200 with fill 0.25 leaves 50 units: from x 0 normally, from x 150 when inverted.
    return {invert ? r.Right() - w : r.x, r.y, w, r.height};
  }
  const float h = r.height * fillAmount_;
  return {r.x, invert ? r.Top() - h : r.y, r.width, h};
}

void UISprite::AppendDrawItems(const UIDrawContext& context, std::vector<UIDrawItem>& out) const {
  const UIRect full = LocalRect();
  const UIRect drawn = FilledRect(DrawingRect());
  if (drawn.width <= 0.0f || drawn.height <= 0.0f) return;
  const auto atlas = Atlas();
  // The solid quad is for a sprite with no atlas set; one that is set but did not load is reported
  // below instead.
  if (!atlas && atlas_.empty()) {
    out.push_back(MakeQuad(context, drawn, color));
    return;
  }
  const AtlasSprite* sprite = atlas ? atlas->Find(spriteName_) : nullptr;
  if (!sprite) {
    // Drawing repeats, so the same missing pair is logged once until another one is missing.
    if (reportedMissing_ != atlas_ + "." + spriteName_) {
      reportedMissing_ = atlas_ + "." + spriteName_;
      Log::Error("UISprite on '", Owner().Name(), "': no sprite '", spriteName_, "' in atlas '", atlas_, "'");
    }
    return;
  }
  if (type == Type::Sliced) {
    AppendSliced(context, *atlas, *sprite, out);
    return;
  }
  // The texture is cut like the rect: the drawn part's share of the whole rect.
  const float u0 = (drawn.x - full.x) / full.width, u1 = (drawn.Right() - full.x) / full.width;
  const float v0 = (drawn.y - full.y) / full.height, v1 = (drawn.Top() - full.y) / full.height;
  UIDrawItem item = MakeQuad(context, drawn, color);
  item.image = atlas->Image();
  const float sx = static_cast<float>(sprite->x), sw = static_cast<float>(sprite->width);
  const float sh = static_cast<float>(sprite->height);
  // v runs up from the bottom while atlas rows run down, hence 1 - v1. A sprite at y 100, 40 high,
  // with v from 0 to 0.5, starts at 100 + 20 = 120 and takes 20 rows, its lower half.
  const float top = static_cast<float>(sprite->y) + sh * (1.0f - v1);
  item.uv = atlas->Uv(sx + sw * u0, top, sw * (u1 - u0), sh * (v1 - v0));
  out.push_back(std::move(item));
}

void UISprite::AppendSliced(const UIDrawContext& context, const AtlasAsset& atlas, const AtlasSprite& sprite,
                            std::vector<UIDrawItem>& out) const {
  const UIRect r = DrawingRect();
  const float ps = atlas.PixelSize();
  const UIEdges& b = sprite.border;
  // Borders shrink together when the rect is smaller than they are.
  const float fitX = (b.left + b.right) * ps > r.width ? r.width / ((b.left + b.right) * ps) : 1.0f;
  const float fitY = (b.bottom + b.top) * ps > r.height ? r.height / ((b.bottom + b.top) * ps) : 1.0f;
  const float xs[4] = {r.x, r.x + b.left * ps * fitX, r.Right() - b.right * ps * fitX, r.Right()};
  const float ys[4] = {r.y, r.y + b.bottom * ps * fitY, r.Top() - b.top * ps * fitY, r.Top()};
  const float sx = static_cast<float>(sprite.x), sy = static_cast<float>(sprite.y);
  const float sw = static_cast<float>(sprite.width), sh = static_cast<float>(sprite.height);
  const float us[4] = {sx, sx + b.left, sx + sw - b.right, sx + sw};
  // Atlas pixels count from the top, the rect from the bottom.
  const float vs[4] = {sy + sh, sy + sh - b.bottom, sy + b.top, sy};
  const Matrix4 toWorld = Owner().LocalToWorld();
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const UIRect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      // Missing borders and squeezed-out middles give empty cells, which draw nothing.
      if (cell.width <= 0.0f || cell.height <= 0.0f) continue;
      UIDrawItem item = MakeQuad(context, cell, color, toWorld);
      item.image = atlas.Image();
      // vs falls as the row rises, so vs[row + 1] is the cell's top edge in the atlas and the
      // difference is its positive height.
      item.uv = atlas.Uv(us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]);
      out.push_back(std::move(item));
    }
}

}  // namespace eng
