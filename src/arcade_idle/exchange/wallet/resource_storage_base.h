#pragma once

#include <vector>

#include "arcade_idle/exchange/saving/entity_saver.h"
#include "arcade_idle/exchange/wallet/resource_data.h"

namespace Piecemeal::ArcadeIdle::Resource {

/// One wallet entry as saved.
struct ResourceEntity {
  static void Describe(Type<ResourceEntity>& type);

  bool operator==(const ResourceEntity&) const = default;

  int resourceId = 0;
  float amount = 0;
};

/// An amount for each kind, in the order that the kinds first came.
class ResourceMap {
 public:
  struct Entry {
    Ref<ResourceData> kind;
    float amount = 0;
  };

  bool Contains(Ref<ResourceData> kind) const;
  /// 0 for a kind that it lacks.
  float AmountOf(Ref<ResourceData> kind) const;
  /// Inserts the kind with 0 when it is missing.
  float& operator[](Ref<ResourceData> kind);

  /// Makes negative amounts, and those that are no number, 0.
  void Clamp();
  const std::vector<Entry>& Entries() const { return _entries; }
  std::vector<ResourceEntity> ToRecords() const;

 private:
  std::vector<Entry> _entries;
};

/// A wallet. After every update event no amount is below 0.
class ResourceStorageBase : public Component, public Generic::ISaveableEntity<std::vector<ResourceEntity>> {
 public:
  static void Describe(Type<ResourceStorageBase>& type);

  std::vector<Ref<ResourceData>> possibleResources;  ///< Saved ids are looked up here.
  int defaultResourceIndex = 0;
  Event<ResourceMap> OnResourceUpdated;

  const ResourceMap& Resources() const { return _resources; }
  /// Replaces and clamps the amounts, and tells nobody.
  void SetResources(ResourceMap resources);
  Ref<ResourceData> DefaultResource() const;

  virtual void GainResourceDefault(float value) { GainResource(DefaultResource(), value); }
  /// A negative `value` is a withdrawal.
  virtual void GainResource(Ref<ResourceData> kind, float value);
  /// Clamps the amounts, then raises `OnResourceUpdated` and `OnSave`.
  virtual void ResourceUpdateEvent();
  void LogResources() const;

  /// A loaded amount replaces the one held; ids that no kind carries are skipped.
  void SetEntity(const std::vector<ResourceEntity>& entity) override;
  /// Like `SetEntity`, but adds to what is held.
  void AddEntity(const std::vector<ResourceEntity>& entity);
  std::vector<ResourceEntity> GetEntity() override { return _resources.ToRecords(); }
  std::vector<ResourceEntity> GetEntityDefault() override { return GetEntity(); }

 protected:
  ResourceMap _resources;

 private:
  void Take(const std::vector<ResourceEntity>& entity, bool addToHeld);
};

class ResourcesEntitySaver : public Generic::EntitySaver<std::vector<ResourceEntity>> {};

}  // namespace Piecemeal::ArcadeIdle::Resource
