#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class AtlasAsset;
class UILabel;
class UISprite;
}  // namespace eng

namespace mv::ui {

// Icons and texts set from code. An icon path is an atlas name, ".", and a sprite name
// ("Common.star"); the atlas is the widget kit's atlas of that name. A path without a "." is
// not an icon path.
class ZeddoRes {
 public:
  ZeddoRes() = delete;

  // The sprite name: after the first "." up to a second one; empty for an empty path or one
  // without a ".".
  static std::string GetSpriteName(std::string_view path);
  // The atlas named before the first "."; none for an empty path or an atlas that does not load.
  static std::shared_ptr<const eng::AtlasAsset> GetAtlas(std::string_view path);
  // The sprite's atlas and sprite name from the path, when the sprite exists.
  static void SetIcon(eng::UISprite* sprite, std::string_view path);
  // The same on the sprite of the scene object of that name, when it has one.
  static void SetIcon(const std::string& objectName, std::string_view path);
  // The label's text, when the label exists.
  static void SetText(eng::UILabel* label, const std::string& text);
};

}  // namespace mv::ui
