#pragma once

#include <type_traits>
#include <utility>

#include "engine/reactive/observable.h"

// The sequence functions that work on streams.
namespace Piecemeal::Tessavine::Utils::IEnumerableExtensions {

/// Pairs the n-th values of both streams.
template <class First, class Second>
Observable<std::pair<First, Second>> ZipTuple(const Observable<First>& source,
                                              const Observable<Second>& zippee) {
  return source.Zip(zippee);
}

/// Passes only the values that equal `wanted`.
template <class Enum>
requires std::is_enum_v<Enum> Observable<Enum> FilterEnum(const Observable<Enum>& source, Enum wanted) {
  return source.Filter([wanted](Enum value) { return value == wanted; });
}

}  // namespace Piecemeal::Tessavine::Utils::IEnumerableExtensions
