#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "engine/core/lifetime.h"

namespace Piecemeal {

/// The untyped half of an `Event`: owned listeners in joining order.
class ListenerList {
 public:
  ListenerList() = default;
  ListenerList(ListenerList&&) = default;
  ListenerList& operator=(ListenerList&&) = default;
  ~ListenerList();

  /// Makes every listener leave.
  void Clear();
  /// Makes the listeners that joined under `owner` leave.
  void Remove(Owner owner);
  int ListenerCount() const;
  bool HasListeners() const { return ListenerCount() > 0; }

 protected:
  Subscription Join(Owner owner, std::function<void(const void*)> call);
  void Deliver(const void* arguments) const;

 private:
  struct State;
  std::shared_ptr<State> _state;
};

/// Calls the listeners that had joined when it was fired, in joining order, skipping those that have
/// ended. From inside a call a listener may join, leave, fire again or destroy anything, the event too.
/// What one listener raises is logged and the others still run. Firing itself without end is an error.
template <class... Args>
class Event : public ListenerList {
 public:
  /// `listener` takes the event's arguments or none, and stays until `owner` ends.
  template <class Listener>
  requires std::invocable<Listener&, const Args&...> || std::invocable<Listener&> Subscription
  Add(Owner owner, Listener listener) {
    return Join(owner, [listener = std::move(listener)]([[maybe_unused]] const void* arguments) mutable {
      if constexpr (std::invocable<Listener&, const Args&...>) {
        std::apply(listener, *static_cast<const Arguments*>(arguments));
      } else {
        listener();
      }
    });
  }

  void Fire(const Args&... args) const {
    const Arguments arguments(args...);
    Deliver(&arguments);
  }

 private:
  using Arguments = std::tuple<const Args&...>;
};

}  // namespace Piecemeal
