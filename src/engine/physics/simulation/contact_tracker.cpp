/*
 * Finds which pairs of colliders begin, keep or cease to touch, and tells their listeners.
 * `Detect` only gathers: `Consider` puts new pairs in `_begun`, and `Lasts` decides which old ones
 * move from `_touching` to `_ended`. `Report` then empties both lists while it calls the hooks, so
 * listeners never run while shapes are being compared. `_touching` has to be sorted by key
 * whenever `Detect` runs, and `Report` restores that order.
 */
#include "engine/physics/simulation/contact_tracker.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Piecemeal {
namespace {

constexpr float kTouchingGap = 2e-3f;
// The solver may stop a loose body this far short of what it hits.
constexpr float kRestingGap = 0.02f;

float GapFor(const ColliderShape& first, const ColliderShape& second) {
  const bool solved = (first.IsLoose() || second.IsLoose()) && !first.IsTrigger() && !second.IsTrigger();
  return solved ? kRestingGap : kTouchingGap;
}

bool IsHeard(const ColliderShape& shape) { return !shape.Listeners().empty(); }

}  // namespace

ContactTracker::Contact::Key ContactTracker::KeyOf(const ColliderShape& first, const ColliderShape& second) {
  return {first.Id(), second.Id(), first.IsTrigger() || second.IsTrigger()};
}

void ContactTracker::Detect(const ShapeIndex& index) {
  for (const ColliderShape* shape : index.Roaming()) {
    // Layers are added and never taken away, so a listener that has come to rest is still found by
    // a silent shape that moves into it.
    if (IsHeard(*shape)) _layersHeard |= shape->Filter().layers;
  }
  // Two shapes at rest cannot begin to touch, so every new contact has a roaming side.
  for (const ColliderShape* shape : index.Roaming()) {
    if (shape->HasStirred() && (IsHeard(*shape) || (shape->Filter().touches & _layersHeard))) {
      index.VisitResting(shape->Reach(), [&](const ColliderShape& other) { Consider(*shape, other); });
    }
    if (!IsHeard(*shape)) continue;
    index.VisitRoaming(shape->Reach(), [&](const ColliderShape& other) {
      // When both sides have listeners, each visits the other, and only the one with the lower
      // identifier goes on. This also drops the shape itself. A side without listeners makes no
      // such visit, so the pair is considered from here.
      if (!IsHeard(other) || shape->Id() < other.Id()) Consider(*shape, other);
    });
  }

  std::erase_if(_touching, [this](Contact& contact) {
    // Without one of its colliders a contact has nobody to name in an exit, so it goes silently.
    if (!contact.IsAlive()) return true;
    if (Lasts(contact)) return false;
    _ended.push_back(contact);
    return true;
  });
}

void ContactTracker::Consider(const ColliderShape& one, const ColliderShape& other) {
  if (!one.CanMeet(other) || !(IsHeard(one) || IsHeard(other)) || !(one.HasStirred() || other.HasStirred()))
    return;
  const ColliderShape& first = one.Id() < other.Id() ? one : other;
  const ColliderShape& second = one.Id() < other.Id() ? other : one;
  const Contact::Key key = KeyOf(first, second);
  if (std::ranges::binary_search(_touching, key, {}, &Contact::key)) return;
  if (const std::optional<float> share =
          FirstTouch(first.GetPassage(), second.GetPassage(), GapFor(first, second))) {
    _begun.push_back({key, first.GetCollider(), second.GetCollider(), *share});
  }
}

bool ContactTracker::Lasts(Contact& contact) {
  const ColliderShape& first = *ColliderShape::Of(*contact.first);
  const ColliderShape& second = *ColliderShape::Of(*contact.second);
  // The key says whether a trigger takes part, so a collider that becomes a trigger ends its
  // collision, and the pair may begin anew under another key.
  if (!first.CanMeet(second) || KeyOf(first, second) != contact.key) return false;
  // A contact found in passing may already be over when both shapes lie still, so the first check
  // always measures. After that, two still shapes need no measuring.
  if (std::exchange(contact.confirmed, true) && !first.HasStirred() && !second.HasStirred()) return true;
  if (!first.Reach().Overlaps(second.Reach())) return false;
  const Separation apart = Separate(first.GetConvex(), first.GetPose(), second.GetConvex(), second.GetPose(),
                                    OverlapDepth::Ignore);
  // Twice the gap that begins a contact, so that one on the very edge does not flicker.
  return apart.distance <= 2 * GapFor(first, second);
}

void ContactTracker::Report() {
  for (const Contact& contact : _ended) {
    Deliver(contact, &ContactListener::OnTriggerExited, &ContactListener::OnCollisionExited);
  }
  _ended.clear();
  for (const Contact& contact : _touching) {
    if (contact.IsRunning())
      Deliver(contact, &ContactListener::OnTriggerStayed, &ContactListener::OnCollisionStayed);
  }
  if (_begun.empty()) return;

  // The key settles equal shares, so the order of reports does not hang on the order in which the
  // index was visited.
  std::ranges::sort(_begun, {}, [](const Contact& contact) { return std::pair(contact.share, contact.key); });
  for (const Contact& contact : _begun) {
    // An earlier hook may have disabled or destroyed one side. Such a contact is never kept, so it
    // gets no exit either.
    if (!contact.IsRunning()) continue;
    _touching.push_back(contact);
    Deliver(contact, &ContactListener::OnTriggerEntered, &ContactListener::OnCollisionEntered);
  }
  _begun.clear();
  std::ranges::sort(_touching, {}, &Contact::key);
}

void ContactTracker::Deliver(const Contact& contact, Hook triggerHook, Hook collisionHook) {
  const Hook hook = contact.IsTrigger() ? triggerHook : collisionHook;
  for (const auto& sides :
       {std::pair(contact.first, contact.second), std::pair(contact.second, contact.first)}) {
    if (!contact.IsAlive()) return;
    // A copy, because a hook may change the shape's own list while this loop walks it.
    _audience = ColliderShape::Of(*sides.first)->Listeners();
    for (const Ref<ContactListener>& listener : _audience) {
      // Checked anew for each listener, since the one before may have destroyed a collider or
      // stopped this listener.
      if (!listener || !contact.IsAlive() || !static_cast<Component*>(listener.GetObject())->IsRunning())
        continue;
      Guarded(listener, [&] { (*listener.*hook)(*sides.second); });
    }
  }
}

}  // namespace Piecemeal
