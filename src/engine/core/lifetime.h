#pragma once

#include <cstdint>
#include <utility>

namespace Piecemeal {

class Object;

namespace Detail {

/// Names one use of a slot. The empty handle matches no slot.
struct Handle {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool operator==(const Handle&) const = default;
};

struct Slot {
  uint32_t generation = 1;
  Handle parent;
  Object* object = nullptr;
};

extern Slot* slots;

inline bool IsCurrent(Handle handle) { return slots[handle.slot].generation == handle.generation; }
Handle AcquireSlot(Handle parent, Object* object);
void ReleaseSlot(Handle handle);

}  // namespace Detail

/// Says how long a listener, timer, routine or tween may live. Objects, `Ref`s, `Lifetime`s and
/// `Subscription`s all convert to one. It holds nothing alive; the empty one is dead.
class Owner {
 public:
  Owner() = default;
  Owner(const Object* object);
  Owner(const Object& object) : Owner(&object) {}
  explicit Owner(Detail::Handle handle) : _handle(handle) {}

  bool IsAlive() const {
    for (Detail::Handle link = _handle; Detail::IsCurrent(link);) {
      link = Detail::slots[link.slot].parent;
      if (link.slot == 0) return true;
    }
    return false;
  }

  /// The object that this owner is or ends with, if any.
  Object* FindObject() const;
  Detail::Handle GetHandle() const { return _handle; }

  bool operator==(const Owner&) const = default;

 private:
  Detail::Handle _handle;
};

/// Lets the holder end a listener, timer, routine or stream before its owner does. Dropping it ends nothing.
class Subscription : public Owner {
 public:
  Subscription() = default;

  /// Safe at any time: twice, on an empty one, or from inside the callback that it ends.
  void Dispose() const { Detail::ReleaseSlot(GetHandle()); }

 private:
  friend class Lifetime;
  explicit Subscription(Detail::Handle handle) : Owner(handle) {}
};

/// An owner that ends when it is destroyed: the member through which a plain service owns its callbacks.
class Lifetime {
 public:
  Lifetime() : _handle(Detail::AcquireSlot({}, nullptr)) {}
  /// Also ends when `parent` does.
  explicit Lifetime(Owner parent)
      : _handle(parent.IsAlive() ? Detail::AcquireSlot(parent.GetHandle(), nullptr) : Detail::Handle{}) {}
  Lifetime(Lifetime&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Lifetime& operator=(Lifetime&& other) noexcept {
    std::swap(_handle, other._handle);
    other.End();
    return *this;
  }
  ~Lifetime() { End(); }

  void End() { Detail::ReleaseSlot(std::exchange(_handle, {})); }
  bool IsAlive() const { return AsOwner().IsAlive(); }
  Owner AsOwner() const { return Owner(_handle); }
  Subscription AsSubscription() const { return Subscription(_handle); }
  operator Owner() const { return AsOwner(); }

 private:
  Detail::Handle _handle;
};

/// An owner that lasts until the engine ends.
Owner WholeRun();

}  // namespace Piecemeal
