#include "engine/physics/path_finding.h"

#include "engine/core/time.h"

namespace Piecemeal {

void PathSearch::Describe(Type<PathSearch>& type) {
  type.Field("cellSize", &PathSearch::cellSize, 0.05f, 100)
      .Field("radius", &PathSearch::radius, 0.01f, 100)
      .Field("maxStep", &PathSearch::maxStep, 0.01f, 100);
}

std::vector<Vector3> PathSearch::FindPath(const Vector3&) const { return {}; }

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
  _ahead = search->FindPath(destination);
  std::ranges::reverse(_ahead);
  return IsWalking();
}

void PathFollower::Update() {
  for (float left = speed * Time::Delta(); left > 0 && IsWalking();) {
    const Vector3 way = _ahead.back() - transform().Position();
    const Vector3 heading = Normalized(Vector3(way.x, 0, way.z));
    if (heading != kZero) transform().SetRotation(LookRotation(heading));
    transform().SetPosition(MoveTowards(transform().Position(), _ahead.back(), left));
    left -= glm::length(way);
    if (left < 0) return;
    _ahead.pop_back();
    if (!IsWalking()) return onArrived.Fire();
  }
}

}  // namespace Piecemeal
