#pragma once
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace mv::ui {

// Placed in the menu scene only: it holds the menu's sky camera, which the weapon screens switch
// on while they are open, and its presence gives the start panel's back key the quit dialog.
class LoadingManager : public qJ::SingletonBehaviour<LoadingManager> {
 public:
  eng::Handle<eng::SceneObject> skyCamera;  // the menu's 3-D backdrop camera

  template <class S>
  static void Describe(S& s) {
    s.Field("skyCamera", &LoadingManager::skyCamera);
  }
};

}  // namespace mv::ui
