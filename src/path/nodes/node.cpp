/*
 * Lets a node find the path and block it belongs to by searching its parents, and keeps what it
 * finds.
 */
#include "path/nodes/node.h"

#include "path/nodes/path.h"

namespace Piecemeal::Zuvel::PathCreator {

void NodeBase::Describe(Type<NodeBase>& type) { type.Field("isBezier", &NodeBase::isBezier); }

Ref<Path> NodeBase::GetPath() {
  if (!_path) _path = object().GetComponentInParents<Path>();
  return _path;
}

Ref<Block> NodeBase::GetBlock() {
  // An empty result is not kept, so the search is repeated on the next call.
  if (!_block) _block = object().GetComponentInParents<Block>();
  return _block;
}

void NodeComplex::Describe(Type<NodeComplex>& type) {
  type.Base<NodeBase>()
      .Field("overrideSpeed", &NodeComplex::overrideSpeed)
      .Field("speedMultiplier", &NodeComplex::speedMultiplier)
      .Field("isTrigger", &NodeComplex::isTrigger)
      .Field("triggerIndex", &NodeComplex::triggerIndex);
}

}  // namespace Piecemeal::Zuvel::PathCreator
