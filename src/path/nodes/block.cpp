/*
 * Gathers the nodes and targets below a block and finds the path above it. `Path::GetNodes`
 * refreshes the nodes on each rebuild, but not the targets.
 */
#include "path/nodes/block.h"

#include "path/nodes/path.h"

namespace Piecemeal::Zuvel::PathCreator {

void Block::Describe(Type<Block>& type) {
  type.Operation("GetNodes", &Block::GetNodes).Operation("GetTargets", &Block::GetTargets);
}

Ref<Path> Block::GetPath() {
  if (!_path) _path = object().GetComponentInParents<Path>();
  return _path;
}

void Block::GetNodes() { _nodes = object().GetComponentsInChildren<NodeBase>(); }

void Block::GetTargets() { _targets = object().GetComponentsInChildren<Target>(); }

}  // namespace Piecemeal::Zuvel::PathCreator
