/*
 * Keeps a pile of preview objects beside the stored amounts. `resourceDatas` lists the kind of
 * each piled unit, while the stack module holds the objects shown for them. Gains and loaded
 * records add to both through `Push`; asking for the source of a leaving unit takes from both
 * through `Pop`.
 */
#include "arcade_idle/exchange/stacks/player_storage_dynamic_stack.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "arcade_idle/exchange/stacks/stack_modules.h"

namespace Piecemeal::ArcadeIdle::Player {

using Resource::ResourceData;

void PlayerStorageDynamicStack::Describe(Type<PlayerStorageDynamicStack>& type) {
  type.Base<PlayerStorageDynamic>().Field("stackables", &PlayerStorageDynamicStack::stackables);
}

void PlayerStorageDynamicStack::OnWake() {
  const Transform& carrier = transform().Parent() ? *transform().Parent() : transform();
  _stackModule = carrier.object().GetComponentInChildren<IStackModule>();
}

void PlayerStorageDynamicStack::Push(Ref<ResourceData> kind, int units) {
  for (int i = 0; i < units && std::ssize(resourceDatas) < kMostPiled; ++i) {
    resourceDatas.push_back(kind);
    // A full module shows no more, but the unit stays listed: 120 units on a module for 100 give
    // 120 entries and 100 objects.
    if (_stackModule->CanPush()) _stackModule->Push(Instantiate(kind->unitPreviewObject));
  }
}

Vector3 PlayerStorageDynamicStack::Pop(Ref<ResourceData> kind) {
  const auto last = std::find(resourceDatas.rbegin(), resourceDatas.rend(), kind);
  if (last == resourceDatas.rend()) return transform().Position();
  // The search runs from the back, so the newest unit of the kind goes. For A, B, A, B and kind A,
  // `rend() - last` is 3 and the index 2.
  const auto index = static_cast<int>(resourceDatas.rend() - last) - 1;
  resourceDatas.erase(resourceDatas.begin() + index);

  // Read before the pop, which moves the open place.
  const Vector3 open = _stackModule->GetOpenPosition();
  // An index beyond the shown objects means that the unit had none, so the pile keeps its height.
  const Ref<SceneObject> top = _stackModule->CanPop(index) ? _stackModule->Pop() : nullptr;
  if (!top) return open;
  Destroy(top);
  return top->transform().Position();
}

void PlayerStorageDynamicStack::SetEntity(const std::vector<Resource::ResourceEntity>& entity) {
  PlayerStorageDynamic::SetEntity(entity);
  for (const auto& [kind, amount] : _resources.Entries()) {
    if (amount >= 1 && IsStackable(kind)) Push(kind, CeilToInt(amount));
  }
}

void PlayerStorageDynamicStack::GainResource(Ref<ResourceData> kind, float value) {
  PlayerStorageDynamic::GainResource(kind, value);
  // Parts of a unit round up: a gain of 2.3 piles three units, but one of 0.6 piles none.
  if (std::abs(value) >= 1 && IsStackable(kind)) Push(kind, CeilToInt(value));
}

void PlayerStorageDynamicStack::ResourceUpdateEvent() {
  PlayerStorageDynamic::ResourceUpdateEvent();
  for (const auto& [kind, amount] : _resources.Entries()) {
    if (amount >= 1 || !IsStackable(kind)) continue;
    std::erase(resourceDatas, kind);
    _stackModule->Clear();
  }
}

Vector3 PlayerStorageDynamicStack::GetSourcePosition(Ref<ResourceData> kind) {
  // For a piled kind the question itself removes a unit, so ask just once for each one that
  // leaves.
  return IsStackable(kind) ? Pop(kind) : PlayerStorageDynamic::GetSourcePosition(kind);
}

Vector3 PlayerStorageDynamicStack::GetReceiveOffset() const {
  return _stackModule->GetOpenPosition() - transform().Position();
}

bool PlayerStorageDynamicStack::IsStackable(Ref<ResourceData> kind) const {
  return std::ranges::find(stackables, kind) != stackables.end();
}

}  // namespace Piecemeal::ArcadeIdle::Player
