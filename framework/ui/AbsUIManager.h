#pragma once
#include "framework/singleton/SingletonScript.h"
#include "framework/ui/UIManagerBase.h"

namespace qJ {

// The base of a scene's UI-state manager: a scene singleton (SingletonScript of the concrete
// manager) whose creation hook calls Init once. The concrete manager fills `uiStates` and calls
// Prepare on each state.
template <class T>
class AbsUIManager : public SingletonScript<T, UIManagerBase> {
 protected:
  void OnCreate() override {
    SingletonScript<T, UIManagerBase>::OnCreate();
    if (this->IsInstance()) this->Init();
  }
};

}  // namespace qJ
