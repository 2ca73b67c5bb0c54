#include "engine/physics/simulation/shape_index.h"

#include <algorithm>

namespace Piecemeal {
namespace {

constexpr int kLeastChangeToBalance = 32;
// Below this many leaves Bullet builds from the bottom up, in cubic time.
constexpr int kBottomUpLeaves = 4;

}  // namespace

void TreeBalancer::Balance(btDbvt& tree) {
  const int change = std::abs(tree.m_leaves - _leavesWhenBalanced);
  if (change < std::max(kLeastChangeToBalance, _leavesWhenBalanced / 4)) return;
  tree.optimizeTopDown(kBottomUpLeaves);
  _leavesWhenBalanced = tree.m_leaves;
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
