#include "framework/scene/PlayLoadingHelper.h"

#include <array>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/cache/MvObjectPool.h"
#include "framework/cache/ResourceHelper.h"
#include "framework/cache/TemplateURI.h"
#include "framework/debug/DebugConfig.h"
#include "framework/scene/ILoadingHooks.h"
#include "framework/scene/ISwitchUi.h"
#include "framework/scene/PrintedLoadingPage.h"
#include "framework/singleton/WorldServices.h"

namespace mv {
namespace {

// Objects obtained once during loading so the first shots find them pooled.
struct WarmUp {
  const char* path;
  int count;
  bool goodPhoneOnly;
  bool placedAtObtain;  // obtained at the far point; otherwise moved there afterwards
};
constexpr std::array<WarmUp, 3> kWarmUps{{
    {qJ::TemplateURI::bulletShell, 3, true, true},
    {qJ::TemplateURI::commonBulletHole, 3, true, false},
    {qJ::TemplateURI::blood, 4, false, false},
}};
constexpr eng::Vector3 kOutOfSight{-1000.0f, -1000.0f, -1000.0f};

}  // namespace

eng::Routine PlayLoadingHelper::PreLoad() {
  // Without the game's hooks (a world of the framework alone) its own steps run by themselves.
  ILoadingHooks* hooks = GetWorld().GetService<ILoadingHooks>();
  if (auto* pool = qJ::MvObjectPool::Existing()) pool->Clear();
  if (auto* assets = qJ::ResourceHelper::Existing()) assets->ClearOnLoad();
  if (hooks) hooks->BeforePlaySteps();
  const bool goodPhone = !hooks || hooks->IsGoodPhone();
  AddProcess([] { qJ::DebugConfig::Instance(); });
  if (hooks) hooks->AddPlaySteps(*this, goodPhone);
  AddPoolWarmUps(goodPhone);
  if (hooks) AddProcess([hooks] { hooks->PlayerReady(); });
  for (int i = 0; i < kClosingWaits; ++i) AddProcess(Wait(kClosingWait));
  return ProcessC();
}

void PlayLoadingHelper::AddPoolWarmUps(bool goodPhone) {
  for (const WarmUp& w : kWarmUps) {
    if (w.goodPhoneOnly && !goodPhone) continue;
    for (int i = 0; i < w.count; ++i)
      AddProcess([w] {
        auto& pool = qJ::MvObjectPool::Instance();
        if (w.placedAtObtain) {
          pool.Obtain(w.path, kOutOfSight, eng::Quaternion::Identity(), kWarmUpDuration);
        } else if (eng::SceneObject* object = pool.Obtain(w.path, kWarmUpDuration)) {
          object->SetPosition(kOutOfSight);
        }
      });
  }
}

void PlayLoadingHelper::OnFinished() {
  // The motor, joystick and fire button wait for the loading to be marked finished: a finish
  // step that fails must not keep them waiting for ever.
  eng::World& world = GetWorld();
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"closing the pages",
       [&] { qJ::WorldServices::Get<ISwitchUi, PrintedLoadingPage>(world).CloseAllPages(); }},
      {"the play finish",
       [&] {
         if (ILoadingHooks* hooks = world.GetService<ILoadingHooks>()) hooks->FinishPlay();
       }},
  };
  for (const auto& [what, step] : steps) {
    try {
      step();
    } catch (const std::exception& e) {
      eng::Log::Error("play loading: ", what, " failed (", e.what(), "); the level starts anyway");
    } catch (...) {
      eng::Log::Error("play loading: ", what,
                      " failed with no standard exception; the level starts anyway");
    }
  }
  BaseLoadingHelper::OnFinished();
}

}  // namespace mv
