/*
 * Static helpers for the weapon screens. The widget lookups answer null when a path or component
 * is absent, so callers have to check. The number helpers read the config tables and the player's
 * model on each call, so their results follow the current data. FreshTap takes its clock from the
 * current world, which must exist.
 */
#include "menu/WeaponPageKit.h"

#include <cctype>
#include <cstdio>

#include "data/model/GXModel.h"
#include "data/model/GXWeapon.h"
#include "data/tables/LevelBean.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/World.h"
#include "ui/AbsBrumbleGameUIState.h"
#include "ui/ClickDebounce.h"
#include "ui/LoadingManager.h"

namespace mv::ui {

eng::UILabel* WeaponPageKit::LabelAt(const eng::SceneObject& root, std::string_view path) {
  eng::SceneObject* o = root.FindChild(path);
  return o ? o->GetComponent<eng::UILabel>() : nullptr;
}

eng::UIProgressBar* WeaponPageKit::BarAt(const eng::SceneObject& root, std::string_view path,
                                         std::string_view front, float value) {
  eng::SceneObject* back = root.FindChild(path);
  eng::SceneObject* fill = root.FindChild(front);
  if (!back || !fill) return nullptr;
  auto* bar = back->GetComponent<eng::UIProgressBar>();
  // A bar that already exists comes back untouched, so `value` counts only when the bar is made
  // here.
  if (!bar) {
    bar = &back->AddComponent<eng::UIProgressBar>();
    bar->foregroundWidget = fill->GetComponent<eng::UIWidget>();
    // When both paths name one object, its widget is the fill and the bar gets no background.
    if (back != fill) bar->backgroundWidget = back->GetComponent<eng::UIWidget>();
    bar->SetValue(value);
  }
  return bar;
}

float WeaponPageKit::ReloadBar(float seconds) {
  const auto& table = Database::PMConfig::PMConfigReader::Instance().upgrade;
  const float top = static_cast<float>(table.MaxReload());
  const float span = top - table.MinReload();
  // With a top of 3 and a minimum of 1, 1.5 seconds gives (3 - 1.5) / 2 = 0.75. A table without
  // spread reads as full, which also avoids dividing by zero.
  return span > 0 ? (top - seconds) / span : 1.0f;
}

std::string WeaponPageKit::Seconds(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fs", static_cast<double>(seconds));
  return text;
}

std::string WeaponPageKit::Upper(std::string text) {
  // toupper is undefined for most negative values, which a plain char may hold, hence the unsigned
  // step.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string WeaponPageKit::PowerTag(int power) {
  const Database::GXModel& model = AbsBrumbleGameUIState::model();
  const auto* level =
      Database::PMConfig::PMConfigReader::Instance().level.GetBean(model.UnlockLevelNum());
  static const Database::PMConfig::LevelBean
      kNoThresholds;  // past the table: every power reaches it
  return Database::GXWeapon::GetFormatPower(power, level ? *level : kNoThresholds);
}

void WeaponPageKit::SkyCamera(bool on) {
  if (LoadingManager* loading = LoadingManager::Instance())
    if (loading->skyCamera) loading->skyCamera->SetActive(on);
}

bool WeaponPageKit::FreshTap() {
  eng::World& world = *eng::World::Current();
  return ClickDebounce::Of(world).Accept(world.GetTime().RealtimeSinceStartup());
}

}  // namespace mv::ui
