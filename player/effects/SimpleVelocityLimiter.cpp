/*
 * Raises a body's drag with its speed and caps the speed, once per physics step. The thresholds
 * are compared as squares prepared by ComputeSquares, so it has to run again after they change.
 */
#include "player/effects/SimpleVelocityLimiter.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace qJ {

void SimpleVelocityLimiter::OnCreate() {
  rb = GetComponent<eng::Rigidbody>();
  if (rb) originalDrag = rb->Drag();
  ComputeSquares();
}

void SimpleVelocityLimiter::Initialize(float dragStart, float dragMax, float maxSpeed,
                                       float maxDragValue) {
  dragStartVelocity = dragStart;
  dragMaxVelocity = dragMax;
  maxVelocity = maxSpeed;
  maxDrag = maxDragValue;
  ComputeSquares();
}

void SimpleVelocityLimiter::ComputeSquares() {
  sqrDragStartVelocity = dragStartVelocity * dragStartVelocity;
  sqrDragVelocityRange = dragMaxVelocity * dragMaxVelocity - sqrDragStartVelocity;
  sqrMaxVelocity = maxVelocity * maxVelocity;
}

void SimpleVelocityLimiter::OnPhysicsStep() {
  if (!rb) return;
  const eng::Vector3 velocity = rb->Velocity();
  const float q = velocity.SqrLength();
  if (q <= sqrDragStartVelocity) {
    rb->SetDrag(originalDrag);
    return;
  }
  // No range between the two speeds: all the extra drag at once.
  const float fraction =
      sqrDragVelocityRange > 0.0f
          ? std::clamp((q - sqrDragStartVelocity) / sqrDragVelocityRange, 0.0f, 1.0f)
          : 1.0f;
  // With thresholds 10 and 20 the range is 300; at speed 15 the fraction is (225 - 100) / 300,
  // about 0.42, so a drag of 0 with maxDrag 1.2 becomes 0.5.
  rb->SetDrag(originalDrag + (maxDrag - originalDrag) * fraction);
  if (q > sqrMaxVelocity) rb->SetVelocity(velocity.Normalized() * maxVelocity);
}

}  // namespace qJ
