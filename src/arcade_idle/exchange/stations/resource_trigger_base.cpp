/*
 * Tracks what a station is still owed. `Init` or a loaded record sets the remainder, each delivery
 * lowers it, and `ReceiveResource` then checks whether the station is satisfied. A station list
 * passes records to its stations, and collects them, by position.
 */
#include "arcade_idle/exchange/stations/resource_trigger_base.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

namespace Piecemeal::ArcadeIdle::Trigger {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.15f;

}  // namespace

using Resource::ResourceData;

void TriggerEntity::Describe(Type<TriggerEntity>& type) {
  type.Field("submittedAmount", &TriggerEntity::submittedAmount);
}

void ResourceTriggerBase::Describe(Type<ResourceTriggerBase>& type) {
  using Self = ResourceTriggerBase;
  type.Base<TriggerBase>()
      .Field("initiateAutomatically", &Self::initiateAutomatically)
      .Field("receiveRoot", &Self::receiveRoot)
      .Field("animationRoot", &Self::animationRoot)
      .Field("requiredResource", &Self::requiredResource)
      .Field("requiredAmount", &Self::requiredAmount)
      .Field("OnResourceDrop", &Self::OnResourceDrop)
      .Field("OnPreviouslySatisfied", &Self::OnPreviouslySatisfied)
      .Operation("Init", &Self::Init)
      .Operation("UpdateRequired", &Self::UpdateRequired);
}

void ResourceTriggerBase::Validate() {
  // The order matters: `animationRoot` falls back on a `receiveRoot` that is already filled in.
  if (!receiveRoot) receiveRoot = transform();
  if (!animationRoot) animationRoot = receiveRoot;
}

void ResourceTriggerBase::Start() {
  // A record may arrive before the start, and `Init` would undo it: with 20 of 50 paid, the
  // remainder would jump from 30 back to 50.
  if (initiateAutomatically && !_loadedValues) Init();
  root = transform().Parent() ? transform().Parent() : transform();
  // These are the scales at rest, read once here, before a pulse of this station can distort them.
  _rootScale = root->LocalScale();
  _animationScale = animationRoot->LocalScale();
}

// Changes the full price but not the remainder; `UpdateRequired` changes both.
void ResourceTriggerBase::SetRequiredAmount(float amount) {
  requiredAmount = amount;
  UpdateView();
}

void ResourceTriggerBase::SetCurrentRequiredAmount(float amount) {
  _currentRequiredAmount = amount;
  _hasRequirement = true;
  UpdateView();
}

void ResourceTriggerBase::Init() { SetCurrentRequiredAmount(requiredAmount); }

void ResourceTriggerBase::SetEntity(const TriggerEntity& entity) {
  // Only a damaged record is negative, and it would raise the price out of reach.
  _triggerEntity = {std::max(0.f, entity.submittedAmount)};
  _loadedValues = true;
  SetCurrentRequiredAmount(requiredAmount - _triggerEntity.submittedAmount);
  UpdateView();
  // Remembered for listeners that come after the event; `WhenPreviouslySatisfied` calls those at
  // once.
  _previouslySatisfied = IsSatisfied();
  if (_previouslySatisfied) OnPreviouslySatisfied.Fire();
}

void ResourceTriggerBase::WhenPreviouslySatisfied(Owner owner, const std::function<void()>& listener) {
  OnPreviouslySatisfied.Add(owner, listener);
  if (_previouslySatisfied) listener();
}

// The answer is also stored, as `UpdateRequired` subtracts the stored amount.
TriggerEntity ResourceTriggerBase::GetEntity() { return _triggerEntity = {AvailableAmount()}; }

void ResourceTriggerBase::UpdateRequired(float totalRequired) {
  SetRequiredAmount(totalRequired);
  // With 20 on record, a price raised from 50 to 80 leaves 60 to pay.
  SetCurrentRequiredAmount(requiredAmount - _triggerEntity.submittedAmount);
  UpdateView();
}

void ResourceTriggerBase::ReceiveResource(Ref<ResourceData> resource, float amount) {
  if (resource != requiredResource) Log::Error("Trying to send wrong resource to the trigger");
  _currentRequiredAmount -= amount;
  // Satisfaction comes before `OnResourceDrop`, so whoever saves on the drop sees the state after
  // it.
  if (IsSatisfied()) TriggerSatisfied();
  PostReceiveResource(resource, amount);
}

float ResourceTriggerBase::GetAmountToReceive(float max) const {
  // With 30 left, an offer of 50 is cut to 30, while one of 10 is taken whole.
  return std::min(max, _currentRequiredAmount);
}

void ResourceTriggerBase::PostReceiveResource(Ref<ResourceData>, float) {
  OnResourceDrop.Fire();
  // Each pulse starts from the stored scale and aims at 1.2 times that, so quick drops do not
  // build up to 1.44.
  animationRoot->SetLocalScale(_animationScale);
  Tweens::Scale(animationRoot, _animationScale * kPulseScale, kPulseSeconds)
      .SetEase(Ease::OutBounce)
      .OnComplete(this, [this] {
        Tweens::Scale(animationRoot, _animationScale, kPulseSeconds).SetEase(Ease::OutBounce);
      });
}

void StationList::Collect(const SceneObject& root) {
  // Inactive stations count too, or switching one on would shift the entries of those after it.
  stations = root.GetComponentsInChildren<ResourceTriggerBase>(Inactive::Include);
}

void StationList::SetEntity(const std::vector<TriggerEntity>& entities) const {
  // Stations beyond the last entry get no record and can still take their full price at the start.
  for (size_t i = 0; i < std::min(entities.size(), stations.size()); ++i) {
    if (stations[i]) stations[i]->SetEntity(entities[i]);
  }
}

std::vector<TriggerEntity> StationList::GetEntity() const {
  std::vector<TriggerEntity> entities;
  // An empty reference still writes a blank entry, so the stations after it keep their places.
  for (const auto& station : stations) entities.push_back(station ? station->GetEntity() : TriggerEntity{});
  return entities;
}

}  // namespace Piecemeal::ArcadeIdle::Trigger
