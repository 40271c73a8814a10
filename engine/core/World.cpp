/*
 * Runs the life of scene objects and their components: building, copying, activating, updating
 * each frame and destroying. New components enter one flat list, get their creation and enable
 * hooks, then wait in a queue for their first-frame hook before the per-frame passes reach them.
 * Destroy only marks and queues; the end of the frame runs the removal hooks and frees the memory.
 * Templates live in a separate list and get no hooks. A scene change destroys the old roots at
 * once, builds the new scene with hooks held back, then activates it root by root.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {
namespace {

World* g_current = nullptr;
// Every live world, oldest first: when the current one goes, the newest still alive takes over
// (a world's own "previous" may have gone before it).
std::vector<World*> g_live;
// Loaded scenes count up from 1, so they never meet these two reserved ids.
constexpr int kPrototypeScene = -1;
constexpr int kKeptScene = 0;
constexpr int kMaxPhysicsStepsPerFrame = 8;

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// The stage goes from 0 to 2, one step per frame; the frame after that activates the scene.
struct World::PendingLoad {
  std::string name;
  AsyncOperation op;
  int stage = 0;
};

World::World() : routines_(time_) {
  g_live.push_back(this);
  g_current = this;
  steadyStart_ = SteadySeconds();
  time_.realClockContext_ = this;
  // The lambda captures nothing and gets the world through the context pointer. It reads the flag
  // on each call, so switching clocks takes effect at once.
  time_.realClock_ = [](const void* w) {
    const World* world = static_cast<const World*>(w);
    return world->steadyRealClock_ ? SteadySeconds() - world->steadyStart_ : world->manualRealTime_;
  };
  registry_ = std::make_unique<ComponentRegistry>();
  resources_ = std::make_unique<Resources>(*this);
}

// Every root still goes through DestroyNow, so OnDisable and OnRemove run while resources and
// services exist. The explicit clears then fix the teardown order instead of leaving it to the
// order of the members.
World::~World() {
  for (auto& o : objects_)
    if (!o->parent_ && !o->destroyPending_) {
      o->destroyPending_ = true;
      DestroyNow(*o);
    }
  CollectGarbage();
  objects_.clear();
  resources_.reset();  // templates give their prototypes back first
  prototypes_.clear();
  services_.clear();   // services may still unhook their systems from a live world
  std::erase(g_live, this);
  if (g_current == this) g_current = g_live.empty() ? nullptr : g_live.back();
}

World* World::Current() { return g_current; }
void World::MakeCurrent() { g_current = this; }

// With a steady clock this moves on within a frame, while frameRealTime_ keeps the value sampled
// when the frame began.
double Time::RealtimeSinceStartup() const { return realClock_ ? realClock_(realClockContext_) : frameRealTime_; }

void World::UseSteadyRealClock(bool steady) {
  steadyRealClock_ = steady;
  // Turning the steady clock on continues from the manual time: at 12 manual seconds the start
  // lies 12 seconds back, so the first reading is about 12.
  steadyStart_ = SteadySeconds() - manualRealTime_;
}

// ---------------------------------------------------------------- objects

SceneObject& World::NewObject(std::string name, SceneObject* parent, bool prototype) {
  auto object = std::make_unique<SceneObject>(*this);
  SceneObject& o = *object;
  o.SetName(std::move(name));
  if (parent) {
    o.parent_ = parent;
    parent->children_.push_back(&o);
  } else {
    o.sceneId_ = prototype ? kPrototypeScene : sceneId_;
  }
  (prototype ? prototypes_ : objects_).push_back(std::move(object));
  return o;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
  // A child of a template object must join the template list too, or scene passes would find it.
  const bool prototype = parent && parent->SceneId() == kPrototypeScene;
  return NewObject(std::move(name), parent, prototype);
}

SceneObject& World::CreatePrototype(std::string name, SceneObject* parent) {
  return NewObject(std::move(name), parent, true);
}

// Frees the subtree immediately and without removal hooks, since OnAttached leaves template
// components unregistered. The subtree is gathered first because the erase needs every member, not
// just the root.
void World::DestroyPrototype(SceneObject* root) {
  if (!root || root->SceneId() != kPrototypeScene) return;
  std::vector<SceneObject*> doomed;
  root->ForEachDescendant([&](SceneObject& o) { doomed.push_back(&o); });
  root->DetachFromParent();
  std::erase_if(prototypes_, [&](const auto& p) {
    return std::find(doomed.begin(), doomed.end(), p.get()) != doomed.end();
  });
}

void World::Destroy(SceneObject* object) {
  if (!object || object->destroyPending_) return;
  if (object->SceneId() == kPrototypeScene) {
    Log::Error("Destroy: '", object->Name(), "' belongs to a template; templates are not destroyed this way");
    return;
  }
  // Marking the whole subtree now makes a later Destroy of any part of it do nothing, and lets
  // CloneTree and NotifyBecameActive pass over the marked parts.
  object->ForEachDescendant([](SceneObject& o) {
    o.destroyPending_ = true;
    for (auto& c : o.components_) c->destroyPending_ = true;
  });
  destroyObjects_.emplace_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  component->destroyPending_ = true;
  destroyComponents_.emplace_back(component);
}

// Works on the root because ActivateScene decides per root what survives. Keeping a child
// therefore keeps its whole tree.
void World::KeepAcrossLoads(SceneObject& object) {
  SceneObject& root = object.Root();
  if (root.sceneId_ == kPrototypeScene) return;
  root.sceneId_ = kKeptScene;
}

std::vector<SceneObject*> World::Roots() const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_)
    if (!o->parent_) out.push_back(o.get());
  return out;
}

SceneObject* World::Find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o->Name() == name && o->ActiveInHierarchy()) return o.get();
  return nullptr;
}

// Copies depth first and records each original with its copy in `remap`. State is written straight
// into the fields, so no change notifications fire. Parts waiting for destruction are left out, as
// are components the registry returns no clone for.
SceneObject& World::CloneTree(const SceneObject& original, SceneObject* parent, bool prototype,
                              std::map<const Object*, Object*>& remap) {
  SceneObject& copy = NewObject(original.Name(), parent, prototype);
  remap[&original] = &copy;
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.activeSelf_ = original.activeSelf_;
  copy.localPosition_ = original.localPosition_;
  copy.localRotation_ = original.localRotation_;
  copy.localScale_ = original.localScale_;
  for (const auto& c : original.components_) {
    if (c->destroyPending_) continue;
    std::unique_ptr<Component> clone = registry_->Clone(*c);
    if (!clone) continue;
    clone->enabled_ = c->enabled_;
    Component& attached = copy.Attach(std::move(clone));
    remap[c.get()] = &attached;
  }
  for (const SceneObject* child : original.children_)
    if (!child->destroyPending_) CloneTree(*child, &copy, prototype, remap);
  return copy;
}

// Handles are remapped only after the whole tree exists, because a component may point to an
// object that is copied later than itself. The scope holds back all hooks until then.
SceneObject& World::CopyWithHandles(const SceneObject& original, SceneObject* parent, bool prototype) {
  ConstructionScope scope(*this);
  std::map<const Object*, Object*> remap;
  SceneObject& copy = CloneTree(original, parent, prototype, remap);
  for (const auto& [from, to] : remap)
    if (auto* c = dynamic_cast<Component*>(to)) registry_->RemapHandles(*c, remap);
  return copy;
}

SceneObject& World::ClonePrototype(const SceneObject& original, SceneObject* prototypeParent) {
  return CopyWithHandles(original, prototypeParent, true);
}

SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent) {
  SceneObject& copy = CopyWithHandles(original, parent, parent && parent->SceneId() == kPrototypeScene);
  // Inside an outer construction scope the hooks are left to the code that opened it;
  // ActivateScene, for one, activates all new roots at the end.
  if (copy.SceneId() != kPrototypeScene && constructing_ == 0) ActivateBuilt(copy);
  return copy;
}

SceneObject& World::Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                                SceneObject* parent) {
  SceneObject& copy = CopyWithHandles(original, parent, parent && parent->SceneId() == kPrototypeScene);
  // Placed before activation, so OnCreate and OnEnable already see the final position and
  // rotation.
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  if (copy.SceneId() != kPrototypeScene && constructing_ == 0) ActivateBuilt(copy);
  return copy;
}

// ---------------------------------------------------------------- hooks

template <class Hook>
void World::CallHook(Component& c, const char* hookName, Hook&& hook) {
  try {
    hook(c);
  } catch (const std::exception& e) {
    Log::Error(c.TypeName(), " on '", c.owner_->Name(), "': ", hookName, " failed: ", e.what());
  } catch (...) {
    Log::Error(c.TypeName(), " on '", c.owner_->Name(), "': ", hookName, " failed");
  }
}

// Components built under a scope or in a template get a serial but stay unregistered; for the
// former, ActivateBuilt catches up later. phaseIndex_ is the component's slot in components_ and
// must match it, because removal clears the slot by that index.
void World::OnAttached(Component& c) {
  c.serial_ = nextSerial_++;
  if (constructing_ > 0 || c.owner_->SceneId() == kPrototypeScene) return;
  c.registered_ = true;
  c.phaseIndex_ = components_.size();
  components_.push_back(&c);
  if (c.owner_->ActiveInHierarchy()) NotifyBecameActive(c);
}

void World::ActivateBuilt(SceneObject& root) {
  std::vector<Component*> fresh;
  root.ForEachDescendant([&](SceneObject& o) {
    for (auto& c : o.components_)
      if (!c->registered_) fresh.push_back(c.get());
  });
  // All are registered before the first hook runs, so an OnCreate that searches for components
  // finds the whole subtree.
  for (Component* c : fresh) {
    c->registered_ = true;
    c->phaseIndex_ = components_.size();
    components_.push_back(c);
  }
  // Handles, not pointers: a creation hook may destroy what comes after it.
  std::vector<Handle<Component>> handles(fresh.begin(), fresh.end());
  for (auto& h : handles)
    if (Component* c = h.Get(); c && c->owner_->ActiveInHierarchy()) NotifyBecameActive(*c);
}

// Safe to call repeatedly: each flag is set before its hook, so a hook that toggles its own object
// does not run twice. OnCreate runs even on a disabled component, once its object is active;
// OnEnable needs both.
void World::NotifyBecameActive(Component& c) {
  if (c.destroyPending_) return;
  if (!c.created_) {
    c.created_ = true;
    CallHook(c, "OnCreate", [](Component& x) { x.OnCreate(); });
    if (!c.owner_->ActiveInHierarchy()) return;  // the hook deactivated its object
  }
  if (c.enabled_ && !c.enableNotified_) {
    c.enableNotified_ = true;
    CallHook(c, "OnEnable", [](Component& x) { x.OnEnable(); });
  }
  // Queued even while disabled; RunFirstFrameHooks holds it back until the component is enabled
  // and active.
  if (!c.started_ && !c.firstFrameQueued_) {
    c.firstFrameQueued_ = true;
    pendingFirstFrame_.emplace_back(&c);
  }
}

void World::NotifyBecameInactive(Component& c) {
  if (c.enableNotified_) {
    c.enableNotified_ = false;
    CallHook(c, "OnDisable", [](Component& x) { x.OnDisable(); });
  }
  routines_.StopAll(c);
}

void World::OnActiveChanged(SceneObject& object, bool wasActive) {
  const bool now = object.ActiveInHierarchy();
  // Under an inactive parent, switching the object's own flag changes nothing in effect, so no
  // hook is due.
  if (now == wasActive) return;
  std::vector<Handle<Component>> affected;
  // Children switched off themselves are skipped with their subtrees: they were inactive before
  // and stay so.
  std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
    for (auto& c : o.components_)
      if (c->registered_) affected.emplace_back(c.get());
    for (SceneObject* child : o.children_)
      if (child->activeSelf_) collect(*child);
  };
  collect(object);
  for (auto& h : affected) {
    Component* c = h.Get();
    if (!c) continue;
    // Checked again per component, because the hook of an earlier one may have deactivated this
    // one.
    if (now && c->owner_->ActiveInHierarchy()) NotifyBecameActive(*c);
    else if (!now) NotifyBecameInactive(*c);
  }
}

// Disabling a component runs OnDisable but leaves its routines going; deactivating its object
// stops them too, in NotifyBecameInactive.
void World::OnEnabledChanged(Component& c) {
  if (!c.registered_ || !c.owner_->ActiveInHierarchy()) return;
  if (c.enabled_) NotifyBecameActive(c);
  else if (c.enableNotified_) {
    c.enableNotified_ = false;
    CallHook(c, "OnDisable", [](Component& x) { x.OnDisable(); });
  }
}

// ---------------------------------------------------------------- the frame

int World::AddSystem(FramePhase phase, std::function<void()> system) {
  systems_.push_back({nextSystemId_, phase, std::move(system)});
  return nextSystemId_++;
}

void World::RemoveSystem(int id) {
  std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void World::RunSystems(FramePhase phase) {
  // Working on a copy means a system removed during the pass still runs in it, and an added one
  // waits for the next pass.
  const auto systems = systems_;  // a system may add or remove systems
  for (const System& s : systems) {
    if (s.phase != phase) continue;
    try {
      s.run();
    } catch (const std::exception& e) {
      Log::Error("engine system failed: ", e.what());
    } catch (...) {
      Log::Error("engine system failed with an exception that is no standard one");
    }
  }
}

void World::AdvanceTime(const FrameStep& step) {
  Time& t = time_;
  ++t.frameCount_;
  const float unscaled = std::max(0.0f, step.delta);
  t.unscaledDeltaTime_ = unscaled;
  // The cap applies before the scale, and unscaled time is not capped. With a cap of 0.1 and a
  // scale of 2, a step of 0.5 gives a delta of 0.2 while unscaled time gains 0.5.
  t.deltaTime_ = std::min(unscaled, t.maximumDeltaTime_) * t.timeScale_;
  t.gameTime_ += t.deltaTime_;
  t.unscaledTime_ += unscaled;
  // A running average: a smoothed 0.02 followed by a delta of 0.03 gives 0.016 + 0.006 = 0.022.
  // The first frame has no past and takes its delta as it is.
  t.smoothDeltaTime_ = t.frameCount_ == 1 ? t.deltaTime_ : t.smoothDeltaTime_ * 0.8f + t.deltaTime_ * 0.2f;
  if (!steadyRealClock_) manualRealTime_ += std::max(0.0f, step.realDelta);
  const double real = t.RealtimeSinceStartup();
  // A clock that went backwards counts as 0, and a long pause as at most one second.
  t.realDeltaTime_ = static_cast<float>(std::clamp(real - t.frameRealTime_, 0.0, 1.0));
  t.frameRealTime_ = real;
}

template <class Hook>
void World::ForEachRunning(const char* hookName, Hook&& hook) {
  // Components added during this pass wait for the next frame.
  const std::size_t count = components_.size();
  // Goes by index because a hook may attach components, and the growing list would invalidate
  // iterators. Removed components leave null slots.
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->IsActiveAndEnabled()) CallHook(*c, hookName, hook);
  }
}

// Takes the queue in rounds: hooks may queue more components, which run in the next round.
// Components not yet enabled and active are carried over, and the loop ends when a round adds
// nothing new.
void World::RunFirstFrameHooks() {
  while (!pendingFirstFrame_.empty()) {
    auto pending = std::move(pendingFirstFrame_);
    pendingFirstFrame_.clear();
    std::vector<Handle<Component>> later;
    for (auto& h : pending) {
      Component* c = h.Get();
      if (!c || c->started_) continue;
      if (!c->IsActiveAndEnabled()) {
        later.push_back(h);  // runs once it is enabled and active again
        continue;
      }
      c->started_ = true;
      c->firstFrameQueued_ = false;
      CallHook(*c, "OnFirstFrame", [](Component& x) { x.OnFirstFrame(); });
    }
    // Components added by first-frame hooks get theirs in this same pass.
    if (pendingFirstFrame_.empty()) {
      pendingFirstFrame_ = std::move(later);
      break;
    }
    pendingFirstFrame_.insert(pendingFirstFrame_.end(), later.begin(), later.end());
    if (later.size() == pendingFirstFrame_.size()) break;
  }
}

void World::RunPhysicsSteps() {
  Time& t = time_;
  if (t.timeScale_ <= 0.0f) return;
  // Unused time carries over between frames: with a fixed step of 0.02 and 0.05 gathered, two
  // steps run and about 0.01 remains.
  physicsAccumulator_ += t.deltaTime_;
  const float frameDelta = t.deltaTime_;
  int steps = 0;
  while (physicsAccumulator_ >= t.fixedDeltaTime_ && steps < kMaxPhysicsStepsPerFrame) {
    physicsAccumulator_ -= t.fixedDeltaTime_;
    ++steps;
    t.inPhysicsStep_ = true;
    // Hooks and systems that read the delta time during a step see the fixed step; the frame's own
    // value is put back afterwards.
    t.deltaTime_ = t.fixedDeltaTime_;
    ForEachRunning("OnPhysicsStep", [](Component& c) { c.OnPhysicsStep(); });
    RunSystems(FramePhase::PhysicsSimulate);
    t.inPhysicsStep_ = false;
    t.deltaTime_ = frameDelta;
  }
  // A long stall drops the steps it could not take rather than spiralling.
  if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = std::min(physicsAccumulator_, (double)t.fixedDeltaTime_);
}

void World::RunFrame(const FrameStep& step) {
  AdvanceTime(step);
  RunSystems(FramePhase::Input);
  resources_->ProgressAsync();
  // Comes before the first-frame hooks, so a scene activated here gets them and its first updates
  // in this same frame.
  ProgressSceneLoad();
  RunFirstFrameHooks();
  RunPhysicsSteps();
  RunFirstFrameHooks();  // components added by input or physics start before their first frame
  ForEachRunning("OnFrame", [](Component& c) { c.OnFrame(); });
  RunSystems(FramePhase::Navigation);
  RunSystems(FramePhase::Frame);
  routines_.ResumeFrame();
  ForEachRunning("OnLateFrame", [](Component& c) { c.OnLateFrame(); });
  RunSystems(FramePhase::LateFrame);
  RunSystems(FramePhase::Render);
  routines_.ResumeEndOfFrame();
  // Last, so that objects passed to Destroy during the frame stay in memory until every pass is
  // over.
  FlushDestroys();
}

// ---------------------------------------------------------------- destroying

void World::DestroyNow(SceneObject& root) {
  std::vector<SceneObject*> doomed;
  root.ForEachDescendant([&](SceneObject& o) { doomed.push_back(&o); });
  for (SceneObject* o : doomed)
    for (auto& c : o->components_) {
      c->destroyPending_ = true;
      if (c->enableNotified_) {
        c->enableNotified_ = false;
        CallHook(*c, "OnDisable", [](Component& x) { x.OnDisable(); });
      }
    }
  for (SceneObject* o : doomed)
    for (auto& c : o->components_) {
      if (c->created_) CallHook(*c, "OnRemove", [](Component& x) { x.OnRemove(); });
      routines_.StopAll(*c);
    }
  root.DetachFromParent();
  for (SceneObject* o : doomed) {
    // The slot is cleared rather than erased, so the phaseIndex_ of every other component stays
    // right until the list is compacted.
    for (auto& c : o->components_)
      if (c->registered_) components_[c->phaseIndex_] = nullptr;
    // CollectGarbage recognises dead objects by their released handle, so this step is what marks
    // them for freeing.
    o->ReleaseHandle();
    for (auto& c : o->components_) c->ReleaseHandle();
  }
  garbage_ = true;
}

void World::FlushDestroys() {
  // Loops because removal hooks may destroy more. Each round takes the queues over first, so new
  // entries land in empty ones.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& h : components) {
      Component* c = h.Get();
      if (!c) continue;
      if (c->enableNotified_) {
        c->enableNotified_ = false;
        CallHook(*c, "OnDisable", [](Component& x) { x.OnDisable(); });
      }
      if (c->created_) CallHook(*c, "OnRemove", [](Component& x) { x.OnRemove(); });
      routines_.StopAll(*c);
      // Cleared before the erase below frees the component, so the list keeps no dangling pointer.
      if (c->registered_) components_[c->phaseIndex_] = nullptr;
      auto& list = c->owner_->components_;
      std::erase_if(list, [c](const auto& p) { return p.get() == c; });
    }
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& h : objects)
      if (SceneObject* o = h.Get()) DestroyNow(*o);
  }
  CollectGarbage();
}

void World::CollectGarbage() {
  if (!garbage_) return;
  garbage_ = false;
  std::erase_if(components_, [](Component* c) { return c == nullptr; });
  // Compacting shifts slots: [A, null, B] becomes [A, B], and B's index goes from 2 to 1.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->phaseIndex_ = i;
  // Released handles mark the dead: their slots no longer resolve to them.
  std::erase_if(objects_, [](const auto& o) { return HandleTable::Resolve(o->HandleId()) != o.get(); });
}

// ---------------------------------------------------------------- scenes

int World::BuildIndex(std::string_view scene) const {
  for (std::size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i] == scene) return static_cast<int>(i);
  return -1;
}

// A second builder under the same name replaces the first. A builder also takes precedence over
// resources when the scene is activated.
void World::RegisterSceneBuilder(std::string name, SceneBuilder builder) {
  sceneBuilders_[std::move(name)] = std::move(builder);
}

// Only one load may be pending. A refused request returns an operation that has already failed and
// leaves the running load alone.
AsyncOperation World::LoadSceneAsync(std::string name) {
  AsyncOperation op;
  if (pendingLoad_) {
    Log::Error("scene '", name, "' not loaded: scene '", pendingLoad_->name, "' is still loading");
    op.Fail();
    return op;
  }
  if (BuildIndex(name) < 0 && !sceneBuilders_.count(name)) {
    Log::Error("scene '", name, "' is not in the build list");
    op.Fail();
    return op;
  }
  pendingLoad_ = std::make_unique<PendingLoad>(PendingLoad{std::move(name), op, 0});
  return op;
}

bool World::LoadScene(const std::string& name) {
  if (BuildIndex(name) < 0 && !sceneBuilders_.count(name)) {
    Log::Error("scene '", name, "' is not in the build list");
    return false;
  }
  ActivateScene(name);
  return true;
}

void World::ProgressSceneLoad() {
  if (!pendingLoad_) return;
  PendingLoad& load = *pendingLoad_;
  // Reading the file, then building: the frames between let the loading page draw.
  if (load.stage < 2) {
    ++load.stage;
    // Progress reads 0.45, then 0.9, and completes only after activation.
    load.op.SetProgress(0.45f * load.stage);
    return;
  }
  // Taken out before activation, so the new scene's creation hooks see no load in progress and may
  // start the next one.
  auto finished = std::move(pendingLoad_);
  ActivateScene(finished->name);
  finished->op.Complete();
}

void World::ActivateScene(const std::string& name) {
  for (SceneObject* root : Roots())
    if (root->sceneId_ != kKeptScene) {
      // The whole subtree is marked first, so a removal hook that calls Destroy on a part of it
      // queues nothing.
      root->ForEachDescendant([](SceneObject& o) { o.destroyPending_ = true; });
      DestroyNow(*root);
    }
  CollectGarbage();
  ++sceneId_;
  sceneName_ = name;
  // Valid as a boundary only because the dead objects were collected above; the builder's objects
  // are appended from here on.
  const std::size_t firstNew = objects_.size();
  {
    // The scope ends with this block, before the activation below, so objects that creation hooks
    // instantiate are activated at once.
    ConstructionScope scope(*this);
    if (auto it = sceneBuilders_.find(name); it != sceneBuilders_.end()) it->second(*this);
    else resources_->BuildScene(name);
  }
  // Every creation hook of the scene runs after the whole scene exists.
  std::vector<Handle<SceneObject>> roots;
  // Gathered as handles before any hook runs, since hooks may add objects to the list or destroy a
  // later root.
  for (std::size_t i = firstNew; i < objects_.size(); ++i)
    if (!objects_[i]->parent_) roots.emplace_back(objects_[i].get());
  for (auto& r : roots)
    if (r) ActivateBuilt(*r);
  Log::Info("scene '", name, "' loaded");
}

// ---------------------------------------------------------------- application

void World::NotifyApplicationFocus(bool focused) {
  ForEachRunning("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::NotifyApplicationPause(bool paused) {
  ForEachRunning("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::Quit() {
  if (quitRequested_) return;
  // Set before the hooks, so a Quit called from one of them returns at once and each component is
  // told only once.
  quitRequested_ = true;
  ForEachRunning("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace eng
