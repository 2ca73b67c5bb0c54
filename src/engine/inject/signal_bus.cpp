/*
 * Keeps for each signal type the owners that declared it and its one event, and hands that event
 * out only while a declarer lives.
 */
#include "engine/inject/signal_bus.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace Piecemeal {

void SignalBus::Declare(const std::type_info& signal, Owner owner) {
  std::vector<Owner>& declarers = _channels[signal].declarers;
  // Dropping dead declarers here keeps repeated declarations from piling up.
  std::erase_if(declarers, std::not_fn(&Owner::IsAlive));
  declarers.push_back(owner);
}

Event<const void*>& SignalBus::Declared(const std::type_info& signal) {
  Channel& channel = _channels[signal];
  if (std::ranges::none_of(channel.declarers, &Owner::IsAlive)) {
    throw InjectionError("No installer declares the signal " + FullTypeName(signal));
  }
  return channel.listeners;
}

}  // namespace Piecemeal
