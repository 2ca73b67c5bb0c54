#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/reactive/observable.h"

namespace Piecemeal {

/// A value that tells each new subscriber what it is, and then every change. Copying one copies the value
/// and not the subscribers. Hand it out as an `Observable`, which may safely outlive it.
template <class T>
class ObservableValue : public Observable<T> {
 public:
  ObservableValue() : ObservableValue(T{}) {}
  explicit ObservableValue(T value) : ObservableValue(std::make_shared<State>(State{std::move(value)})) {}
  ObservableValue(const ObservableValue& other) : ObservableValue(other.Value()) {}
  ObservableValue& operator=(const ObservableValue& other) {
    if (this != &other) SetValue(other.Value());
    return *this;
  }

  T Value() const { return _state->value; }

  /// Setting the value that it has tells nobody.
  void SetValue(T value) {
    if (value == _state->value) return;
    _state->value = value;
    _state->onChanged.Fire(value);
  }

 private:
  struct State {
    T value;
    Event<T> onChanged;
  };

  explicit ObservableValue(const std::shared_ptr<State>& state)
      : Observable<T>([weakState = std::weak_ptr(state)](const Observer<T>& observer) {
          const auto state = weakState.lock();
          if (!state) return;
          state->onChanged.Add(observer, [observer](const T& value) { observer.Push(value); });
          observer.Push(T(state->value));
        }),
        _state(state) {}

  std::shared_ptr<State> _state;
};

}  // namespace Piecemeal
