/*
 * Keeps a list of steps and runs it in order, turning their weights into a 0..1 progress value.
 * AddProcess wraps callbacks and routines as steps; ProcessC copies the list, sums the weights and
 * yields one relay per step. loadedNum grows only between steps, while the afterYield hook adds
 * the running step's partial share.
 */
#include "framework/scene/LoadingHelperBase.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/routine/RoutineRelay.h"
#include "framework/scene/RoutineProcess.h"

namespace mv {

void LoadingHelperBase::AddProcess(std::function<void()> callback) {
  processes.push_back(std::make_shared<scene::DelegateProcess>(std::move(callback)));
}

void LoadingHelperBase::AddProcess(std::shared_ptr<IProcess> process) {
  // A null step is dropped, so ProcessC can dereference the entries without a test.
  if (process) processes.push_back(std::move(process));
}

void LoadingHelperBase::AddProcess(eng::Routine routine) {
  processes.push_back(std::make_shared<scene::RoutineProcess>(std::move(routine)));
}

void LoadingHelperBase::IncreaseProgress(int inc) {
  loadedNum += inc;
  if (total > 0) progress = std::min(1.0f, static_cast<float>(loadedNum) / static_cast<float>(total));
}

eng::Routine LoadingHelperBase::ProcessC() {
  isLoadingFinished = false;
  // Wait steps count game seconds, so a time scale left at 0 would stall them.
  GetWorld().GetTime().SetTimeScale(1.0f);
  const auto steps = processes;  // the steps stay alive for the run, whatever happens to the list
  total = 0;
  for (const auto& step : steps) total += step->GetWeight();
  loadedNum = 0;
  progress = 0.0f;
  if (total <= 0) {
    if (!steps.empty()) {
      eng::Log::Warning(Owner().Name(), ": ", steps.size(), " loading steps weigh nothing in all; the list counts as done");
      progress = 1.0f;
    }
    co_return;
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    IProcess& step = *steps[i];
    const std::string name = eng::Log::Join(Owner().Name(), " step ", i + 1);
    const int weight = step.GetWeight();
    eng::Routine work;
    try {
      // Guards only the making of the routine; exceptions from its later steps are caught inside
      // the relay.
      work = step.Excec();
    } catch (const std::exception& e) {
      eng::Log::Error("'", name, "' failed: ", e.what());
      IncreaseProgress(weight);
      continue;
    }
    if (!work.IsValid()) continue;  // nothing to run: its weight is not counted
    // With total 31, loadedNum 1 and a step of weight 20 at 0.5, progress becomes (10 + 1) / 31,
    // about 0.35.
    qJ::RelayHooks hooks{.name = name, .afterYield = [this, &step, weight] {
      progress = std::min(1.0f, (step.GetProgress() * static_cast<float>(weight) + static_cast<float>(loadedNum)) /
                                    static_cast<float>(total));
    }};
    // Made outside the yield: g++ 12 destroys coroutine-call temporaries of a yield twice.
    eng::Routine relay = qJ::RoutineRelay(std::move(work), std::move(hooks));
    co_yield std::move(relay);
    // Reached after a failed step too, because the relay ends normally.
    IncreaseProgress(weight);
  }
}

eng::Routine LoadingHelperBase::Wait(float value) { co_yield eng::WaitForSeconds{value}; }

}  // namespace mv
