/*
 * Places the objects of a carried pile, either in one column or row by row over several. The base
 * takes an object out of the list and then calls `OnPopped`, where the single column lowers its
 * top by one gap and the other pile lays everything out again. Both keep the next open place in
 * counters that must change along with the list.
 */
#include "arcade_idle/exchange/stacks/stack_modules.h"

#include "arcade_idle/exchange/flights/follow_xz.h"
#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::Player {

void StackModuleBase::Describe(Type<StackModuleBase>& type) {
  type.Field("stackGap", &StackModuleBase::stackGap);
}

Ref<SceneObject> StackModuleBase::Pop(int index) {
  if (!CanPop(index)) return {};
  const Ref<SceneObject> object = resourcePreviews[static_cast<size_t>(index)];
  // The object leaves the list before `OnPopped`, since a new layout there must not count it.
  resourcePreviews.erase(resourcePreviews.begin() + index);
  OnPopped(*object);
  return object;
}

void LinearStackModule::Describe(Type<LinearStackModule>& type) {
  type.Base<StackModuleBase>()
      .Field("maxStack", &LinearStackModule::maxStack)
      .Required("stackRoot", &LinearStackModule::stackRoot);
}

void LinearStackModule::Push(Ref<SceneObject> object) {
  Transform& transform = object->transform();
  transform.SetParent(stackRoot);
  // The open place is read before the height grows below, or the object would lie one gap too
  // high.
  transform.SetPosition(GetOpenPosition());
  transform.SetLocalRotation(kNoRotation);
  resourcePreviews.push_back(object);
  _lastStackHeight += stackGap;
}

void LinearStackModule::OnPopped(SceneObject& object) {
  if (const auto follower = object.GetComponent<Helper::FollowXZ>()) follower->Stop();
  _lastStackHeight -= stackGap;
}

Vector3 LinearStackModule::GetOpenPosition() const { return stackRoot->Position() + kUp * _lastStackHeight; }

void LinearStackModule::Clear() {
  // The height drops at once, so new goods aim at the bottom while the old ones are still
  // vanishing.
  _lastStackHeight = 0;
  StartRoutine(Dwindle());
}

Routine LinearStackModule::Dwindle() {
  // The list is tested again each frame, which is how objects pushed during the wait are caught
  // too.
  while (!resourcePreviews.empty()) {
    Destroy(resourcePreviews.back());
    resourcePreviews.pop_back();
    // What was pushed meanwhile went with the rest, and must not leave the next object hanging in the air.
    if (resourcePreviews.empty()) _lastStackHeight = 0;
    co_await NextFrame();
  }
}

void LinearStackModule::SetShown(bool shown) {
  for (const Ref<SceneObject>& object : resourcePreviews) object->SetActive(shown);
}

void LinearStackModule::RearrangeStack() {
  _lastStackHeight = 0;
  for (const Ref<SceneObject>& object : resourcePreviews) {
    // With a gap of 0.2, three objects lie at 0, 0.2 and 0.4, and the next goes to 0.6.
    object->transform().SetLocalPosition(kUp * _lastStackHeight);
    _lastStackHeight += stackGap;
  }
}

void MultiStackModule::Describe(Type<MultiStackModule>& type) {
  type.Base<StackModuleBase>().Field("stackRoots", &MultiStackModule::stackRoots);
}

void MultiStackModule::Validate() {
  // Without a column, `at(0)` would throw at the first push or question for the open place.
  if (stackRoots.empty()) throw ContentError("\"stackRoots\" needs at least one column");
}

void MultiStackModule::Push(Ref<SceneObject> object) {
  PlaceNext(*object);
  object->transform().SetLocalRotation(kNoRotation);
  resourcePreviews.push_back(object);
}

Vector3 MultiStackModule::GetOpenPosition() const {
  return stackRoots.at(_lastColumnIndex)->Position() + kUp * _lastRowHeight;
}

void MultiStackModule::RearrangeStack() {
  _lastColumnIndex = 0;
  _lastRowHeight = 0;
  // Replaying every placement closes the hole that an object taken from the middle leaves.
  for (const Ref<SceneObject>& object : resourcePreviews) PlaceNext(*object);
}

void MultiStackModule::PlaceNext(SceneObject& object) {
  object.transform().SetParent(stackRoots.at(_lastColumnIndex));
  object.transform().SetLocalPosition(kUp * _lastRowHeight);
  // With two columns and a gap of 0.2, the third object starts the second row: column 0, height
  // 0.2.
  if (++_lastColumnIndex < stackRoots.size()) return;
  _lastColumnIndex = 0;
  _lastRowHeight += stackGap;
}

}  // namespace Piecemeal::ArcadeIdle::Player
