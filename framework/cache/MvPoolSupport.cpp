#include "framework/cache/MvPoolSupport.h"

#include "engine/core/World.h"
#include "framework/cache/MvObjectPool.h"

namespace qJ {

void MvPoolSupport::OnFrame() {
  if (isFree) return;
  t += GetWorld().GetTime().DeltaTime();
  if (t < duration) return;
  if (MvObjectPool* pool = MvObjectPool::Existing()) pool->Free(templatePath, Owner());
  isFree = true;  // also when its pool is gone: the object stays where it is
}

}  // namespace qJ
