#pragma once

namespace Piecemeal {

class ColliderShape {};
class LooseBody {};
class JointLink {};

/// Where colliders and bodies enlist.
class PhysicsWorld {
 public:
  void Add(auto&) {}
  void Remove(auto&) {}
  void Review(auto&) {}
};

}  // namespace Piecemeal
