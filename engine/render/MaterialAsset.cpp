#include "engine/render/MaterialAsset.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Schema.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

std::shared_ptr<MaterialAsset> MaterialAsset::Read(std::string_view text, const std::string& file) {
  std::string error;
  const auto doc = JsonValue::Parse(text, &error);
  if (!doc) {
    Log::Error(file, ": not valid JSON: ", error);
    return nullptr;
  }
  ReadContext ctx(file);
  Data data;
  SchemaOf<Data>().Read(*doc, data, ctx);
  for (const auto& e : ctx.Errors()) Log::Error(e);
  if (!ctx.Ok()) return nullptr;
  return std::make_shared<MaterialAsset>(std::move(data));
}

void MaterialAsset::RegisterKind(Resources& resources) {
  if (resources.HasKind(kKind)) return;
  resources.RegisterKind(kKind, {kExtension}, [](const ResourceFile& f) { return Read(f.Text(), f.location.string()); });
}

std::shared_ptr<MaterialAsset> MaterialAsset::Load(Resources& resources, std::string_view path) {
  RegisterKind(resources);
  return resources.Load<MaterialAsset>(path);
}

void MaterialAsset::ApplyTo(MeshRenderer& renderer, bool keepTexture) const {
  renderer.color = data_.color.value_or(renderer.color) * data_.tint;
  if (!keepTexture && !data_.texture.empty()) renderer.texture = data_.texture;
  if (data_.lit) renderer.lit = *data_.lit;
}

}  // namespace eng
