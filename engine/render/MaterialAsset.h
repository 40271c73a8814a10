#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"

namespace eng {

class MeshRenderer;
class Resources;

// A material a renderer can take on at run time (a darker look, a highlight). Content file
// "<path>.mat.json", every key optional:
//   { "color": [r, g, b(, a)] or "rrggbb(aa)",  // the surface colour; absent: the renderer's own
//     "tint": [r, g, b(, a)],                     // multiplied onto that colour; default white
//     "texture": "Textures/Camo",                 // the main texture; absent: the renderer's own
//     "lit": true }                               // absent: the renderer's own
class MaterialAsset : public Asset {
 public:
  static constexpr const char* kKind = "material";
  static constexpr const char* kExtension = ".mat.json";

  struct Data {
    std::optional<Color> color;
    Color tint = Color::White();
    std::string texture;
    std::optional<bool> lit;

    template <class S>
    static void Describe(S& s) {
      s.Field("color", &Data::color).Field("tint", &Data::tint).Field("texture", &Data::texture);
      s.Field("lit", &Data::lit);
    }
  };

  explicit MaterialAsset(Data data) : data_(std::move(data)) {}

  // Nothing (logged with the file and field) when the text is not a material.
  static std::shared_ptr<MaterialAsset> Read(std::string_view text, const std::string& file);
  static void RegisterKind(Resources& resources);
  // The material at the path (cached), registering the kind first; nothing (logged) when missing.
  static std::shared_ptr<MaterialAsset> Load(Resources& resources, std::string_view path);

  const Data& GetData() const { return data_; }
  // The renderer takes the material's colour, tint, lighting and, unless `keepTexture`, its
  // texture.
  void ApplyTo(MeshRenderer& renderer, bool keepTexture) const;

 private:
  Data data_;
};

}  // namespace eng
