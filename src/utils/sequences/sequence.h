#pragma once

#include <concepts>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>

#include "utils/sequences/enumerator.h"

namespace Piecemeal::Tessavine::Utils {

/// A lazy range that can be walked again, each pass afresh. Copies are the same sequence.
template <class T>
class Sequence {
 public:
  using Walk = std::function<Enumerator<T>()>;
  class Iterator;

  /// `walk` makes one pass. It may be a lambda with captures: they live as long as any pass does.
  explicit Sequence(Walk walk) : _walk(std::make_shared<Walk>(std::move(walk))) {}

  Enumerator<T> GetEnumerator() const {
    Enumerator<T> enumerator = (*_walk)();
    enumerator._source = _walk;
    return enumerator;
  }

  /// The walk that it was made from when that is a `Kind`, or null.
  template <class Kind>
  Kind* WalkAs() const {
    return _walk->template target<Kind>();
  }

  /// True for the same sequence, not for one with equal elements.
  bool operator==(const Sequence&) const = default;

  Iterator begin() const { return Iterator(GetEnumerator()); }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::shared_ptr<Walk> _walk;
};

template <class T>
class Sequence<T>::Iterator {
 public:
  using value_type = T;
  using difference_type = std::ptrdiff_t;

  explicit Iterator(Enumerator<T> enumerator) : _enumerator(std::move(enumerator)) { ++*this; }

  const T& operator*() const { return _enumerator.Current(); }
  Iterator& operator++() {
    _ended = !_enumerator.MoveNext();
    return *this;
  }
  void operator++(int) { ++*this; }
  bool operator==(std::default_sentinel_t) const { return _ended; }

 private:
  Enumerator<T> _enumerator;
  bool _ended = false;
};

/// What the sequence functions work on: a `Sequence`, a container or a view.
template <class Source>
concept Enumerable = std::ranges::input_range<Source>;

/// An enumerable with a count and access by index.
template <class Source>
concept ReadOnlyList = std::ranges::random_access_range<Source> && std::ranges::sized_range<Source>;

template <Enumerable Source>
using ElementOf = std::ranges::range_value_t<Source>;

/// Any enumerable as a sequence. A temporary is taken over; a named container is borrowed, so later
/// passes show its changes and it must outlive them.
template <Enumerable Source, class T = ElementOf<Source>>
Sequence<T> AsSequence(Source&& source) {
  if constexpr (std::same_as<std::remove_cvref_t<Source>, Sequence<T>>) {
    return source;
  } else if constexpr (std::is_lvalue_reference_v<Source>) {
    return Sequence<T>([borrowed = &source]() -> Enumerator<T> {
      for (const auto& element : *borrowed) co_yield element;
    });
  } else {
    return Sequence<T>([held = std::forward<Source>(source)]() mutable -> Enumerator<T> {
      for (const auto& element : held) co_yield element;
    });
  }
}

/// Lazily, what `selector` makes of each element.
template <Enumerable Source, class Selector>
auto Select(Source&& source, Selector selector) {
  using Result = std::decay_t<std::invoke_result_t<Selector&, const ElementOf<Source>&>>;
  return Sequence<Result>(
      [elements = AsSequence(std::forward<Source>(source)), selector]() mutable -> Enumerator<Result> {
        for (const auto& element : elements) co_yield std::invoke(selector, element);
      });
}

/// Lazily, the elements that satisfy `condition`.
template <Enumerable Source, class T = ElementOf<Source>>
Sequence<T> Where(Source&& source, std::predicate<const T&> auto condition) {
  return Sequence<T>([elements = AsSequence(std::forward<Source>(source)), condition]() -> Enumerator<T> {
    for (const T& element : elements) {
      if (condition(element)) co_yield element;
    }
  });
}

}  // namespace Piecemeal::Tessavine::Utils
