#pragma once

#include <tuple>
#include <vector>

#include "engine/physics/simulation/shape_index.h"

namespace Piecemeal {

/// Keeps the set of touching colliders that somebody listens to, and reports how each step changes it.
class ContactTracker {
 public:
  /// Compares the shapes' passages with the set. It calls no listener.
  void Detect(const ShapeIndex& index);
  /// Reports exits, stays, and then enters in the order in which they came about.
  void Report();

 private:
  struct Contact {
    using Key = std::tuple<uint64_t, uint64_t, bool>;

    bool IsTrigger() const { return std::get<bool>(key); }
    bool IsAlive() const { return first && second; }
    bool IsRunning() const { return IsAlive() && first->IsRunning() && second->IsRunning(); }

    Key key;  ///< The two shapes' identifiers, the lower first, and whether either is a trigger.
    Ref<Collider> first;
    Ref<Collider> second;
    float share = 0;         ///< How far through its first step it began.
    bool confirmed = false;  ///< They have been seen to touch where they stand, not only in passing.
  };
  using Hook = void (ContactListener::*)(Collider&);

  static Contact::Key KeyOf(const ColliderShape& first, const ColliderShape& second);
  static bool Lasts(Contact& contact);
  void Consider(const ColliderShape& one, const ColliderShape& other);
  void Deliver(const Contact& contact, Hook triggerHook, Hook collisionHook);

  std::vector<Contact> _touching;  ///< In the order of their keys.
  std::vector<Contact> _begun;
  std::vector<Contact> _ended;
  std::vector<Ref<ContactListener>> _audience;
  uint32_t _layersHeard = 0;  ///< Every layer that a shape with listeners has been on.
};

}  // namespace Piecemeal
