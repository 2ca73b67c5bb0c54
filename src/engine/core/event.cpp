#include "engine/core/event.h"

#include <algorithm>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace Piecemeal {
namespace {

// Content can wire an event to an operation that fires it again.
constexpr int kDeepestDelivery = 50;

}  // namespace

struct ListenerList::State {
  struct Listener {
    Owner owner;
    Lifetime lifetime;
    std::function<void(const void*)> call;
  };

  void DropEnded() {
    if (deliveries > 0) return;
    // What a listener captured may touch this list as it is destroyed, so that happens last.
    std::vector<std::unique_ptr<Listener>> ended;
    for (auto& listener : listeners) {
      if (!listener->lifetime.IsAlive()) ended.push_back(std::move(listener));
    }
    std::erase(listeners, nullptr);
  }

  std::vector<std::unique_ptr<Listener>> listeners;
  int deliveries = 0;
  bool overrun = false;  ///< Nothing more is delivered until the outermost delivery has returned.
};

ListenerList::~ListenerList() = default;

void ListenerList::Clear() {
  if (!_state) return;
  for (auto& listener : _state->listeners) listener->lifetime.End();
}

void ListenerList::Remove(Owner owner) {
  if (!_state) return;
  for (auto& listener : _state->listeners) {
    if (listener->owner == owner) listener->lifetime.End();
  }
}

int ListenerList::ListenerCount() const {
  if (!_state) return 0;
  const auto isAlive = [](const auto& listener) { return listener->lifetime.IsAlive(); };
  return static_cast<int>(std::ranges::count_if(_state->listeners, isAlive));
}

Subscription ListenerList::Join(Owner owner, std::function<void(const void*)> call) {
  if (!_state) _state = std::make_shared<State>();
  auto& listeners = _state->listeners;
  if (listeners.size() == listeners.capacity()) _state->DropEnded();
  listeners.emplace_back(new State::Listener{owner, Lifetime(owner), std::move(call)});
  return listeners.back()->lifetime.AsSubscription();
}

void ListenerList::Deliver(const void* arguments) const {
  // A listener may destroy the event; the delivery keeps the list alive.
  const std::shared_ptr<State> state = _state;
  if (!state || state->overrun) return;
  if (state->deliveries == kDeepestDelivery) {
    state->overrun = true;
    throw InvalidOperationError("An event fires itself without end");
  }
  bool anyEnded = false;
  ++state->deliveries;
  for (size_t i = 0, count = state->listeners.size(); i < count; ++i) {
    const State::Listener& listener = *state->listeners[i];
    if (listener.lifetime.IsAlive()) Guarded(listener.owner, [&] { listener.call(arguments); });
    anyEnded |= !listener.lifetime.IsAlive();
  }
  if (--state->deliveries == 0) state->overrun = false;
  if (anyEnded) state->DropEnded();
}

}  // namespace Piecemeal
