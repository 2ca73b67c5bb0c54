#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/lifetime.h"
#include "engine/core/log.h"

namespace Piecemeal {

/// The value of a stream that only says when something happens.
struct Notice {};

/// The receiving end of one subscription, through which a stream delivers. Copies share the subscription,
/// which ends with the last of them. What a handler raises is logged, and the stream goes on.
template <class T = Notice>
class Observer {
 public:
  Observer(Owner owner, std::function<void(const T&)> onValue, std::function<void()> onCompleted)
      : _state(new State{owner, Lifetime(owner), std::move(onValue), std::move(onCompleted)}) {}

  void Push(const T& value) const {
    if (IsListening()) Guarded(_state->owner, [&] { _state->onValue(value); });
  }

  /// Ends the subscription and tells the subscriber so.
  void Complete() const {
    if (!IsListening()) return;
    _state->lifetime.End();
    if (_state->onCompleted) Guarded(_state->owner, _state->onCompleted);
  }

  /// False once the subscription is completed or disposed, or its owner has ended.
  bool IsListening() const { return _state->lifetime.IsAlive(); }
  Subscription AsSubscription() const { return _state->lifetime.AsSubscription(); }
  /// Whatever feeds an observer is owned by it.
  operator Owner() const { return _state->lifetime; }

 private:
  struct State {
    Owner owner;
    Lifetime lifetime;
    std::function<void(const T&)> onValue;
    std::function<void()> onCompleted;
  };

  std::shared_ptr<State> _state;
};

/// A stream of values that may complete. It is a recipe, cheap to copy: each subscription runs it anew.
template <class T = Notice>
class Observable {
 public:
  /// `source` is called for each subscription, to start feeding its observer.
  explicit Observable(std::function<void(const Observer<T>&)> source) : _source(std::move(source)) {}

  /// `onValue` takes the value or nothing. Once `owner` has ended, neither handler is called.
  template <class Handler>
  Subscription Subscribe(Owner owner, Handler onValue, std::function<void()> onCompleted = {}) const {
    if constexpr (std::invocable<Handler&, const T&>) {
      const Observer<T> observer(owner, std::move(onValue), std::move(onCompleted));
      if (observer.IsListening()) _source(observer);
      return observer.AsSubscription();
    } else {
      return Subscribe(
          owner, [onValue](const T&) mutable { onValue(); }, std::move(onCompleted));
    }
  }

  /// Only the values that pass `test`. Each subscription has its own copy of it.
  Observable Filter(std::function<bool(const T&)> test) const {
    return Observable([source = *this, test](const Observer<T>& observer) {
      const auto onValue = [observer, test](const T& value) {
        if (test(value)) observer.Push(value);
      };
      source.Subscribe(observer, onValue, [observer] { observer.Complete(); });
    });
  }

  /// The first value and every `n`-th after it.
  Observable EveryNth(int n) const {
    return Filter([n, toSkip = 0](const T&) mutable {
      if (toSkip-- > 0) return false;
      toSkip = n - 1;
      return true;
    });
  }

  /// Completes in place of the first value that fails `test`.
  Observable TakeWhile(std::function<bool(const T&)> test) const {
    return Observable([source = *this, test](const Observer<T>& observer) {
      const auto onValue = [observer, test](const T& value) {
        test(value) ? observer.Push(value) : observer.Complete();
      };
      source.Subscribe(observer, onValue, [observer] { observer.Complete(); });
    });
  }

  /// This stream and, once it has completed, `next`.
  Observable Concat(Observable next) const {
    return Observable([source = *this, next](const Observer<T>& observer) {
      source.Feed(observer, [observer, next] { next.Feed(observer, [observer] { observer.Complete(); }); });
    });
  }

  /// Starts again on each completion. Not for a stream that completes while it is being subscribed to.
  Observable Repeat() const {
    return Observable([source = *this](const Observer<T>& observer) { source.FeedForEver(observer); });
  }

  /// Pairs the n-th values of both streams; completes when no further pair can come.
  template <class U>
  Observable<std::pair<T, U>> Zip(Observable<U> other) const {
    using Pair = std::pair<T, U>;
    return Observable<Pair>([source = *this, other](const Observer<Pair>& observer) {
      const auto left = std::make_shared<Backlog>();
      const auto right = std::make_shared<typename Observable<U>::Backlog>();
      const auto pairUp = [=] {
        if (!left->values.empty() && !right->values.empty()) observer.Push({left->Take(), right->Take()});
        if (left->IsSpent() || right->IsSpent()) observer.Complete();
      };
      source.Collect(observer, left, pairUp);
      other.Collect(observer, right, pairUp);
    });
  }

 private:
  template <class>
  friend class Observable;

  /// The values of a zipped stream that wait for their partners.
  struct Backlog {
    T Take() {
      T oldest = std::move(values.front());
      values.pop_front();
      return oldest;
    }
    bool IsSpent() const { return completed && values.empty(); }

    std::deque<T> values;
    bool completed = false;
  };

  void Feed(const Observer<T>& observer, std::function<void()> onCompleted) const {
    const auto onValue = [observer](const T& value) { observer.Push(value); };
    Subscribe(observer, onValue, std::move(onCompleted));
  }

  void FeedForEver(const Observer<T>& observer) const {
    Feed(observer, [source = *this, observer] { source.FeedForEver(observer); });
  }

  void Collect(Owner owner, const std::shared_ptr<Backlog>& backlog,
               const std::function<void()>& onChanged) const {
    const auto onValue = [=](const T& value) {
      backlog->values.push_back(value);
      onChanged();
    };
    Subscribe(owner, onValue, [=] {
      backlog->completed = true;
      onChanged();
    });
  }

  std::function<void(const Observer<T>&)> _source;
};

}  // namespace Piecemeal
