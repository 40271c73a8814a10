/*
 * Counts per key in the preference store; AddOne accepts any key, while NewUser clears just those
 * in kScreenKeys.
 */
#include "data/model/GXTutorial.h"

#include <limits>

#include "engine/prefs/PreferenceStore.h"

namespace Database {

void GXTutorial::AddOne(std::string_view key) {
  const int value = GetValue(key);
  // Stops at the top value, since adding 1 to it would overflow.
  if (value < std::numeric_limits<int>::max()) prefs_.SetInt(key, value + 1);
}

int GXTutorial::GetValue(std::string_view key) const { return prefs_.GetInt(key, 0); }

void GXTutorial::NewUser() {
  for (const char* key : kScreenKeys) prefs_.SetInt(key, 0);
}

}  // namespace Database
