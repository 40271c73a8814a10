/*
 * Looks the layer's number up by name on each call.
 */
#include "player/weapon/HandsLayer.h"

namespace qJ {

int HandsLayer::Index() { return GameLayers::Index(kName); }

}  // namespace qJ
