#pragma once

#include <cmath>
#include <optional>
#include <queue>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "utils/sequences/lazy_functions.h"
#include "utils/sequences/linq_extensions.h"
#include "utils/values/cast_extensions.h"

// The sequence functions that do their work during the call.
namespace Piecemeal::Tessavine::Utils::IEnumerableExtensions {
namespace Detail {

inline constexpr std::string_view kNoMatch = "No match!";

template <class T>
T ReportDefault(std::string_view reason) {
  Log::Error("{} Returning default", reason);
  return T{};
}

/// Whether key `a` sorts after key `b`. Every comparison with a NaN is false, which would let a NaN take the
/// best's place and then lose to any key after it; so a NaN sorts before every number, level with another.
template <class Key>
bool SortsAfter(const Key& a, const Key& b) {
  if constexpr (std::floating_point<Key>) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(b) && !std::isnan(a);
  }
  return a > b;
}

/// The last element whose key the best before it does not beat.
template <Enumerable Source, class T = ElementOf<Source>>
T BestBy(Source&& source, auto key, auto beats) {
  std::optional<T> best;
  for (const T& element : source) {
    if (best) {
      const auto bestKey = std::invoke(key, *best);
      if (beats(NotNone(bestKey), NotNone(std::invoke(key, element)))) continue;
    }
    best.emplace(element);
  }
  if (!best) throw InvalidOperationError("Sequence contains no elements");
  return *best;
}

}  // namespace Detail

/// The elements' texts, joined with ", ".
std::string ToJoinedString(Enumerable auto&& source) {
  std::string joined;
  std::string_view separator;
  for (const std::string& text : CastExtensions::ToStringIEnumerable(source)) {
    joined.append(std::exchange(separator, ", ")).append(text);
  }
  return joined;
}

/// Runs `action` on every element and hands `source` back.
template <Enumerable Source>
Source IEnumForEach(Source&& source, auto action) {
  for (auto&& element : source) action(element);
  return std::forward<Source>(source);
}

/// `source`, or none when it has no element.
template <Enumerable Source, class T = ElementOf<Source>>
std::optional<Sequence<T>> EmptyToNull(Source&& source) {
  if (std::ranges::begin(source) == std::ranges::end(source)) return std::nullopt;
  return AsSequence(std::forward<Source>(source));
}

/// The element with the greatest key, the later of equals; raises `InvalidOperationError` when empty.
auto MaxBy(Enumerable auto&& source, auto key) {
  return Detail::BestBy(source, key,
                        [](const auto& best, const auto& other) { return Detail::SortsAfter(best, other); });
}
/// The same for the smallest key.
auto MinBy(Enumerable auto&& source, auto key) {
  return Detail::BestBy(source, key,
                        [](const auto& best, const auto& other) { return Detail::SortsAfter(other, best); });
}

/// The index of the first equal element, or -1.
template <Enumerable Source>
int IndexOf(Source&& source, const ElementOf<Source>& elementToFind) {
  int index = 0;
  for (const auto& element : source) {
    if (element == elementToFind) return index;
    ++index;
  }
  return -1;
}

/// The element before the first match. Without one it logs an error and gives the default value; an
/// empty source raises `InvalidOperationError`.
template <Enumerable Source, class T = ElementOf<Source>>
T PreviousFrom(Source&& source, std::predicate<const T&> auto condition) {
  std::optional<T> previous;
  for (const T& element : source) {
    if (condition(element)) return previous ? *previous : Detail::ReportDefault<T>("Match was first item!");
    previous.emplace(element);
  }
  if (!previous) throw InvalidOperationError("Empty enumerable");
  return Detail::ReportDefault<T>(Detail::kNoMatch);
}

/// The element after the first match. Without one it logs an error and gives the default value.
template <Enumerable Source, class T = ElementOf<Source>>
T NextFrom(Source&& source, std::predicate<const T&> auto condition) {
  bool matched = false;
  for (const T& element : source) {
    if (matched) return element;
    matched = condition(element);
  }
  return Detail::ReportDefault<T>(matched ? "Match was last item!" : Detail::kNoMatch);
}

/// Any element with equal chance. An empty list raises `IndexOutOfRangeError`; any other empty
/// source gives the default value.
template <Enumerable Source, class T = ElementOf<Source>>
T GetRandomElement(Source&& source, RandomSource& random = Detail::Generator()) {
  if constexpr (ReadOnlyList<Source>) {
    return LinqExtensions::GetRandomElement(source, random);
  } else {
    T choice{};
    int seen = 0;
    for (const T& element : source) {
      if (++seen == 1 || random.Value() < 1 / static_cast<float>(seen)) choice = element;
    }
    return choice;
  }
}

/// The shallowest and then leftmost node of a tree that satisfies `condition`; `recursor` gives a node's
/// children. Raises `InvalidOperationError` when there is none.
template <class T>
T FindBFS(T source, std::invocable<const T&> auto recursor, std::predicate<const T&> auto condition) {
  std::queue<T> nodes;
  for (nodes.push(std::move(source)); !nodes.empty(); nodes.pop()) {
    if (condition(nodes.front())) return nodes.front();
    for (const T& child : recursor(nodes.front())) nodes.push(child);
  }
  throw InvalidOperationError("No match found!");
}

}  // namespace Piecemeal::Tessavine::Utils::IEnumerableExtensions
