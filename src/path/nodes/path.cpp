/*
 * Turns the nodes of all blocks into a list of points with matching up directions. `CreatePath`
 * gathers the nodes, samples a line or an arc between them, then re-spaces the samples; positions
 * and normals are filled in step, so one index serves both. Connectors are real nodes added to the
 * scene, which shape the points only at the next `CreatePath`.
 */
#include "path/nodes/path.h"

#include <algorithm>

#include "engine/graphics/effects/debug_lines.h"

namespace Piecemeal::Zuvel::PathCreator {
namespace {

constexpr int kHighestResolution = 1000;

float LengthOf(const std::vector<Vector3>& points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

Quaternion Halfway(const Quaternion& a, const Quaternion& b) {
  // A quaternion and its negative are the same rotation; flipping one when the dot product is
  // negative gives the middle of the shorter way.
  return glm::normalize(glm::dot(a, b) < 0 ? a - b : a + b);
}

}  // namespace

void Path::Describe(Type<Path>& type) {
  type.Field("transitionHeight", &Path::transitionHeight)
      .Field("resolution", &Path::resolution, 1, kHighestResolution)
      .Field("createdNodes", &Path::_createdNodes)
      .Operation("CreatePath", &Path::CreatePath)
      .Operation("Draw", &Path::Draw)
      .Operation("GenerateConnectorNodes", &Path::GenerateConnectorNodes)
      .Operation("ClearCreatedNodes", &Path::ClearCreatedNodes);
}

void Path::CreatePath() {
  // Both lists are emptied first because sampling appends. Fewer than two nodes leave them empty.
  _positions.clear();
  _normals.clear();
  GetNodes();
  GeneratePointsAndNormals();
}

void Path::GetNodes() {
  _nodes.clear();
  _blocks = object().GetComponentsInChildren<Block>();
  for (const Ref<Block>& block : _blocks) {
    block->GetNodes();
    _nodes.insert(_nodes.end(), block->Nodes().begin(), block->Nodes().end());
  }
}

void Path::Draw() {
  CreatePath();
  for (size_t i = 1; i < _positions.size(); ++i) DebugLines::Draw(_positions[i - 1], _positions[i], kWhite);
}

Ref<NodeBase> Path::GetClosestNode(const Vector3& position, Ref<NodeBase> lastNode) const {
  // Only the next node is compared, so a call moves on by one node at most, even where the path
  // passes close to itself.
  const Ref<NodeBase> next = GetNextNode(lastNode);
  if (!next) return lastNode;
  return SquaredLength(next->Position() - position) < SquaredLength(lastNode->Position() - position)
             ? next
             : lastNode;
}

Ref<NodeBase> Path::GetNextNode(Ref<NodeBase> node) const {
  if (!node) return nullptr;
  const auto found = std::ranges::find(_nodes, node);
  if (found == _nodes.end()) return nullptr;
  const auto next =
      std::ranges::find_if(found + 1, _nodes.end(), [](const Ref<NodeBase>& later) { return bool(later); });
  return next != _nodes.end() ? *next : nullptr;
}

Ref<NodeBase> Path::GetNode(int pathIndex) const {
  // A line spends `resolution` samples on one node and an arc twice that on two, so the average
  // per node is the same. If 40 samples became 36 points at resolution 10, that is 9 per node, and
  // point 20 gives 2.2, rounded up to node 3.
  const float pointsPerNode = _distributionResolution * static_cast<float>(resolution);
  const int index = CeilToInt(static_cast<float>(pathIndex) / pointsPerNode);
  return index >= 0 && index < std::ssize(_nodes) ? _nodes[index] : nullptr;
}

void Path::GenerateConnectorNodes() {
  // Old connectors must go before the nodes are gathered, or they would be joined up as ordinary
  // nodes.
  ClearCreatedNodes();
  GetNodes();
  for (size_t i = 1; i < _nodes.size(); ++i) {
    if (_nodes[i - 1]->GetBlock() != _nodes[i]->GetBlock()) CreateConnector(*_nodes[i - 1], *_nodes[i]);
  }
}

void Path::ClearCreatedNodes() {
  for (const Ref<NodeComplex>& node : std::exchange(_createdNodes, {})) {
    if (node) DestroyNow(node->object());
  }
}

void Path::GeneratePointsAndNormals() {
  for (size_t i = 0; i + 1 < _nodes.size();) {
    // An arc needs a node on both sides, so the flag has no effect on the first or last node. Of
    // two flagged nodes in a row, the second ends the arc and then starts a line.
    if (i + 2 < _nodes.size() && _nodes[i + 1]->isBezier) {
      SampleArc(*_nodes[i], *_nodes[i + 1], *_nodes[i + 2]);
      i += 2;
    } else {
      SampleLine(*_nodes[i], *_nodes[i + 1]);
      ++i;
    }
  }
  DistributeEvenly();
}

void Path::SampleLine(const NodeBase& from, const NodeBase& to) {
  for (int step = 0; step < resolution; ++step) {
    // Stops short of 1, since the next segment begins with that node and would repeat the point.
    const float t = static_cast<float>(step) / static_cast<float>(resolution);
    _positions.push_back(Lerp(from.Position(), to.Position(), t));
    _normals.push_back(Lerp(from.Normal(), to.Normal(), t));
  }
}

void Path::SampleArc(const NodeBase& from, const NodeBase& through, const NodeBase& to) {
  const Vector3 start = from.Position();
  const Vector3 end = to.Position();
  // The control point that makes the curve's middle fall on the node.
  const Vector3 control = 2.f * (through.Position() - 0.25f * end - 0.25f * start);
  const int steps = 2 * resolution;
  for (int step = 0; step < steps; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    _positions.push_back(start * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t));
    // The middle node bends the positions only; its own up direction is not used.
    _normals.push_back(Lerp(from.Normal(), to.Normal(), t));
  }
}

void Path::DistributeEvenly() {
  if (_positions.empty()) return;
  const std::vector<Vector3> points = std::exchange(_positions, {_positions.front()});
  const std::vector<Vector3> normals = std::exchange(_normals, {_normals.front()});
  const size_t last = points.size() - 1;
  // Samples at 0, 1, 2 and 3 on a line give 3 / 4 = 0.75 and come out as 0, 0.75, 1.5 and 3: the
  // last sample is kept as it is, so the final gap can differ.
  const float spacing = LengthOf(points) / static_cast<float>(points.size());

  size_t ahead = 1;
  for (size_t step = 0; step < last; ++step) {
    const Vector3 here = _positions.back();
    while (ahead < last && glm::distance(here, points[ahead]) < spacing) ++ahead;
    if (ahead >= last) break;
    _positions.push_back(here + spacing * Normalized(points[ahead] - here));
    _normals.push_back(normals[ahead]);
  }
  _positions.push_back(points.back());
  _normals.push_back(normals.back());
  // `GetNode` needs this ratio to turn a point index back into a node index.
  _distributionResolution = static_cast<float>(_positions.size()) / static_cast<float>(points.size());
}

void Path::CreateConnector(NodeBase& from, const NodeBase& to) {
  Vector3 position = (from.Position() + to.Position()) / 2.f;
  // Neighbours at heights 0 and 2 with a `transitionHeight` of 3 put the connector at 5.
  position.y = std::max(from.Position().y, to.Position().y) + transitionHeight;

  // Placed under the earlier block, so that it is gathered with that block's nodes, before those
  // of the next.
  const Ref<SceneObject> connector = SceneObject::Create("Node [Procedural]", from.GetBlock()->transform());
  connector->transform().SetPosition(position);
  connector->transform().SetRotation(Halfway(from.transform().Rotation(), to.transform().Rotation()));
  _createdNodes.push_back(
      connector->AddComponent<NodeComplex>([](NodeComplex& node) { node.isBezier = true; }));
}

}  // namespace Piecemeal::Zuvel::PathCreator
