#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Asset;

// A load or unload that completes over frames. Copies share one state.
class AsyncOperation {
 public:
  AsyncOperation() : state_(std::make_shared<State>()) {}

  float Progress() const { return state_->progress; }
  bool IsDone() const { return state_->done; }
  // Done without the result it was asked for (an unknown scene, a missing file).
  bool Failed() const { return state_->failed; }
  // The loaded asset, for loads that produce one (empty until done, or on failure).
  std::shared_ptr<Asset> Result() const { return state_->result; }
  void OnCompleted(std::function<void()> callback) {
    if (state_->done) callback();
    else state_->completed.push_back(std::move(callback));
  }

  // The side that performs the operation reports through these.
  void SetProgress(float p) { state_->progress = p; }
  void Fail() {
    state_->failed = true;
    Complete();
  }
  void Complete(std::shared_ptr<Asset> result = nullptr) {
    if (state_->done) return;
    state_->result = std::move(result);
    state_->progress = 1.0f;
    state_->done = true;
    auto callbacks = std::move(state_->completed);
    for (auto& cb : callbacks) cb();
  }

 private:
  struct State {
    float progress = 0.0f;
    bool done = false;
    bool failed = false;
    std::shared_ptr<Asset> result;
    std::vector<std::function<void()>> completed;
  };
  std::shared_ptr<State> state_;
};

}  // namespace eng
