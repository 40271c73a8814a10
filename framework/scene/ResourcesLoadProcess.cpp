/*
 * Loads one object template as a loading step, polling the request once a frame, and hands the
 * result to a handler. Progress is read from the same request and finished flag that the routine
 * sets.
 */
#include "framework/scene/ResourcesLoadProcess.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace mv::scene {

ResourcesLoadProcess::ResourcesLoadProcess(int weight, std::string templatePath, const eng::Vector3& position,
                                           FinishedLoad onFinishedLoad)
    : templatePath(std::move(templatePath)),
      position(position),
      weight(weight),
      onFinishedLoad(onFinishedLoad ? std::move(onFinishedLoad) : FinishedLoad(&InstantiateAt)) {}

eng::Routine ResourcesLoadProcess::Excec() {
  isFinished = false;
  req = eng::World::Current()->GetResources().LoadAsync(eng::TemplateAsset::kKind, templatePath);
  while (!req->IsDone()) co_yield nullptr;
  // A result of another kind becomes null here, like a failed load; the handler still runs, so a
  // custom one must accept null.
  auto loaded = std::dynamic_pointer_cast<eng::TemplateAsset>(req->Result());
  if (!loaded) eng::Log::Error("loading step: object template '", templatePath, "' could not be loaded");
  onFinishedLoad(std::move(loaded), position);
  // Set after the handler, so the last 0.3 of the progress waits for its work.
  isFinished = true;
  co_yield nullptr;
}

float ResourcesLoadProcess::GetProgress() const {
  if (!req) return 0.0f;
  // A half-done request gives 0.35; a complete one stays at 0.7 until the handler has returned.
  return 0.7f * req->Progress() + (isFinished ? 0.3f : 0.0f);
}

void ResourcesLoadProcess::InstantiateAt(std::shared_ptr<eng::TemplateAsset> loaded, const eng::Vector3& position) {
  if (!loaded) return;
  eng::SceneObject& copy = eng::World::Current()->Instantiate(loaded->Root());
  copy.SetPosition(position);
}

}  // namespace mv::scene
