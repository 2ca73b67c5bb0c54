#pragma once

#include <vector>

#include "path/nodes/node.h"

namespace Piecemeal::Zuvel::PathCreator {

/// Marks a place in a block to aim at.
class Target : public Component {};

/// A piece of track: the nodes and targets below it.
class Block : public Component {
 public:
  static void Describe(Type<Block>& type);

  /// As last gathered, in hierarchy order; the targets are gathered when the block starts.
  const std::vector<Ref<NodeBase>>& Nodes() const { return _nodes; }
  const std::vector<Ref<Target>>& Targets() const { return _targets; }
  /// Looked up in its parents on first use.
  Ref<Path> GetPath();

  /// These gather the active ones anew.
  void GetNodes();
  void GetTargets();

 private:
  void Start() override { GetTargets(); }

  std::vector<Ref<NodeBase>> _nodes;
  Ref<Path> _path;
  std::vector<Ref<Target>> _targets;
};

}  // namespace Piecemeal::Zuvel::PathCreator
