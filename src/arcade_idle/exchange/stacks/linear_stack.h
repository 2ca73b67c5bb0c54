#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Resource {
class ResourceGrowable;
}

namespace Piecemeal::ArcadeIdle::Player {

/// A pile of whole plants, with a sign on top once it is full.
class LinearStack : public Component {
 public:
  static void Describe(Type<LinearStack>& type);

  Ref<SceneObject> maxStackIndicator;  ///< May be absent.

  void AddToStack(Ref<Resource::ResourceGrowable> resource);
  void RemoveFromStack(Ref<Resource::ResourceGrowable> resourceParam);
  /// Forgets the plants and leaves them where they are.
  void ResetStack();
  void SetMaxStack(int maxStack) { _maxStack = maxStack; }

 private:
  void Restack();

  int _maxStack = 2;
  std::vector<Ref<Resource::ResourceGrowable>> _stackList;
};

}  // namespace Piecemeal::ArcadeIdle::Player
