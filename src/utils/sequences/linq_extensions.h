#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

#include "engine/core/errors.h"
#include "utils/maths/random_utils.h"
#include "utils/sequences/sequence.h"
#include "utils/values/none.h"

/// Small functions of one value: inline steps, tables of options, membership and picking from lists.
namespace Piecemeal::Tessavine::Utils::LinqExtensions {
namespace Detail {

inline RandomSource& Generator() { return OwnRandom<struct Queries>(); }

template <class Options>
using ResultOf = typename ElementOf<Options>::second_type;

template <class Key, class T>
bool Passes(const Key& key, const T& value) {
  if constexpr (std::predicate<const Key&, const T&>) {
    return key(value);
  } else {
    return NotNone(key) == value;
  }
}

}  // namespace Detail

template <class T>
auto Let(const T& src, std::invocable<const T&> auto func) {
  return func(src);
}

/// Runs `operation` on a copy of `target`, which for a `Ref` or a pointer leads to the same object.
template <class T>
T Also(T target, std::invocable<T&> auto operation) {
  T copy = target;
  operation(copy);
  return target;
}

/// The result of the first (key, result) pair whose key equals `value` or, being a predicate, holds
/// for it; the default value when there is none.
template <Enumerable Options>
Detail::ResultOf<Options> Match(const auto& value, Options&& options) {
  for (const auto& [key, result] : options) {
    if (Detail::Passes(key, value)) return result;
  }
  return {};
}

/// The same with a default of the caller's. Keys up to the match are tested twice.
template <Enumerable Options>
Detail::ResultOf<Options> Match(const auto& value, Detail::ResultOf<Options> defaultValue,
                                Options&& options) {
  const auto passes = [&](const auto& option) { return Detail::Passes(option.first, value); };
  return std::ranges::any_of(options, passes) ? Match(value, options) : defaultValue;
}

template <class Key, class Result>
Result Match(const auto& value, std::initializer_list<std::pair<Key, Result>> options) {
  return Match(value, std::span(options));
}

template <class Key, class Result>
Result Match(const auto& value, std::type_identity_t<Result> defaultValue,
             std::initializer_list<std::pair<Key, Result>> options) {
  return Match(value, std::move(defaultValue), std::span(options));
}

/// True when a candidate equals `value` or, being a (low, high) pair, has it from low up to, but
/// never, high.
template <class T, Enumerable Candidates = std::initializer_list<T>>
bool In(const T& value, Candidates&& candidates) {
  if constexpr (std::same_as<ElementOf<Candidates>, std::pair<T, T>>) {
    NotNone(value);
    return std::ranges::any_of(
        candidates, [&](const auto& range) { return value >= range.first && value < range.second; });
  } else {
    return std::ranges::any_of(candidates, [&](const auto& candidate) { return candidate == value; });
  }
}

template <class T>
bool In(const T& value, std::initializer_list<std::pair<T, T>> ranges) {
  return In(value, std::span(ranges));
}

/// False when there are no candidates at all.
template <Enumerable Candidates>
bool In(const auto& value, const std::optional<Candidates>& candidates) {
  return candidates && In(value, *candidates);
}

/// The element at `index` taken round the list, so -1 is the last. Raises `IndexOutOfRangeError` for an
/// empty list.
template <ReadOnlyList List>
ElementOf<List> Wrapped(const List& list, int index) {
  const int64_t count = std::ranges::ssize(list);
  if (count == 0) throw IndexOutOfRangeError("Index 0 is outside an empty list");
  return std::ranges::begin(list)[(index % count + count) % count];
}

/// Any element with equal chance; raises `IndexOutOfRangeError` for an empty list.
auto GetRandomElement(const ReadOnlyList auto& list, RandomSource& random = Detail::Generator()) {
  return Wrapped(list, random.Between(0, static_cast<int>(std::ranges::ssize(list)) - 1));
}

auto PickOne(const ReadOnlyList auto& items) { return GetRandomElement(items); }

}  // namespace Piecemeal::Tessavine::Utils::LinqExtensions
