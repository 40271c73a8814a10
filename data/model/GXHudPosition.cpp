/*
 * Keeps each control's position as two floats in the preference store; NewUser overwrites all ten
 * with the defaults, and the sets reach Save only when a caller asks.
 */
#include "data/model/GXHudPosition.h"

#include "engine/prefs/PreferenceStore.h"

namespace Database {

eng::Vector2 GXHudPosition::GetPrefV2(std::string_view key) const {
  return {prefs_.GetFloat(XKey(key), 0.0f), prefs_.GetFloat(YKey(key), 0.0f)};
}

void GXHudPosition::SetPrefV2(std::string_view key, eng::Vector2 value) {
  prefs_.SetFloat(XKey(key), value.x);
  prefs_.SetFloat(YKey(key), value.y);
}

void GXHudPosition::Save() { prefs_.Save(); }

void GXHudPosition::NewUser() {
  for (const Default& control : kDefaults) SetPrefV2(control.key, control.position);
}

}  // namespace Database
