/*
 * Adds up frame time and destroys the owning object once the sum reaches the duration.
 */
#include "framework/cache/AutoDestroyInTime.h"

#include "engine/core/World.h"

namespace qJ {

void AutoDestroyInTime::OnFrame() {
  if (isFinished) return;
  timeAcc += GetWorld().GetTime().DeltaTime();
  if (timeAcc < duration) return;
  // Set along with the request, so a further frame cannot ask for the destruction again.
  isFinished = true;
  GetWorld().Destroy(&Owner());
}

}  // namespace qJ
