#pragma once

#include <vector>

#include "path/nodes/block.h"

namespace Piecemeal::Zuvel::PathCreator {

/// Turns the nodes of the blocks below it into evenly spaced points, each with an up direction.
class Path : public Component {
 public:
  static void Describe(Type<Path>& type);

  float transitionHeight = 3;  ///< How far a connector node rises above the higher of its neighbours.
  int resolution = 10;         ///< Points for a straight segment; an arc gets twice as many.

  /// These hold what the last `CreatePath` found. The points stop one step short of the last node.
  const std::vector<Vector3>& Positions() const { return _positions; }
  const std::vector<Vector3>& Normals() const { return _normals; }
  const std::vector<Ref<Block>>& Blocks() const { return _blocks; }
  const std::vector<Ref<NodeBase>>& Nodes() const { return _nodes; }
  int PointCount() const { return static_cast<int>(_positions.size()); }
  bool HasBlock() const { return !_blocks.empty(); }

  /// Gathers the nodes and works out the points anew.
  void CreatePath();
  /// Gathers the active blocks and their nodes, in hierarchy order.
  void GetNodes();

  /// Rebuilds the path and shows it as debug lines for this frame.
  void Draw();

  /// The next node after `lastNode` when `position` is strictly nearer to that one; otherwise `lastNode`.
  Ref<NodeBase> GetClosestNode(const Vector3& position, Ref<NodeBase> lastNode) const;
  /// The first node after `node` that has not been destroyed since the path was built. Empty when there is
  /// none, and for a node that is not on the path.
  Ref<NodeBase> GetNextNode(Ref<NodeBase> node) const;
  /// Roughly the first node at or after the point of that index; empty when there is none.
  Ref<NodeBase> GetNode(int pathIndex) const;

  /// Joins each block to the next by an arc, replacing earlier connectors. The next `CreatePath` uses them.
  void GenerateConnectorNodes();
  void ClearCreatedNodes();

 private:
  void GeneratePointsAndNormals();
  void SampleLine(const NodeBase& from, const NodeBase& to);
  void SampleArc(const NodeBase& from, const NodeBase& through, const NodeBase& to);
  void DistributeEvenly();
  void CreateConnector(NodeBase& from, const NodeBase& to);

  std::vector<Vector3> _positions;
  std::vector<Vector3> _normals;
  std::vector<Ref<Block>> _blocks;
  std::vector<Ref<NodeBase>> _nodes;
  std::vector<Ref<NodeComplex>> _createdNodes;
  float _distributionResolution = 0;  ///< The point count after re-spacing over the count before.
};

}  // namespace Piecemeal::Zuvel::PathCreator
