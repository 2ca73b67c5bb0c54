#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "engine/core/lifetime.h"

namespace Piecemeal {

[[noreturn]] void ThrowNullReference();

/// Points at an engine-owned object, or at an interface that one implements, without keeping it alive.
/// It is false once the target is destroyed, and using it then raises `NullReferenceError`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : _target(target), _handle(HandleOf(target)) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : _target(other.Get()), _handle(other._handle) {}

  explicit operator bool() const { return Detail::IsCurrent(_handle); }
  operator Owner() const { return Owner(_handle); }

  /// The target, or null. For use on the spot; never store it.
  T* Get() const { return *this ? _target : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) ThrowNullReference();
    return *_target;
  }

  /// The whole object behind the reference, or null.
  Object* GetObject() const { return *this ? Detail::slots[_handle.slot].object : nullptr; }

  /// The same target as another class or interface; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(GetObject()));
  }

  /// All references without a live target are equal.
  bool operator==(const Ref& other) const { return GetObject() == other.GetObject(); }

 private:
  template <class>
  friend class Ref;

  template <class U>
  static Detail::Handle HandleOf(U* target) {
    if constexpr (std::derived_from<U, Object>) {
      return Owner(target).GetHandle();
    } else {
      return Owner(dynamic_cast<const Object*>(target)).GetHandle();
    }
  }

  T* _target = nullptr;
  Detail::Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Piecemeal
