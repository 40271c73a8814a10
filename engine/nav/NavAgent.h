#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavPathStatus.h"

namespace eng {

class NavScene;

// Walks its object over the scene's navmesh to a destination, as a member of the scene's one
// crowd (see NavScene), keeping clear of walls and of the other agents.
//
// Enabled on an active object, the agent joins the crowd at its object's position, snapped to
// the nearest floor of the mesh, and from then on writes its object's position (and, with
// updateRotation, its heading) in every navigation step; moving the object's transform by hand
// meanwhile places the agent there (snapped). Disabled, it leaves the crowd and leaves the
// transform alone: that is how an actor teleports (disable, set the position, enable).
//
// Arrival: callers test the ground distance between the object and Destination(). With a
// stopping distance of 0 (the default) the agent ends exactly on the destination it reads back
// (the requested point snapped to the mesh), so that distance becomes 0; with a stopping
// distance it halts that far short. A point with no mesh near it, or on floor the agent cannot
// reach, leaves the agent standing: the path status says Invalid or Partial, and a warning is
// logged once until a reachable destination is set.
class NavAgent : public Component {
 public:
  // --- movement settings (apply from the next step)
  float Speed() const { return speed_; }  // top speed, units per second
  void SetSpeed(float speed) { speed_ = speed; }
  float Acceleration() const { return acceleration_; }  // units per second squared
  void SetAcceleration(float acceleration) { acceleration_ = acceleration; }
  float AngularSpeed() const { return angularSpeed_; }  // degrees per second of turning
  void SetAngularSpeed(float degrees) { angularSpeed_ = degrees; }
  float StoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
  // Turns the object to face where it walks (off while an actor aims elsewhere).
  bool UpdateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool update) { updateRotation_ = update; }
  float Radius() const { return radius_; }  // how wide other agents pass it
  float Height() const { return height_; }

  // --- moving
  // Sets where to walk; false when the point is unreachable (the agent then stands). An agent
  // that is disabled or not yet on a mesh keeps the point and sets out once it joins.
  bool SetDestination(const Vector3& point);
  const Vector3& Destination() const { return destination_; }
  NavPathStatus PathStatus() const { return status_; }
  // A destination is set and not yet reached.
  bool HasPath() const { return moving_; }
  // Stopped, the agent halts where it is and keeps its destination; resumed, it walks on.
  bool IsStopped() const { return stopped_; }
  void SetStopped(bool stopped);
  void Stop() { SetStopped(true); }
  void Resume() { SetStopped(false); }
  // The crowd's velocity of the agent (zero while it is not in the crowd). Setting it replaces
  // the current velocity; the agent then steers from there within its acceleration.
  Vector3 Velocity() const;
  void SetVelocity(const Vector3& velocity);
  // In the crowd: enabled and standing on the mesh.
  bool IsOnNavMesh() const { return crowdIndex_ >= 0; }

  template <class S>
  static void Describe(S& s) {
    s.Field("speed", &NavAgent::speed_).Field("acceleration", &NavAgent::acceleration_);
    s.Field("angularSpeed", &NavAgent::angularSpeed_)
        .Field("stoppingDistance", &NavAgent::stoppingDistance_);
    s.Field("updateRotation", &NavAgent::updateRotation_);
    s.Field("radius", &NavAgent::radius_).Field("height", &NavAgent::height_);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRemove() override;

 private:
  friend class NavScene;

  // Settings (content).
  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 360.0f;
  float stoppingDistance_ = 0.0f;
  bool updateRotation_ = true;
  float radius_ = 0.4f;
  float height_ = 1.8f;

  // Run-time state: reset when the component is made, kept while it lives.
  Vector3 destination_;
  NavPathStatus status_ = NavPathStatus::Complete;
  bool moving_ = false;  // a destination waits to be reached
  bool stopped_ = false;
  bool warned_ = false;         // the unreachable destination has been reported
  bool warnedOffMesh_ = false;  // standing off the mesh has been reported
  NavScene* scene_ = nullptr;   // the world's navigation; it outlives its agents
  int crowdIndex_ = -1;         // slot in the crowd, -1 when out of it
  Vector3 placed_;              // the position last written to the object
};

}  // namespace eng
