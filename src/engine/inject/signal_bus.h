#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"

namespace Piecemeal {

/// Carries signals, which are plain structs, to their subscribers: at once, in subscription order, under
/// the rules of `Event`. A signal without subscribers is no error; one that is not declared is.
class SignalBus {
 public:
  /// Allows `Signal` for as long as `owner` lives.
  template <class Signal>
  void Declare(Owner owner) {
    Declare(typeid(Signal), owner);
  }

  /// `listener` takes the signal or nothing.
  template <class Signal, class Listener>
  Subscription Subscribe(Owner owner, Listener listener) {
    return Declared(typeid(Signal)).Add(owner, [listener]([[maybe_unused]] const void* signal) mutable {
      if constexpr (std::invocable<Listener&, const Signal&>) {
        listener(*static_cast<const Signal*>(signal));
      } else {
        listener();
      }
    });
  }

  template <class Signal>
  void Fire(const Signal& signal = {}) {
    Declared(typeid(Signal)).Fire(&signal);
  }

 private:
  struct Channel {
    std::vector<Owner> declarers;
    Event<const void*> listeners;
  };

  void Declare(const std::type_info& signal, Owner owner);
  Event<const void*>& Declared(const std::type_info& signal);

  std::unordered_map<std::type_index, Channel> _channels;
};

}  // namespace Piecemeal
