/*
 * Defines the scene node that ties a tree of objects, a local transform and a set of owned
 * components together. Parents and children refer to each other by plain pointers, while
 * components belong to their object. The component searches are templates built on GetComponent
 * and GetComponents, which pass over components waiting to be destroyed; the searches through
 * children and parents add the activity test. Component's own lookup templates are completed at
 * the end, where they forward to the owning object.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

class World;

// Self measures along the object's own rotated axes, World along the fixed world axes.
enum class Space { Self, World };

// A node of a scene: name, active flag, tag, layer, a transform in a tree, and components.
// Create them through World::CreateObject; destroy through World::Destroy.
class SceneObject : public Object {
 public:
  // A new object starts as an active root without a parent. It keeps a pointer to the world, which
  // must therefore outlive it.
  explicit SceneObject(World& world) : world_(&world) {}
  // Frees the components but not the children, which are held as plain pointers.
  ~SceneObject() override;

  World& GetWorld() const { return *world_; }

  // --- identity ---
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  // The scene this object belongs to; 0 for objects kept across scene loads.
  int SceneId() const;
  bool IsBeingDestroyed() const { return destroyPending_; }

  // --- activity ---
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // --- hierarchy ---
  SceneObject* Parent() const { return parent_; }
  SceneObject& Root();
  // Re-parent; `keepWorldPose` keeps the world position, rotation and (roughly) scale.
  void SetParent(SceneObject* parent, bool keepWorldPose = true);
  // This is the live list: SetParent and SetSiblingIndex change it, so copy it before a loop that
  // calls them. Unlike FindChild, it does not leave out children waiting to be destroyed.
  const std::vector<SceneObject*>& Children() const { return children_; }
  std::size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // A descendant by slash-separated names ("Body/Head"); inactive children included.
  SceneObject* FindChild(std::string_view path) const;
  // Depth-first, this object first when `includeSelf`.
  void ForEachDescendant(const std::function<void(SceneObject&)>& visit, bool includeSelf = true);
  bool IsChildOf(const SceneObject& ancestor) const;

  // --- transform (local to the parent) ---
  const Vector3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
  const Quaternion& LocalRotation() const { return localRotation_; }
  // Normalized on each store, so rounding errors do not build up into a skewed rotation over many
  // small turns.
  void SetLocalRotation(const Quaternion& r) { localRotation_ = r.Normalized(); }
  const Vector3& LocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) { localScale_ = s; }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  // --- transform (world) ---
  Vector3 Position() const;
  void SetPosition(const Vector3& p);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& r);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 LossyScale() const;
  Matrix4 LocalToWorld() const;
  // Nothing is cached: each call multiplies the matrices up to the root and inverts the result, so
  // keep the matrix when converting many points.
  Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vector3 TransformPoint(const Vector3& p) const { return LocalToWorld().MultiplyPoint(p); }
  Vector3 InverseTransformPoint(const Vector3& p) const { return WorldToLocal().MultiplyPoint(p); }
  // Applies rotation only. For an unrotated object at the origin with scale 2, TransformPoint
  // turns (1,0,0) into (2,0,0), while this leaves it at (1,0,0).
  Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return Rotation().Inverse() * d; }
  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  // The order does not matter, because each setter reads only the parent's transform and writes
  // its own local field.
  void SetPositionAndRotation(const Vector3& p, const Quaternion& r) { SetPosition(p); SetRotation(r); }
  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& target, const Vector3& up = Vector3::Up());

  // --- components ---
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    // The component is fully constructed before it is attached, so its constructor runs without an
    // owner. The cast is valid because Attach returns the same object it was given.
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // Adds an already made component (the registry's factories use this).
  Component& Attach(std::unique_ptr<Component> component);
  // The first component that is a T (subclasses included), or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
    return out;
  }
  template <class T>
  T& GetOrAddComponent() {
    // A component waiting to be destroyed does not count as present, so a fresh one is added
    // beside it.
    if (T* t = GetComponent<T>()) return *t;
    return AddComponent<T>();
  }
  // Depth-first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // An inactive ancestor above this object also ends the search here, since activity is judged
    // over the whole chain.
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    // Each branch is searched to its full depth before the next sibling, so a deep match under the
    // first child wins over a direct match on the second.
    for (SceneObject* c : children_)
      if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then its parents.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
      // Goes on to the parent instead of giving up: with this object switched off under an active
      // parent, the parent's components can still be found.
      if (!includeInactive && !o->ActiveInHierarchy()) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  Component* GetComponentByType(const std::type_info& type) const;
  // Unlike the typed lookups, this list still contains components waiting to be destroyed.
  const std::vector<std::unique_ptr<Component>>& AllComponents() const { return components_; }

 private:
  friend class World;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    // Returning here cuts off the whole subtree, as nothing below an inactive object can be
    // active.
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (SceneObject* c : children_) c->CollectInChildren<T>(out, includeInactive);
  }
  void DetachFromParent();

  World* world_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int sceneId_ = 0;               // meaningful on roots; children follow their root
  bool activeSelf_ = true;
  // While set, FindChild passes over the object, though it stays in its parent's children_ until
  // it is detached.
  bool destroyPending_ = false;
  // Must agree with the parent's children_: when set, this object is listed there exactly once.
  // SetSiblingIndex relies on that, as it erases the found position without checking that there is
  // one.
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  // Kept in the order attached, so GetComponent returns the earliest match.
  std::vector<std::unique_ptr<Component>> components_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
};

// These bodies need the complete SceneObject, so they stand after the class. They go through
// owner_, which Attach sets, so a component must not call them from its constructor.
template <class T>
T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const { return owner_->GetComponentInChildren<T>(includeInactive); }
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const { return owner_->GetComponentInParent<T>(includeInactive); }

}  // namespace eng
