#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace eng {

class AtlasAsset;

// An atlas carried by an object template, for content that hands atlases around as templates.
class UIAtlas : public Component {
 public:
  std::string atlas;   // resource path of the atlas file

  template <class S>
  static void Describe(S& s) {
    s.Field("atlas", &UIAtlas::atlas);
  }

  // The atlas, loaded through the resources (nothing, logged, when missing).
  std::shared_ptr<const AtlasAsset> Data() const;
  float PixelSize() const;
};

}  // namespace eng
