#pragma once

#include "engine/scene/scene_object.h"

namespace Piecemeal::Zuvel::PathCreator {

class Block;
class Path;

/// A marker that a path runs through.
class NodeBase : public Component {
 public:
  static void Describe(Type<NodeBase>& type);

  bool isBezier = false;  ///< The middle of an arc from the node before it to the node after it.

  Vector3 Position() const { return transform().Position(); }
  Vector3 Normal() const { return transform().Up(); }

  /// Both are looked up in its parents on first use.
  Ref<Path> GetPath();
  Ref<Block> GetBlock();

 private:
  Ref<Path> _path;
  Ref<Block> _block;
};

/// A node that can change a follower's speed or make it raise its trigger event.
class NodeComplex : public NodeBase {
 public:
  static void Describe(Type<NodeComplex>& type);

  bool overrideSpeed = false;
  float speedMultiplier = 1;
  bool isTrigger = false;
  int triggerIndex = 0;  ///< Lets a listener tell triggers apart.
};

}  // namespace Piecemeal::Zuvel::PathCreator
