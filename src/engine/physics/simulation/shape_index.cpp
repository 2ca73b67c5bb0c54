#include "engine/physics/simulation/shape_index.h"

#include <algorithm>

namespace Piecemeal {
namespace {

constexpr int kLeastGrowthToBalance = 32;
// Below this many leaves Bullet builds from the bottom up, in cubic time.
constexpr int kBottomUpLeaves = 4;

}  // namespace

void TreeBalancer::Balance(btDbvt& tree) {
  _balancedLeaves = std::min(_balancedLeaves, tree.m_leaves);
  if (tree.m_leaves - _balancedLeaves < std::max(kLeastGrowthToBalance, _balancedLeaves / 4)) return;
  tree.optimizeTopDown(kBottomUpLeaves);
  _balancedLeaves = tree.m_leaves;
}

void ShapeIndex::Rouse(ColliderShape& shape, int steps) {
  if (shape._stepsToRest == 0) {
    Remove(shape);
    _roaming.push_back(&shape);
  }
  shape._stepsToRest = std::max(shape._stepsToRest, steps);
}

void ShapeIndex::Remove(ColliderShape& shape) {
  if (shape._leaf) _resting.remove(std::exchange(shape._leaf, nullptr));
  if (std::exchange(shape._stepsToRest, 0) > 0) std::erase(_roaming, &shape);
}

void ShapeIndex::EndStep() {
  // Also beforehand, or one level that replaces another of its size would not look like growth.
  _balancer.Balance(_resting);
  std::erase_if(_roaming, [this](ColliderShape* shape) {
    shape->EndStep();
    if (--shape->_stepsToRest > 0) return false;
    shape->Publish();
    shape->_leaf = _resting.insert(ToVolume(shape->Reach()), shape);
    return true;
  });
  _balancer.Balance(_resting);
}

}  // namespace Piecemeal
