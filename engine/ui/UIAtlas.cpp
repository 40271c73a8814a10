/*
 * Resolves the stored path to a loaded atlas on request; an empty path yields null, and the pixel
 * size then falls back to 1.
 */
#include "engine/ui/UIAtlas.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/AtlasAsset.h"

namespace eng {

std::shared_ptr<const AtlasAsset> UIAtlas::Data() const {
  if (atlas.empty()) return nullptr;
  Resources& r = GetWorld().GetResources();
  AtlasAsset::RegisterKind(r);
  return r.Load<AtlasAsset>(atlas);
}

float UIAtlas::PixelSize() const {
  const auto data = Data();
  return data ? data->PixelSize() : 1.0f;
}

}  // namespace eng
