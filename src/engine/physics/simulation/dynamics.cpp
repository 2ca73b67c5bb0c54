/*
 * Runs Bullet's world for the loose bodies and keeps fixtures as bare entries in its broad phase.
 * `PlaceFixture` and `RemoveFixture` wake the sleeping bodies near a fixture, because Bullet would
 * not notice by itself that their support has changed. `Step` balances the broad phase's two trees
 * and then moves the bodies.
 */
#include "engine/physics/simulation/dynamics.h"

#include "engine/core/fields/codec.h"

namespace Piecemeal {
namespace {

bool LayersMeet(const btBroadphaseProxy& first, const btBroadphaseProxy& second) {
  return (first.m_collisionFilterMask & second.m_collisionFilterGroup) != 0;
}

bool IsFixture(const btBroadphaseProxy& proxy) {
  return static_cast<const btCollisionObject*>(proxy.m_clientObject)->getInternalType() !=
         btCollisionObject::CO_RIGID_BODY;
}

}  // namespace

bool Dynamics::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first,
                                                   btBroadphaseProxy* second) const {
  // Two fixtures never make a pair, as neither of them is moved by Bullet.
  return LayersMeet(*first, *second) && !(IsFixture(*first) && IsFixture(*second));
}

Dynamics::Dynamics() {
  _world.setGravity(ToBullet(Read<Vector3>(Config::Get("gravity"))));
  // Bullet then leaves the boxes of sleeping bodies alone in each step.
  _world.setForceUpdateAllAabbs(false);
  _broadPhase.getOverlappingPairCache()->setOverlapFilterCallback(&_pairFilter);
}

void Dynamics::PlaceFixture(btCollisionObject& fixture, const Extent& extent, const LayerFilter& filter) {
  const btVector3 low = ToBullet(extent.low);
  const btVector3 high = ToBullet(extent.high);
  if (btBroadphaseProxy* proxy = fixture.getBroadphaseHandle()) {
    // Woken at the old place and again at the new one: a body resting on a platform has to fall
    // when it leaves, and one where it arrives has to be pushed.
    WakeAround(fixture);
    _broadPhase.setAabb(proxy, low, high, &_dispatcher);
  } else {
    // Bullet tests a pair for as long as either side is awake.
    fixture.forceActivationState(ISLAND_SLEEPING);
    fixture.setBroadphaseHandle(_broadPhase.createProxy(
        low, high, fixture.getCollisionShape()->getShapeType(), &fixture, static_cast<int>(filter.layers),
        static_cast<int>(filter.touches), &_dispatcher));
  }
  WakeAround(fixture);
}

void Dynamics::RemoveFixture(btCollisionObject& fixture) {
  if (!fixture.getBroadphaseHandle()) return;
  // Must come before the entry is destroyed, since its box and layers tell which bodies to wake.
  WakeAround(fixture);
  _broadPhase.destroyProxy(fixture.getBroadphaseHandle(), &_dispatcher);
  fixture.setBroadphaseHandle(nullptr);
}

void Dynamics::WakeAround(const btCollisionObject& object) {
  // The object must be in the broad phase, for its entry is read without a check.
  const btBroadphaseProxy& near = *object.getBroadphaseHandle();
  const btCollisionObjectArray& bodies = _world.getCollisionObjectArray();
  for (int i = 0; i < bodies.size(); ++i) {
    if (bodies[i]->isActive()) continue;
    const btBroadphaseProxy& proxy = *bodies[i]->getBroadphaseHandle();
    if (LayersMeet(near, proxy) &&
        TestAabbAgainstAabb2(near.m_aabbMin, near.m_aabbMax, proxy.m_aabbMin, proxy.m_aabbMax)) {
      bodies[i]->activate();
    }
  }
}

void Dynamics::Step(float seconds) {
  for (size_t tree = 0; tree < _balancers.size(); ++tree) _balancers[tree].Balance(_broadPhase.m_sets[tree]);
  // With 0 substeps Bullet takes all of `seconds` as one step. Fixtures are not among the counted
  // objects, so a world without loose bodies costs nothing here.
  if (_world.getNumCollisionObjects() > 0) _world.stepSimulation(seconds, 0);
}

}  // namespace Piecemeal
