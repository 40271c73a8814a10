/*
 * Reads a sprite atlas description from text, checks it and answers lookups by sprite name and by
 * pixel rectangle. RegisterKind ties the file suffix to Read, which passes Validate to the record
 * reader and yields null when no data comes back.
 */
#include "engine/ui/AtlasAsset.h"

#include <set>

#include "engine/core/RecordText.h"
#include "engine/core/Resources.h"

namespace eng {
namespace {

// Keeps going after an error, so one pass can report several mistakes. Each Scope names the field
// that the errors raised during its lifetime belong to.
void Validate(const AtlasAsset::Data& d, ReadContext& ctx) {
  if (d.image.empty()) {
    ReadContext::Scope s(ctx, "image");
    ctx.Error("an atlas needs its image's path");
  }
  if (d.width <= 0 || d.height <= 0) {
    ReadContext::Scope s(ctx, d.width <= 0 ? "width" : "height");
    ctx.Error("the image size must be positive");
  }
  // Written as a negation so that NaN, which fails every comparison, is rejected too.
  if (!(d.pixelSize > 0.0f)) {
    ReadContext::Scope s(ctx, "pixelSize");
    ctx.Error("must be positive");
  }
  std::set<std::string> names;
  for (std::size_t i = 0; i < d.sprites.size(); ++i) {
    const AtlasSprite& sp = d.sprites[i];
    ReadContext::Scope s(ctx, "sprites[" + std::to_string(i) + "]");
    if (sp.name.empty()) ctx.Error("a sprite needs a name");
    else if (!names.insert(sp.name).second) ctx.Error("sprite '" + sp.name + "' appears twice");
    // Edges may touch the image's border but not cross it. The sums are widened first, because a
    // huge x plus a width could overflow int and seem to fit.
    const bool inside = sp.x >= 0 && sp.y >= 0 && sp.width > 0 && sp.height > 0 &&
                        static_cast<long long>(sp.x) + sp.width <= d.width &&
                        static_cast<long long>(sp.y) + sp.height <= d.height;
    if (!inside) ctx.Error("sprite '" + sp.name + "' does not lie inside the " + std::to_string(d.width) + "x" +
                           std::to_string(d.height) + " image");
    // Opposite borders may meet but not overlap: a sprite 8 wide accepts 4 + 4 and refuses 5 + 4.
    const UIEdges& b = sp.border;
    if (b.left < 0 || b.bottom < 0 || b.right < 0 || b.top < 0 || b.left + b.right > static_cast<float>(sp.width) ||
        b.bottom + b.top > static_cast<float>(sp.height))
      ctx.Error("sprite '" + sp.name + "' has a border larger than itself");
  }
}

}  // namespace

std::shared_ptr<AtlasAsset> AtlasAsset::Read(std::string_view text, const std::string& file) {
  auto data = ReadRecordText<Data>(text, file, Validate);
  return data ? std::make_shared<AtlasAsset>(std::move(*data)) : nullptr;
}

void AtlasAsset::RegisterKind(Resources& resources) {
  // Makes repeated calls harmless: the kind is registered only once per Resources.
  if (resources.HasKind(kKind)) return;
  resources.RegisterKind(kKind, {".atlas.json"},
                         [](const ResourceFile& f) { return Read(f.Text(), f.location.string()); });
}

// Scans in file order; the pointer refers into this asset, so it must not outlive it.
const AtlasSprite* AtlasAsset::Find(std::string_view name) const {
  for (const AtlasSprite& s : data_.sprites)
    if (s.name == name) return &s;
  return nullptr;
}

UIRect AtlasAsset::Uv(float x, float y, float width, float height) const {
  const float w = static_cast<float>(data_.width), h = static_cast<float>(data_.height);
  // Pixels count down from the top and uvs up from the bottom, so v starts at the rectangle's
  // lower edge. In a 64 x 64 atlas, y = 16 with height 16 gives v = 1 - 32/64 = 0.5 and a uv
  // height of 0.25.
  return {x / w, 1.0f - (y + height) / h, width / w, height / h};
}

}  // namespace eng
