/*
 * Splits an icon path at its first dot into an atlas path and a sprite name. GetAtlas loads the
 * atlas itself, while SetIcon only hands the two strings to the sprite.
 */
#include "ui/ZeddoRes.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/AtlasAsset.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace mv::ui {
namespace {

// The empty result for a path without a dot makes GetAtlas return null before it touches the
// resources.
std::string AtlasPath(std::string_view path) {
  const std::size_t dot = path.find('.');
  if (path.empty() || dot == std::string_view::npos) return {};
  return std::string(eng::UISprite::kAtlasFolder) + std::string(path.substr(0, dot));
}

}  // namespace

std::string ZeddoRes::GetSpriteName(std::string_view path) {
  const std::size_t dot = path.find('.');
  if (dot == std::string_view::npos) return {};
  const std::string_view rest = path.substr(dot + 1);
  // "Common.star.x" leaves "star.x" here and gives "star". Without a second dot, find returns npos
  // and substr takes the whole rest.
  return std::string(rest.substr(0, rest.find('.')));
}

std::shared_ptr<const eng::AtlasAsset> ZeddoRes::GetAtlas(std::string_view path) {
  const std::string atlas = AtlasPath(path);
  if (atlas.empty()) return nullptr;
  eng::Resources& resources = eng::World::Current()->GetResources();
  // Comes before Load so that the resources know this asset kind when asked for it.
  eng::AtlasAsset::RegisterKind(resources);
  return resources.Load<eng::AtlasAsset>(atlas);
}

// A path without a dot sets both names to empty instead of keeping the previous icon.
void ZeddoRes::SetIcon(eng::UISprite* sprite, std::string_view path) {
  if (!sprite) return;
  sprite->SetAtlas(AtlasPath(path));
  sprite->SetSpriteName(GetSpriteName(path));
}

void ZeddoRes::SetIcon(const std::string& objectName, std::string_view path) {
  eng::SceneObject* object = eng::World::Current()->Find(objectName);
  if (object) SetIcon(object->GetComponent<eng::UISprite>(), path);
}

void ZeddoRes::SetText(eng::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace mv::ui
