/*
 * Implements the scene tree: activity, parent links, transforms and component lookup. Only local
 * position, rotation and scale are stored; world values are worked out on demand by walking up
 * parent_, so moving a parent needs no update of its children. World setters convert back into the
 * parent's space before storing. Changes of activity and newly attached components are reported to
 * the World, after the object's own state has been updated.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
  // A refused layer leaves the old one in place.
  if (!Ensure(layer >= 0 && layer < 32, "layer out of range 0..31")) return;
  layer_ = layer;
}

int SceneObject::SceneId() const {
  const SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->sceneId_;
}

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Must be read before the flag changes, since it depends on the flag. The world is called even
  // when an inactive ancestor keeps the effective state the same, so it has to compare with the
  // value passed.
  const bool was = ActiveInHierarchy();
  activeSelf_ = active;
  world_->OnActiveChanged(*this, was);
}

SceneObject& SceneObject::Root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

void SceneObject::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  // Walks up from the new parent; meeting this object, itself included, would close a loop and
  // make every walk along parent_ endless.
  for (SceneObject* p = parent; p; p = p->parent_)
    if (!Ensure(p != this, "an object cannot become its own descendant")) return;
  // The old activity, pose and scene all depend on the current parent chain, so they are captured
  // before detaching.
  const bool was = ActiveInHierarchy();
  const Vector3 worldPos = Position();
  const Quaternion worldRot = Rotation();
  const Vector3 worldScale = LossyScale();
  const int scene = SceneId();
  DetachFromParent();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  else sceneId_ = scene;  // a new root stays in the scene it was in
  if (keepWorldPose) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
    // Divides out the parent's scale per axis: world scale 2 under a parent scale of 4 gives a
    // local 0.5. An axis on which the parent's scale is 0 gets 0 instead of a division by zero.
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                   ps.z != 0 ? worldScale.z / ps.z : 0};
  }
  if (was != ActiveInHierarchy()) world_->OnActiveChanged(*this, was);
}

// Roots give 0, the same as a first child.
int SceneObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  // Clamped after the removal, so the size is the last valid slot: among 4 siblings, index 99
  // becomes 3 and puts the object last.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

// An empty path gives this object, and empty parts are skipped, so "/Body//Head" equals
// "Body/Head". Only the first child matching each name is followed: if two are called "Body" and
// just the second has a "Head", the result is nullptr.
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const SceneObject* next = nullptr;
    for (const SceneObject* c : current->children_)
      if (c->Name() == part && !c->destroyPending_) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<SceneObject*>(current);
}

void SceneObject::ForEachDescendant(const std::function<void(SceneObject&)>& visit, bool includeSelf) {
  if (includeSelf) visit(*this);
  // Copy: a visitor may re-parent.
  const auto children = children_;
  // The copy holds plain pointers, so a visitor must not free objects that are still to be
  // visited.
  for (SceneObject* c : children) c->ForEachDescendant(visit, true);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

Matrix4 SceneObject::LocalToWorld() const {
  const Matrix4 local = Matrix4::TRS(localPosition_, localRotation_, localScale_);
  // The local matrix stands on the right, so it is applied to a point first, then the parent's.
  return parent_ ? parent_->LocalToWorld() * local : local;
}

Vector3 SceneObject::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void SceneObject::SetPosition(const Vector3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion SceneObject::Rotation() const {
  return parent_ ? (parent_->Rotation() * localRotation_).Normalized() : localRotation_;
}

void SceneObject::SetRotation(const Quaternion& r) {
  // Solves parent * local = r for the local rotation.
  localRotation_ = parent_ ? (parent_->Rotation().Inverse() * r).Normalized() : r.Normalized();
}

Vector3 SceneObject::LossyScale() const {
  // A per-axis product that ignores rotation, so it is only approximate when a rotated child sits
  // under an unevenly scaled parent.
  return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

void SceneObject::Translate(const Vector3& delta, Space space) {
  SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void SceneObject::Rotate(const Vector3& euler, Space space) {
  const Quaternion q = Quaternion::Euler(euler);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self) SetLocalRotation(localRotation_ * q);
  else SetRotation(q * Rotation());
}

void SceneObject::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion q = Quaternion::AngleAxis(degrees, axis);
  // Rotates the offset from the point: at (3,0,0), turning 180 degrees about the up axis through
  // (1,0,0), the offset (2,0,0) becomes (-2,0,0) and the object lands at (-1,0,0).
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}

void SceneObject::LookAt(const Vector3& target, const Vector3& up) {
  const Vector3 dir = target - Position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation is kept.
  if (dir.SqrLength() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, up));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Owner and storage are in place before the world is told, so its handler can already reach the
  // object and find the component.
  c.owner_ = this;
  components_.push_back(std::move(component));
  world_->OnAttached(c);
  return c;
}

Component* SceneObject::GetComponentByType(const std::type_info& type) const {
  for (const auto& c : components_) {
    const Component& component = *c;
    // Compares the exact dynamic type, so a subclass does not match, unlike in GetComponent<T>.
    if (typeid(component) == type && !component.destroyPending_) return c.get();
  }
  return nullptr;
}

}  // namespace eng
