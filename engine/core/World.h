#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

namespace eng {

class ComponentRegistry;
class Resources;

// The steps of one frame, in the order RunFrame takes them. Engine services hook their
// per-frame work in with AddSystem at one of the named points.
enum class FramePhase {
  Input,            // input layer and queued host messages
  PhysicsSimulate,  // after the components' physics-step hooks, once per fixed step
  Navigation,       // after the components' per-frame hooks: the crowd moves its agents
  Frame,            // after navigation (animation, ...)
  LateFrame,        // after the components' late-frame hooks
  Render,
};

// One frame's clock advance, as a test or the main loop chooses it.
struct FrameStep {
  float delta = 1.0f / 60.0f;      // unscaled game seconds (scaled by the time scale)
  float realDelta = 1.0f / 60.0f;  // real seconds that passed
};

struct ScreenInfo {
  int width = 1280;
  int height = 720;
  float dpi = 160.0f;
};

enum class DevicePlatform { Desktop, Phone };

// The engine instance: the loaded scene and the kept objects, the frame, the clocks, routines and
// the services. The game reaches it through World::Current().
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();
  void MakeCurrent();

  // --- objects ---
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // Destroys at the end of the frame; removal hooks run then and handles turn false.
  void Destroy(SceneObject* object);
  void Destroy(Component* component);
  // Deep copy of a template or live object, with its current field values; handles inside the
  // copied subtree point into the copy. Creation hooks have run when it returns.
  SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                           SceneObject* parent = nullptr);
  // First active object with this name among the loaded and kept objects, in creation order.
  SceneObject* Find(std::string_view name) const;
  // Keeps the object's root (with its subtree and routines) alive across scene loads.
  void KeepAcrossLoads(SceneObject& object);
  // Every live root object of the loaded and kept scenes.
  std::vector<SceneObject*> Roots() const;
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : components_) {
      if (!c) continue;
      if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->IsActiveAndEnabled())) out.push_back(t);
    }
    return out;
  }

  // --- the frame ---
  // Runs one frame: input → first-frame hooks → physics steps (hooks, then simulation) →
  // per-frame hooks → navigation → frame systems → routines → late-frame hooks → render →
  // end-of-frame routines → deferred destroys.
  void RunFrame(const FrameStep& step);
  int AddSystem(FramePhase phase, std::function<void()> system);
  void RemoveSystem(int id);

  // --- clocks ---
  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  WallClock& Clock() { return clock_; }
  // Real time comes from a steady clock unless a test drives it through FrameStep::realDelta.
  void UseSteadyRealClock(bool steady);
  RoutineScheduler& Routines() { return routines_; }

  // --- scenes ---
  // A build list: index 0 is the start scene.
  void SetBuildList(std::vector<std::string> scenes) { buildList_ = std::move(scenes); }
  const std::vector<std::string>& BuildList() const { return buildList_; }
  int BuildIndex(std::string_view scene) const;
  // Scenes made in code (tests) instead of from a scene file.
  using SceneBuilder = std::function<void(World&)>;
  void RegisterSceneBuilder(std::string name, SceneBuilder builder);
  // Loads a scene in single mode over the next frames; objects not kept are destroyed on
  // activation. The new scene's creation hooks have run by the time the operation is done.
  AsyncOperation LoadSceneAsync(std::string name);
  // Loads at once (start-up and tests).
  bool LoadScene(const std::string& name);
  const std::string& SceneName() const { return sceneName_; }
  int SceneIndex() const { return BuildIndex(sceneName_); }
  bool IsLoadingScene() const { return pendingLoad_ != nullptr; }

  // --- services, resources, registry ---
  Resources& GetResources() { return *resources_; }
  ComponentRegistry& Registry() { return *registry_; }
  template <class S>
  S* GetService() const {
    auto it = services_.find(typeid(S));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
  }
  template <class S>
  void SetService(std::shared_ptr<S> service) {
    services_[typeid(S)] = std::static_pointer_cast<void>(std::move(service));
  }

  // --- device and application ---
  ScreenInfo& Screen() { return screen_; }
  const ScreenInfo& Screen() const { return screen_; }
  DevicePlatform Platform() const { return platform_; }
  void SetPlatform(DevicePlatform p) { platform_ = p; }
  void NotifyApplicationFocus(bool focused);
  void NotifyApplicationPause(bool paused);
  void Quit();
  bool QuitRequested() const { return quitRequested_; }

  // Objects of templates: stored outside every scene, never updated, never found.
  SceneObject& CreatePrototype(std::string name, SceneObject* parent = nullptr);
  void DestroyPrototype(SceneObject* root);
  // While a template or scene builds, components attach without hooks.
  class ConstructionScope {
   public:
    explicit ConstructionScope(World& w) : w_(w) { ++w_.constructing_; }
    ~ConstructionScope() { --w_.constructing_; }
   private:
    World& w_;
  };
  bool IsConstructing() const { return constructing_ > 0; }
  // Runs the creation and enable hooks of a subtree built under a ConstructionScope.
  void ActivateBuilt(SceneObject& root);
  // A template-side copy of an object (for templates that reuse other templates).
  SceneObject& ClonePrototype(const SceneObject& original, SceneObject* prototypeParent);

 private:
  friend class SceneObject;
  friend class Component;
  struct PendingLoad;
  struct System {
    int id;
    FramePhase phase;
    std::function<void()> run;
  };

  // Hook plumbing used by SceneObject and Component.
  void OnAttached(Component& c);
  void OnActiveChanged(SceneObject& object, bool wasActive);
  void OnEnabledChanged(Component& c);
  void NotifyBecameActive(Component& c);
  void NotifyBecameInactive(Component& c);
  template <class Hook>
  void CallHook(Component& c, const char* hookName, Hook&& hook);

  void AdvanceTime(const FrameStep& step);
  void RunSystems(FramePhase phase);
  void RunFirstFrameHooks();
  void RunPhysicsSteps();
  template <class Hook>
  void ForEachRunning(const char* hookName, Hook&& hook);
  void ProgressSceneLoad();
  void ActivateScene(const std::string& name);
  void FlushDestroys();
  void DestroyNow(SceneObject& object);
  void CollectGarbage();
  SceneObject& NewObject(std::string name, SceneObject* parent, bool prototype);
  SceneObject& CloneTree(const SceneObject& original, SceneObject* parent, bool prototype,
                         std::map<const Object*, Object*>& remap);
  SceneObject& CopyWithHandles(const SceneObject& original, SceneObject* parent, bool prototype);

  Time time_;
  WallClock clock_;
  RoutineScheduler routines_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<ComponentRegistry> registry_;
  std::map<std::type_index, std::shared_ptr<void>> services_;
  ScreenInfo screen_;
  DevicePlatform platform_ = DevicePlatform::Desktop;

  std::vector<std::unique_ptr<SceneObject>> objects_;     // creation order
  std::vector<std::unique_ptr<SceneObject>> prototypes_;
  std::vector<Component*> components_;                     // creation order; null when removed
  std::vector<Handle<Component>> pendingFirstFrame_;
  std::vector<Handle<SceneObject>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  std::vector<System> systems_;
  int nextSystemId_ = 1;
  std::uint64_t nextSerial_ = 1;
  int constructing_ = 0;
  bool garbage_ = false;

  std::vector<std::string> buildList_;
  std::map<std::string, SceneBuilder> sceneBuilders_;
  std::string sceneName_;
  int sceneId_ = 1;  // 0 marks kept objects
  std::unique_ptr<PendingLoad> pendingLoad_;

  bool steadyRealClock_ = false;
  double manualRealTime_ = 0.0;
  double steadyStart_ = 0.0;
  double physicsAccumulator_ = 0.0;
  bool quitRequested_ = false;
};

}  // namespace eng
