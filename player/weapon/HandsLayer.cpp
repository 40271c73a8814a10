#include "player/weapon/HandsLayer.h"

#include "engine/core/Layers.h"

namespace qJ {

int HandsLayer::Index() {
  const int named = eng::Layers::NameToLayer(kName);
  if (named >= 0) return named;
  eng::Layers::SetName(kPreferred, kName);
  return kPreferred;
}

}  // namespace qJ
