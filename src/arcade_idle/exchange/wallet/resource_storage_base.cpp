/*
 * Keeps amounts per kind in a list that is searched from the front, and builds the wallet on it.
 * Gains and loaded records change the map first and then go through one update event, which clamps
 * before listeners hear of it. Saved records carry ids instead of kinds, so loading matches them
 * against `possibleResources`.
 */
#include "arcade_idle/exchange/wallet/resource_storage_base.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace Piecemeal::ArcadeIdle::Resource {

void ResourceEntity::Describe(Type<ResourceEntity>& type) {
  type.Field("resourceId", &ResourceEntity::resourceId).Field("amount", &ResourceEntity::amount);
}

bool ResourceMap::Contains(Ref<ResourceData> kind) const {
  return std::ranges::find(_entries, kind, &Entry::kind) != _entries.end();
}

float ResourceMap::AmountOf(Ref<ResourceData> kind) const {
  const auto entry = std::ranges::find(_entries, kind, &Entry::kind);
  return entry == _entries.end() ? 0 : entry->amount;
}

// The reference points into the vector, so inserting another kind may leave it dangling; use it
// before the next insertion.
float& ResourceMap::operator[](Ref<ResourceData> kind) {
  if (!kind) throw ArgumentNullError("A wallet cannot hold a resource of no kind");
  const auto entry = std::ranges::find(_entries, kind, &Entry::kind);
  return entry == _entries.end() ? _entries.emplace_back(Entry{kind}).amount : entry->amount;
}

void ResourceMap::Clamp() {
  // 0 has to come first: `std::max` returns its first argument when the comparison is false, as it
  // is with NaN.
  for (Entry& entry : _entries) entry.amount = std::max(0.f, entry.amount);
}

std::vector<ResourceEntity> ResourceMap::ToRecords() const {
  std::vector<ResourceEntity> records;
  for (const auto& [kind, amount] : _entries) records.push_back({kind->resourceId, amount});
  return records;
}

void ResourceStorageBase::Describe(Type<ResourceStorageBase>& type) {
  type.Field("possibleResources", &ResourceStorageBase::possibleResources)
      .Field("defaultResourceIndex", &ResourceStorageBase::defaultResourceIndex)
      .Operation("GainResourceDefault", &ResourceStorageBase::GainResourceDefault)
      .Operation("LogResources", &ResourceStorageBase::LogResources);
}

void ResourceStorageBase::SetResources(ResourceMap resources) {
  _resources = std::move(resources);
  _resources.Clamp();
}

Ref<ResourceData> ResourceStorageBase::DefaultResource() const {
  // `std::ssize` is signed, so the comparison stays correct for an int index. An empty list makes
  // every index throw.
  if (defaultResourceIndex < 0 || defaultResourceIndex >= std::ssize(possibleResources)) {
    throw ArgumentOutOfRangeError("defaultResourceIndex lies outside possibleResources");
  }
  return possibleResources[static_cast<size_t>(defaultResourceIndex)];
}

void ResourceStorageBase::GainResource(Ref<ResourceData> kind, float value) {
  // An overdraft goes no further than the clamp: holding 3 and gaining -5 gives -2 here, and
  // listeners get 0.
  _resources[kind] += value;
  ResourceUpdateEvent();
}

void ResourceStorageBase::ResourceUpdateEvent() {
  _resources.Clamp();
  // A copy, because a listener may gain or spend while it walks the map.
  OnResourceUpdated.Fire(ResourceMap(_resources));
  OnSave.Fire();
}

void ResourceStorageBase::LogResources() const {
  for (const auto& [kind, amount] : _resources.Entries()) Log::Info("{0}: {1}", kind->Name(), ToText(amount));
}

void ResourceStorageBase::SetEntity(const std::vector<ResourceEntity>& entity) { Take(entity, false); }
void ResourceStorageBase::AddEntity(const std::vector<ResourceEntity>& entity) { Take(entity, true); }

void ResourceStorageBase::Take(const std::vector<ResourceEntity>& entity, bool addToHeld) {
  for (const ResourceEntity& record : entity) {
    for (const Ref<ResourceData>& kind : possibleResources) {
      if (kind->resourceId != record.resourceId) continue;
      // Kinds without a record keep their amounts, and kinds that share an id each get the
      // record's. If 5 is held and two records of one id bring 2 and 3, setting ends at 3 and
      // adding at 10.
      _resources[kind] = record.amount + (addToHeld ? _resources.AmountOf(kind) : 0);
    }
  }
  // Raised once after all records, so listeners do not see a half-loaded wallet; an empty list
  // raises it too.
  ResourceUpdateEvent();
}

}  // namespace Piecemeal::ArcadeIdle::Resource
