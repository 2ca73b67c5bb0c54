#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/reactive/observable.h"

namespace Piecemeal {

/// A stream that is fed by hand. A pushed value reaches the present subscribers at once, under the rules
/// of `Event`. Hand it out as an `Observable`, which may safely outlive it.
template <class T = Notice>
class Subject : public Observable<T> {
 public:
  Subject() : Subject(std::make_shared<Event<T>>()) {}

  void Push(const T& value = {}) const { _event->Fire(value); }

 private:
  explicit Subject(const std::shared_ptr<Event<T>>& event)
      : Observable<T>([weakEvent = std::weak_ptr(event)](const Observer<T>& observer) {
          const auto event = weakEvent.lock();
          if (event) event->Add(observer, [observer](const T& value) { observer.Push(value); });
        }),
        _event(event) {}

  std::shared_ptr<Event<T>> _event;
};

}  // namespace Piecemeal
