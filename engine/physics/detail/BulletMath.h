/*
 * Carries vectors, quaternions and poses across with no change of axes or units, and tests values
 * for being finite.
 */
#pragma once
// Conversions between our math types and the physics library's. Library-side header: only
// engine/physics sources include it.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsPose.h"

namespace eng::detail {

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
// btTransform takes the rotation first, whereas PhysicsPose lists the position first.
inline btTransform ToBt(const PhysicsPose& p) { return btTransform(ToBt(p.rotation), ToBt(p.position)); }
inline PhysicsPose FromBt(const btTransform& t) { return {FromBt(t.getOrigin()), FromBt(t.getRotation())}; }

// Infinity minus itself is NaN, and NaN equals nothing, so both fail; 3 - 3 is 0 and passes.
inline bool IsFinite(float v) { return v - v == 0.0f; }
inline bool IsFinite(const Vector3& v) { return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z); }
inline bool IsFinite(const Quaternion& q) { return IsFinite(q.x) && IsFinite(q.y) && IsFinite(q.z) && IsFinite(q.w); }

}  // namespace eng::detail
