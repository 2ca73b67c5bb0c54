/*
 * Lays out a pile of plants from scratch after each change of its list. Since `Restack` adds up
 * the heights anew, no running height has to be kept right between calls.
 */
#include "arcade_idle/exchange/stacks/linear_stack.h"

#include <algorithm>

#include "arcade_idle/world/plants/resource_growable.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::Player {

using Resource::ResourceGrowable;

void LinearStack::Describe(Type<LinearStack>& type) {
  type.Field("maxStackIndicator", &LinearStack::maxStackIndicator)
      .Field("_maxStack", &LinearStack::_maxStack)
      .Operation("AddToStack", &LinearStack::AddToStack)
      .Operation("RemoveFromStack", &LinearStack::RemoveFromStack)
      .Operation("ResetStack", &LinearStack::ResetStack)
      .Operation("SetMaxStack", &LinearStack::SetMaxStack);
}

void LinearStack::AddToStack(Ref<ResourceGrowable> resource) {
  // The parent comes first, because `Restack` sets positions relative to it.
  resource->transform().SetParent(transform());
  _stackList.push_back(resource);
  Restack();
}

void LinearStack::RemoveFromStack(Ref<ResourceGrowable> resourceParam) {
  // A plant that is not in the pile changes nothing and costs no new layout.
  if (std::erase(_stackList, resourceParam) > 0) Restack();
}

void LinearStack::ResetStack() {
  _stackList.clear();
  Restack();
}

void LinearStack::Restack() {
  float height = 0;
  // Plants 0.5 and 0.3 high lie at 0 and 0.5; if that fills the pile, the sign stands at 0.8.
  for (const Ref<ResourceGrowable>& plant : _stackList) {
    plant->transform().SetLocalPosition(kUp * height);
    height += plant->meshHeight;
  }
  if (!maxStackIndicator) return;
  const bool isFull = std::ssize(_stackList) >= _maxStack;
  maxStackIndicator->SetActive(isFull);
  if (isFull) maxStackIndicator->transform().SetLocalPosition(kUp * height);
}

}  // namespace Piecemeal::ArcadeIdle::Player
