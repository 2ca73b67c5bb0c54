/*
 * Finds ways over the ground and walks objects along them. `PathSearch::FindPath` explores cells
 * outward from the object and asks a `GroundProbe` for ground within reach and room to stand.
 * `PathFollower` stores the points in reverse and uses them up from the back in `Update`. It does
 * not search again on the way, so colliders that change later go unnoticed until the next
 * `WalkTo`.
 */
#include "engine/physics/path_finding.h"

#include <map>
#include <queue>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/physics/simulation/physics_world.h"

namespace Piecemeal {
namespace {

// Bounds the search for a place that cannot be reached on open ground.
constexpr size_t kMostCells = 20'000;

using Cell = std::pair<int, int>;

/// Tells where a walker can stand, by lowering a ball of its width onto the solid colliders.
class GroundProbe {
 public:
  explicit GroundProbe(const PathSearch& search)
      : _search(search), _shapes(PerRun<PhysicsWorld>().CurrentShapes()) {
    _ball.Resize({.radius = search.radius});
    _foot.Resize({.radius = kFootRadius});
  }

  /// The ground within a step above or below `near`, when there is some with room to stand on it.
  std::optional<Vector3> GroundAt(const Vector3& near) const {
    const Vector3 step = kUp * (_search.maxStep + kFootRadius);
    const std::optional<float> share = Lower(_foot, near + step, near - step);
    // A share of 0 means that the foot touches something at its very start, so what is there rises
    // more than a step.
    if (!share || *share == 0) return std::nullopt;
    const Vector3 ground = Lerp(near + step, near - step, *share) - kUp * kFootRadius;
    // The ball's underside hangs a little over one step above the ground, so ledges low enough to
    // climb do not count as obstacles.
    const Vector3 body = ground + step + kUp * _search.radius;
    return Lower(_ball, body, body) ? std::nullopt : std::optional(ground);
  }

 private:
  static constexpr float kFootRadius = 0.05f;
  static constexpr float kGap = 1e-3f;

  std::optional<float> Lower(const Convex& convex, const Vector3& from, const Vector3& to) const {
    std::optional<float> first;
    _shapes.Visit(convex.ExtentAt({from}).With(convex.ExtentAt({to})), [&](const ColliderShape& shape) {
      if (shape.IsTrigger() || shape.IsLoose()) return;
      if (shape.GetCollider().transform().IsAtOrBelow(_search.transform())) return;
      const std::optional<float> share = FirstTouch({convex, {from}, {to}}, shape.AtRest(), kGap);
      if (share && (!first || *share < *first)) first = share;
    });
    return first;
  }

  const PathSearch& _search;
  const ShapeIndex& _shapes;
  Convex _ball;
  Convex _foot;
};

struct Waypoint {
  Vector3 ground = kZero;
  float walked = 0;
  Cell before;
  bool settled = false;
};

std::vector<Vector3> TraceBack(const std::map<Cell, Waypoint>& reached, Cell last) {
  std::vector<Vector3> path;
  // The start is `Cell()`, which ends the loop and is left out of the path.
  for (; last != Cell(); last = reached.at(last).before) path.push_back(reached.at(last).ground);
  std::ranges::reverse(path);
  return path;
}

}  // namespace

void PathSearch::Describe(Type<PathSearch>& type) {
  type.Field("cellSize", &PathSearch::cellSize, 0.05f, 100)
      .Field("radius", &PathSearch::radius, 0.01f, 100)
      .Field("maxStep", &PathSearch::maxStep, 0.01f, 100);
}

// A* over a grid whose first cell is where the object stands.
std::vector<Vector3> PathSearch::FindPath(const Vector3& destination) const {
  const GroundProbe probe(*this);
  const Vector3 start = transform().Position();
  const Vector3 offset = (destination - start) / cellSize;
  const Cell goal(RoundToInt(offset.x), RoundToInt(offset.z));

  std::map<Cell, Waypoint> reached{{Cell(), {start}}};
  std::priority_queue<std::pair<float, Cell>, std::vector<std::pair<float, Cell>>, std::greater<>> open;
  for (open.emplace(0, Cell()); !open.empty() && reached.size() < kMostCells;) {
    const Cell cell = open.top().second;
    open.pop();
    // Stays valid while neighbours are added below, as `std::map` does not move its elements.
    Waypoint& here = reached[cell];
    // A cell is queued again for each shorter way to it, so entries left over are skipped.
    if (std::exchange(here.settled, true)) continue;
    if (cell == goal) {
      std::vector<Vector3> path = TraceBack(reached, goal);
      // The exact destination replaces the point of the goal cell; the path is empty when the goal
      // is the start cell.
      if (!path.empty()) path.pop_back();
      path.emplace_back(destination.x, here.ground.y, destination.z);
      return path;
    }
    for (const auto& [x, z] : {Cell(1, 0), {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
      const Cell next(cell.first + x, cell.second + z);
      const Vector3 stride = Vector3(x, 0, z) * cellSize;
      const float walked = here.walked + glm::length(stride);
      // Only a strictly shorter way goes on, which also spares a probe of the ground.
      if (const auto known = reached.find(next); known != reached.end() && known->second.walked <= walked)
        continue;
      const std::optional<Vector3> ground = probe.GroundAt(here.ground + stride);
      if (!ground) continue;
      // Clears `settled` too, so a cell reached by a shorter way is explored again.
      reached[next] = {*ground, walked, cell};
      open.emplace(walked + glm::distance(*ground, destination), next);
    }
  }
  return {};
}

void PathFollower::Describe(Type<PathFollower>& type) {
  type.Required("search", &PathFollower::search)
      .Field("speed", &PathFollower::speed)
      .Field("onArrived", &PathFollower::onArrived)
      .Operation("WalkTo", &PathFollower::WalkTo)
      .Operation("Stop", &PathFollower::Stop);
}

void PathFollower::Validate() {
  if (!search) search = object().GetComponent<PathSearch>();
}

bool PathFollower::WalkTo(const Vector3& destination) {
  // Replaces the present way even when none is found, which ends a walk under way.
  _ahead = search->FindPath(destination);
  std::ranges::reverse(_ahead);
  return IsWalking();
}

void PathFollower::Update() {
  for (float left = speed * Time::Delta(); left > 0 && IsWalking();) {
    const Vector3 way = _ahead.back() - transform().Position();
    const Vector3 heading = Normalized(Vector3(way.x, 0, way.z));
    // A way that goes straight up or down has no heading, so the rotation stays.
    if (heading != kZero) transform().SetRotation(LookRotation(heading));
    transform().SetPosition(MoveTowards(transform().Position(), _ahead.back(), left));
    // Takes off the whole distance: with 0.3 left and the point 0.2 away, 0.1 goes to the next
    // point; with the point 0.5 away the result is negative and the point stays ahead.
    left -= glm::length(way);
    if (left < 0) return;
    _ahead.pop_back();
    // Returning at once leaves a walk that a listener starts for the next update.
    if (!IsWalking()) return onArrived.Fire();
  }
}

}  // namespace Piecemeal
