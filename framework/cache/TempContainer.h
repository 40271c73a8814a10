#pragma once
#include "framework/singleton/SingletonScript.h"

namespace qJ {

// The parent of temporary objects, at the world origin.
class TempContainer : public SingletonScript<TempContainer> {
 protected:
  void OnCreate() override;
};

}  // namespace qJ
