/*
 * Reads a material record from text and puts its settings onto a MeshRenderer; Load registers the
 * resource kind first, so its callers need not do so.
 */
#include "engine/render/MaterialAsset.h"

#include "engine/core/RecordText.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

std::shared_ptr<MaterialAsset> MaterialAsset::Read(std::string_view text, const std::string& file) {
  auto data = ReadRecordText<Data>(text, file, [](const Data&, ReadContext&) {});
  return data ? std::make_shared<MaterialAsset>(std::move(*data)) : nullptr;
}

void MaterialAsset::RegisterKind(Resources& resources) {
  if (resources.HasKind(kKind)) return;
  resources.RegisterKind(kKind, {kExtension},
                         [](const ResourceFile& f) { return Read(f.Text(), f.location.string()); });
}

std::shared_ptr<MaterialAsset> MaterialAsset::Load(Resources& resources, std::string_view path) {
  RegisterKind(resources);
  return resources.Load<MaterialAsset>(path);
}

// Without a colour of its own the material tints the renderer's current one, so applying it twice
// compounds: 0.8 with tint 0.5 becomes 0.4, then 0.2.
void MaterialAsset::ApplyTo(MeshRenderer& renderer, bool keepTexture) const {
  renderer.color = data_.color.value_or(renderer.color) * data_.tint;
  if (!keepTexture && !data_.texture.empty()) renderer.texture = data_.texture;
  if (data_.lit) renderer.lit = *data_.lit;
}

}  // namespace eng
