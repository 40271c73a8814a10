/*
 * Finds the game's layers by name and gives them their names on demand: a lookup that misses names
 * them, then asks once more.
 */
#include "framework/helpers/GameLayers.h"

#include "engine/core/Layers.h"

namespace qJ {

void GameLayers::NameAll() {
  for (const Named& layer : kGameLayers)
    if (eng::Layers::NameToLayer(layer.name) < 0) eng::Layers::SetName(layer.preferred, layer.name);
}

int GameLayers::Index(const char* name) {
  const int named = eng::Layers::NameToLayer(name);
  if (named >= 0) return named;
  NameAll();
  return eng::Layers::NameToLayer(name);
}

std::uint32_t GameLayers::UiMask() {
  NameAll();
  return eng::Layers::Mask({kUI, kUi, kUiController, kUiInfo});
}

}  // namespace qJ
