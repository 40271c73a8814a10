#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"
#include "framework/scene/IProcess.h"

namespace mv::scene {

// An asynchronous load of an object template as a loading step; when loaded, its handler runs
// (by default: one copy placed at `position`).
class ResourcesLoadProcess : public IProcess {
 public:
  // The loaded template (nothing when the load failed) and the step's position.
  using FinishedLoad = std::function<void(std::shared_ptr<eng::TemplateAsset> loaded, const eng::Vector3& position)>;

  std::string templatePath;
  eng::Vector3 position;
  int weight = 0;
  std::optional<eng::AsyncOperation> req;  // the request, once begun
  bool isFinished = false;
  FinishedLoad onFinishedLoad;

  ResourcesLoadProcess(int weight, std::string templatePath, const eng::Vector3& position,
                       FinishedLoad onFinishedLoad = nullptr);

  eng::Routine Excec() override;
  // 0.7 × the request's progress, plus 0.3 once the handler has run.
  float GetProgress() const override;
  int GetWeight() const override { return weight; }

  // The default handler: instantiates the template and moves the copy to the position.
  static void InstantiateAt(std::shared_ptr<eng::TemplateAsset> loaded, const eng::Vector3& position);
};

}  // namespace mv::scene
