/*
 * Finds a world's look tuning and holds the built-in answers used without a host.
 */
#include "player/hooks/IHostTuning.h"

#include "framework/singleton/WorldServices.h"

namespace qJ {

IHostTuning& IHostTuning::Of(eng::World& world) { return WorldServices::Get<IHostTuning>(world); }

float IHostTuning::GetLerp(int level) const {
  if (level == 0) return 1.0f;
  return level >= 1 && level <= 3 ? 0.8f : 0.9f;
}

float IHostTuning::GetAdapterScreen(float value, int width, int height) const {
  constexpr long long kSmallScreenPixels = 384000;
  // Widened before multiplying so large sizes cannot overflow int; 800 by 480 is exactly 384000
  // and still turns 10 into 15.
  return static_cast<long long>(width) * height <= kSmallScreenPixels ? value * 1.5f : value;
}

}  // namespace qJ
