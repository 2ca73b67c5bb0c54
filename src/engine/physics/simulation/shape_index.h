#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

#include "engine/physics/simulation/collider_shape.h"

namespace Piecemeal {

/// Rebuilds one of Bullet's trees when it has grown by much: filled in the order of a track, it
/// would be a list.
class TreeBalancer {
 public:
  void Balance(btDbvt& tree);

 private:
  int _balancedLeaves = 0;
};

/// Finds shapes by place. Those at rest lie in a tree. Those that have moved of late, the roaming ones, lie
/// in a plain list, because refitting a tree to a crowd that runs would cost more than all the rest of a
/// step.
class ShapeIndex {
 public:
  /// Makes `shape` roam until it has lain still for `steps`, whether or not it was in the index.
  void Rouse(ColliderShape& shape, int steps);
  void Remove(ColliderShape& shape);
  /// Ends the step of every roaming shape, and lays to rest those whose time has come.
  void EndStep();

  const std::vector<ColliderShape*>& Roaming() const { return _roaming; }

  template <class Visitor>
  void VisitResting(const Extent& extent, Visitor visitor) const {
    struct Collector : btDbvt::ICollide {
      explicit Collector(Visitor& visitor) : visitor(visitor) {}
      using btDbvt::ICollide::Process;
      void Process(const btDbvtNode* leaf) override { visitor(*static_cast<ColliderShape*>(leaf->data)); }
      Visitor& visitor;
    } collector(visitor);
    _resting.collideTV(_resting.m_root, ToVolume(extent), collector);
  }

  template <class Visitor>
  void VisitRoaming(const Extent& extent, Visitor visitor) const {
    for (ColliderShape* shape : _roaming) {
      if (shape->Reach().Overlaps(extent)) visitor(*shape);
    }
  }

  /// Visits the shapes that may lie in `extent`. The visitor must not call the game.
  template <class Visitor>
  void Visit(const Extent& extent, Visitor visitor) const {
    VisitResting(extent, visitor);
    VisitRoaming(extent, visitor);
  }

 private:
  static btDbvtVolume ToVolume(const Extent& extent) {
    return btDbvtVolume::FromMM(ToBullet(extent.low), ToBullet(extent.high));
  }

  btDbvt _resting;
  TreeBalancer _balancer;
  std::vector<ColliderShape*> _roaming;
};

}  // namespace Piecemeal
