/*
 * Puts the container at the world origin when it is created.
 */
#include "framework/cache/TempContainer.h"

#include "engine/math/Vector3.h"

namespace qJ {

void TempContainer::OnCreate() {
  SingletonScript::OnCreate();
  // A component that is not the singleton instance leaves its object where it stands.
  if (!IsInstance()) return;
  Owner().SetPosition(eng::Vector3::Zero());
}

}  // namespace qJ
