#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "framework/scene/DelegateProcess.h"
#include "framework/scene/IProcess.h"

namespace mv {

// The ordered, weighted loading steps of a scene and its finishing action: what every loading
// helper shares. A run's progress is (finished weight + the current step's progress × its
// weight) / total weight. Concrete helpers derive through BaseLoadingHelper<T>.
class LoadingHelperBase : public eng::Component {
 public:
  using DelegateProcess = scene::DelegateProcess;

  int total = 0;                                     // the weights of all listed steps, fixed at a run's start
  int loadedNum = 0;                                 // the weights of the steps finished in this run
  float progress = 0.0f;                             // 0..1
  std::vector<std::shared_ptr<IProcess>> processes;  // in the order added
  bool isLoadingFinished = false;                    // false while a run is under way until the finishing action

  // --- hooks the scene switch calls ---
  // Fills the list and returns the routine that runs it; the base only runs it.
  virtual eng::Routine PreLoad() { return ProcessC(); }
  // The finishing action; the base marks loading finished.
  virtual void OnFinished() { isLoadingFinished = true; }

  // --- the list ---
  void AddProcess(std::function<void()> callback);
  void AddProcess(std::shared_ptr<IProcess> process);
  void AddProcess(eng::Routine routine);
  void ClearProcess() { processes.clear(); }

  // Runs the steps one after another. A step that throws is logged and counts as done; a list
  // that weighs nothing in all completes at once.
  eng::Routine ProcessC();
  void IncreaseProgress(int inc);

  float Progress() const { return progress; }
  bool IsLoadingFinished() const { return isLoadingFinished; }

  // A routine that waits this many game seconds once.
  static eng::Routine Wait(float value);
};

}  // namespace mv
