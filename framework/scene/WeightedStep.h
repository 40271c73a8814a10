#pragma once
#include <functional>

#include "framework/scene/IProcess.h"

namespace mv::scene {

// A loading step of any weight that calls back and lasts one frame, as a callback step does
// (which always weighs 1): a builder's work done in code where a template load would stand.
class WeightedStep : public IProcess {
 public:
  WeightedStep(int weight, std::function<void()> callback) : weight_(weight), callback_(std::move(callback)) {}

  eng::Routine Excec() override;
  float GetProgress() const override { return finished_ ? 1.0f : 0.0f; }
  int GetWeight() const override { return weight_; }

 private:
  int weight_;
  std::function<void()> callback_;
  bool finished_ = false;
};

}  // namespace mv::scene
