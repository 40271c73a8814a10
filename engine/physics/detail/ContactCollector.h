#pragma once
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/detail/QueryFilter.h"

namespace eng::detail {

// The penetrating contacts of one probe object against the world under our filter, each as
// the push that would move the probe out of the other collider.
class ContactCollector : public btCollisionWorld::ContactResultCallback {
 public:
  struct Contact {
    const btCollisionObject* other;
    btVector3 push;      // world: direction times depth
    btScalar depth;      // > 0
  };
  std::vector<Contact> contacts;

  ContactCollector(const btCollisionObject* probe, const QueryFilter& filter) : probe_(probe), filter_(filter) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    const btScalar distance = point.getDistance();
    if (distance > 0) return 0;
    // The normal points from b to a: the probe leaves along it when it is a, against it when b.
    const bool probeIsA = a->getCollisionObject() == probe_;
    const btVector3 out = probeIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    contacts.push_back({probeIsA ? b->getCollisionObject() : a->getCollisionObject(), out * -distance, -distance});
    return 0;
  }

 private:
  const btCollisionObject* probe_;
  QueryFilter filter_;
};

}  // namespace eng::detail
