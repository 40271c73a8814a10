/*
 * Looks up the saved-settings service of a world and logs an error when there is none, so callers
 * must handle null.
 */
#include "data/model/ISettingStore.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Database {

ISettingStore* ISettingStore::Of(eng::World& world, const char* reader) {
  ISettingStore* saved = world.GetService<ISettingStore>();
  if (!saved)
    eng::Log::Error(reader,
                    ": no saved settings in this world; the settings are neither read nor stored");
  return saved;
}

}  // namespace Database
