#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UIWidget.h"

namespace eng {

class AtlasAsset;
struct AtlasSprite;

// A sprite of an atlas stretched over the widget's rect: whole (Simple), with its border kept
// unstretched (Sliced), or cut by a fill amount along a direction (Filled, the bars). Without an
// atlas it draws a solid quad in its colour.
class UISprite : public UIWidget {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillDirection { Horizontal, Vertical };

  Type type = Type::Simple;   // "spriteType" in content ("type" names the component)
  FillDirection fillDirection = FillDirection::Horizontal;
  bool invert = false;   // filled: from the right (horizontal) or from the top (vertical)

  template <class S>
  static void Describe(S& s) {
    UIWidget::Describe(s);
    s.Field("atlas", &UISprite::atlas_).Field("spriteName", &UISprite::spriteName_).Field("spriteType", &UISprite::type);
    s.Field("fillDirection", &UISprite::fillDirection).Field("fillAmount", &UISprite::fillAmount_);
    s.Field("invert", &UISprite::invert);
  }

  // Folder of the atlases named in "Atlas.sprite" names.
  static constexpr const char* kAtlasFolder = "UI/";

  // --- atlas and sprite ---
  const std::string& AtlasPath() const { return atlas_; }
  void SetAtlas(std::string path);
  void SetAtlas(std::shared_ptr<const AtlasAsset> atlas);
  // The atlas, loaded on first use; nothing when none is set or it cannot be loaded.
  std::shared_ptr<const AtlasAsset> Atlas() const;
  const std::string& SpriteName() const { return spriteName_; }
  void SetSpriteName(std::string name) { spriteName_ = std::move(name); }
  // "Atlas.sprite": the atlas kAtlasFolder + "Atlas" and its sprite "sprite".
  void SetSprite(std::string_view atlasDotSprite);
  const AtlasSprite* Sprite() const;
  // UI units per atlas pixel (1 without an atlas).
  float AtlasPixelSize() const;

  // --- fill ---
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  void AppendDrawItems(const UIDrawContext& context, std::vector<UIDrawItem>& out) const override;

 private:
  void AppendSliced(const UIDrawContext& context, const AtlasAsset& atlas, const AtlasSprite& sprite,
                    std::vector<UIDrawItem>& out) const;
  UIRect FilledRect(const UIRect& rect) const;

  std::string atlas_;
  std::string spriteName_;
  float fillAmount_ = 1.0f;
  // Loaded atlas for atlas_, and the sprite already reported missing.
  mutable std::shared_ptr<const AtlasAsset> loaded_;
  mutable std::string loadedPath_;
  mutable std::string reportedMissing_;
};

}  // namespace eng
