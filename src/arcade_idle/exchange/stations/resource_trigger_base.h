#pragma once

#include <functional>
#include <vector>

#include "arcade_idle/exchange/stations/trigger_base.h"
#include "arcade_idle/exchange/wallet/resource_data.h"

namespace Piecemeal::ArcadeIdle::Trigger {

/// One resource station as saved.
struct TriggerEntity {
  static void Describe(Type<TriggerEntity>& type);

  bool operator==(const TriggerEntity&) const = default;

  float submittedAmount = 0;
};

/// A station that takes units of one kind, and is satisfied when less than one unit remains to be taken.
class ResourceTriggerBase : public TriggerBase {
 public:
  static void Describe(Type<ResourceTriggerBase>& type);

  Ref<Transform> root;                ///< From the start on: its parent, or itself without one.
  bool initiateAutomatically = true;  ///< Fills the requirement at start when no record was loaded.
  Ref<Transform> receiveRoot;         ///< Where units fly to; by default the station.
  Ref<Transform> animationRoot;       ///< Pulses at each receipt; by default `receiveRoot`.
  Ref<Resource::ResourceData> requiredResource;
  float requiredAmount = 0;

  Event<> OnResourceDrop;         ///< Raised at every receipt, after any satisfaction.
  Event<> OnResourcesUsed;        ///< What it had taken is used up, and its record has changed.
  Event<> OnPreviouslySatisfied;  ///< A loaded record already satisfies it.

  Ref<Transform> ReceiveRoot() const { return receiveRoot; }
  Ref<Resource::ResourceData> RequiredResource() const { return requiredResource; }
  float RequiredAmount() const { return requiredAmount; }
  void SetRequiredAmount(float amount);
  /// What remains to be taken.
  float CurrentRequiredAmount() const { return _currentRequiredAmount; }
  void SetCurrentRequiredAmount(float amount);
  /// What has been taken so far: nothing for a station that has not started, such as one on hidden land.
  float AvailableAmount() const { return _hasRequirement ? requiredAmount - _currentRequiredAmount : 0; }
  /// Whether nothing remains to be taken; false for a station that has neither started nor loaded.
  bool IsPaid() const { return _hasRequirement && IsSatisfied(); }
  /// Whether a station with `remaining` still to take counts as paid: less than one unit is nothing.
  static bool Satisfies(float remaining) { return remaining < 1; }
  /// The record last loaded or produced.
  const TriggerEntity& GetTriggerEntity() const { return _triggerEntity; }
  bool WasPreviouslySatisfied() const { return _previouslySatisfied; }
  /// Joins `OnPreviouslySatisfied`, and calls the listener at once if it came too late for that.
  void WhenPreviouslySatisfied(Owner owner, const std::function<void()>& listener);
  /// Makes it a one-time purchase: once satisfied, it and its record stay so.
  virtual void StayPaid() {}

  virtual void Init();
  virtual void SetEntity(const TriggerEntity& entity);
  TriggerEntity GetEntity();
  /// Changes the total, keeping what the record says was taken.
  void UpdateRequired(float totalRequired);
  /// An edit-time hook; it does nothing in the game.
  void Editor_SetRequiredAmount(float) {}

  /// A unit of the wrong kind is logged and still counted.
  virtual void ReceiveResource(Ref<Resource::ResourceData> resource, float amount);
  virtual float GetAmountToReceive(float max) const;
  virtual void PostReceiveResource(Ref<Resource::ResourceData> resource, float amount);

 protected:
  void Validate() override;
  void Start() override;
  bool IsSatisfied() const { return Satisfies(_currentRequiredAmount); }

 private:
  float _currentRequiredAmount = 0;
  bool _hasRequirement = false;  ///< False while the remaining amount has never been set.
  Vector3 _rootScale = kOne;
  Vector3 _animationScale = kOne;
  TriggerEntity _triggerEntity;
  bool _loadedValues = false;
  bool _previouslySatisfied = false;
};

/// Stations that are saved as one list, entry i for station i.
struct StationList {
  /// Takes every station on and below `root`, inactive ones included, in hierarchy order.
  void Collect(const SceneObject& root);
  /// Uses the indices that both lists have.
  void SetEntity(const std::vector<TriggerEntity>& entities) const;
  std::vector<TriggerEntity> GetEntity() const;
  std::vector<TriggerEntity> GetEntityDefault() const { return std::vector<TriggerEntity>(stations.size()); }

  std::vector<Ref<ResourceTriggerBase>> stations;
};

}  // namespace Piecemeal::ArcadeIdle::Trigger
