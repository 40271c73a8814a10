#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/scene/ISceneParam.h"
#include "framework/singleton/Singleton.h"

namespace mv {

// Scene parameters stored by scene name (they survive every switch until replaced) and
// questions about the loaded scene.
class SceneManager : public qJ::Singleton<SceneManager> {
 public:
  std::map<std::string, std::shared_ptr<ISceneParam>> sceneParams;

  // Replaces any earlier parameter of the scene.
  void SetSceneParam(const std::string& sceneName, std::shared_ptr<ISceneParam> sceneParam);
  // The stored parameter, or nothing; reading leaves it stored.
  std::shared_ptr<ISceneParam> GetSceneParam(const std::string& sceneName) const;
  // The stored parameter when it is a T; a record of another kind counts as none.
  template <class T>
  std::shared_ptr<T> GetSceneParam(const std::string& sceneName) const {
    return std::dynamic_pointer_cast<T>(GetSceneParam(sceneName));
  }

  std::string GetCurrentSceneName() const;
  int GetCurrentSceneId() const;  // its index in the build list
  // The loaded scene is the play scene ("Loading", in any case).
  bool IsPlayingScene() const;
};

}  // namespace mv
