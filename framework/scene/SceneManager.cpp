/*
 * Stores scene parameters by name and answers questions about the loaded scene from the current
 * world, with an empty name or -1 when no world exists.
 */
#include "framework/scene/SceneManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/World.h"
#include "framework/scene/SceneName.h"

namespace mv {

void SceneManager::SetSceneParam(const std::string& sceneName, std::shared_ptr<ISceneParam> sceneParam) {
  sceneParams[sceneName] = std::move(sceneParam);
}

std::shared_ptr<ISceneParam> SceneManager::GetSceneParam(const std::string& sceneName) const {
  auto it = sceneParams.find(sceneName);
  return it == sceneParams.end() ? nullptr : it->second;
}

std::string SceneManager::GetCurrentSceneName() const {
  eng::World* world = eng::World::Current();
  return world ? world->SceneName() : std::string();
}

int SceneManager::GetCurrentSceneId() const {
  eng::World* world = eng::World::Current();
  return world ? world->SceneIndex() : -1;
}

bool SceneManager::IsPlayingScene() const {
  const std::string name = GetCurrentSceneName();
  const std::string play = SceneName::Play;
  // The four-iterator form also compares lengths: "LOADING" matches, but "Load" does not, nor does
  // the empty name given without a world. The unsigned char parameters keep std::tolower defined
  // for negative chars.
  return std::equal(name.begin(), name.end(), play.begin(), play.end(), [](unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
  });
}

}  // namespace mv
