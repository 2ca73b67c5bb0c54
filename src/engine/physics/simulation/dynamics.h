#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>

#include "engine/physics/simulation/shape_index.h"

namespace Piecemeal {

/// Bullet's world, which moves the loose bodies. The solid shapes that they run into are known to its broad
/// phase only, so that no step has to walk them.
class Dynamics {
 public:
  Dynamics();

  btDiscreteDynamicsWorld& BulletWorld() { return _world; }

  /// Adds something that loose bodies run into, or notes that it has moved.
  void PlaceFixture(btCollisionObject& fixture, const Extent& extent, const LayerFilter& filter);
  void RemoveFixture(btCollisionObject& fixture);
  /// Wakes the bodies that may have been lying against `object`.
  void WakeAround(const btCollisionObject& object);

  void Step(float seconds);

 private:
  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
  };

  PairFilter _pairFilter;
  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadPhase;
  std::array<TreeBalancer, 2> _balancers;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _world{&_dispatcher, &_broadPhase, &_solver, &_configuration};
};

}  // namespace Piecemeal
