#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/UIRect.h"

namespace eng {

class Resources;

// An atlas: one image and the named rectangles cut from it. Content file "<path>.atlas.json":
//   { "image": "UI/Common",            // the image's resource path (a PNG beside it)
//     "width": 256, "height": 256,     // the image's size in pixels
//     "pixelSize": 1,                  // UI units per atlas pixel (borders, stretch padding)
//     "sprites": [ { "name": "bar_back", "x": 0, "y": 0, "width": 64, "height": 16,
//                    "border": [4, 4, 4, 4] }, ... ] }
class AtlasAsset : public Asset {
 public:
  static constexpr const char* kKind = "atlas";

  struct Data {
    std::string image;
    int width = 0;
    int height = 0;
    float pixelSize = 1.0f;
    std::vector<AtlasSprite> sprites;

    template <class S>
    static void Describe(S& s) {
      s.Field("image", &Data::image).Field("width", &Data::width).Field("height", &Data::height);
      s.Field("pixelSize", &Data::pixelSize).Field("sprites", &Data::sprites);
    }
  };

  explicit AtlasAsset(Data data) : data_(std::move(data)) {}

  // Reads an atlas file; nothing (with the errors logged, naming the file and field) when it is
  // not valid: no image, a bad size, a sprite outside the image, a repeated name.
  static std::shared_ptr<AtlasAsset> Read(std::string_view text, const std::string& file);
  // Makes the kind known to the resources ("atlas", files ".atlas.json").
  static void RegisterKind(Resources& resources);

  const std::string& Image() const { return data_.image; }
  int Width() const { return data_.width; }
  int Height() const { return data_.height; }
  float PixelSize() const { return data_.pixelSize; }
  const std::vector<AtlasSprite>& Sprites() const { return data_.sprites; }
  const AtlasSprite* Find(std::string_view name) const;
  // A pixel rectangle of the image (top-left origin) as texture fractions with a bottom-left origin.
  UIRect Uv(float x, float y, float width, float height) const;

 private:
  Data data_;
};

}  // namespace eng
