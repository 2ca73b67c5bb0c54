#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/errors.h"
#include "utils/maths/random_utils.h"
#include "utils/sequences/sequence.h"
#include "utils/values/none.h"

// The sequence functions that only record their arguments: the work is done anew on every pass over the
// result. `AsSequence` says how long a source must live.
namespace Piecemeal::Tessavine::Utils::IEnumerableExtensions {
namespace Detail {

inline RandomSource& Generator() { return OwnRandom<struct Sequences>(); }

/// The walk of a sequence that `ConcatOne` made.
template <class T>
struct SingleConcattableIEnumerable {
  Sequence<T> source;
  std::vector<T> concattedItems;

  void AddItem(T item) { concattedItems.push_back(std::move(item)); }

  Enumerator<T> operator()() const {
    for (const T& element : source) co_yield element;
    // By index, since items may be added while a pass is under way.
    for (size_t i = 0; i < concattedItems.size(); ++i) co_yield concattedItems[i];
  }
};

}  // namespace Detail

/// The elements in an order that is drawn afresh for every pass.
template <Enumerable Source, class T = ElementOf<Source>>
Sequence<T> RandomOrder(Source&& source) {
  return Sequence<T>([elements = AsSequence(std::forward<Source>(source))]() -> Enumerator<T> {
    std::vector<std::pair<int, T>> drawn;
    for (const T& element : elements) drawn.emplace_back(NextInt(Detail::Generator()), element);
    std::ranges::stable_sort(drawn, {}, &std::pair<int, T>::first);
    for (const auto& entry : drawn) co_yield entry.second;
  });
}

/// The elements, each after `action` has run on it.
template <Enumerable Source, class T = ElementOf<Source>>
Sequence<T> Apply(Source&& source, std::invocable<const T&> auto action) {
  return Select(std::forward<Source>(source), [action](const T& element) {
    action(element);
    return element;
  });
}

/// The elements, then `item`. A sequence that this function made grows in place, for all its holders.
template <Enumerable Source, class T = ElementOf<Source>>
Sequence<T> ConcatOne(Source&& source, std::type_identity_t<T> item) {
  using Concattable = Detail::SingleConcattableIEnumerable<T>;
  Sequence<T> elements = AsSequence(std::forward<Source>(source));
  if (!elements.template WalkAs<Concattable>()) elements = Sequence<T>(Concattable{elements, {}});
  elements.template WalkAs<Concattable>()->AddItem(std::move(item));
  return elements;
}

/// Pass after pass, until one of them is empty.
template <Enumerable Source, class T = ElementOf<Source>>
Sequence<T> Repeat(Source&& source) {
  return Sequence<T>([elements = AsSequence(std::forward<Source>(source))]() -> Enumerator<T> {
    for (bool foundAny = true; std::exchange(foundAny, false);) {
      for (const T& element : elements) {
        foundAny = true;
        co_yield element;
      }
    }
  });
}

/// That many passes; a negative number raises `ArgumentOutOfRangeError` at the first step.
template <Enumerable Source, class T = ElementOf<Source>>
Sequence<T> Repeat(Source&& source, int times) {
  return Sequence<T>([elements = AsSequence(std::forward<Source>(source)), times]() -> Enumerator<T> {
    if (times < 0) throw ArgumentOutOfRangeError("times");
    for (int pass = 0; pass < times; ++pass) {
      for (const T& element : elements) co_yield element;
    }
  });
}

/// What `selector` makes of each element, without the results that are none.
template <Enumerable Source>
auto SelectNotNull(Source&& source, auto selector) {
  return Where(Select(std::forward<Source>(source), selector),
               [](const auto& result) { return !IsNone(result); });
}

/// The same for a selector of engine objects: only the live ones are kept.
template <Enumerable Source>
auto SelectNotNullE(Source&& source, auto selector) {
  return SelectNotNull(std::forward<Source>(source),
                       [selector](const auto& element) { return Ref(selector(element)); });
}

/// The cells `cells[x][y]` of a rectangular list of lists, x fastest. `cells` is borrowed.
template <ReadOnlyList Cells, class T = ElementOf<ElementOf<Cells>>>
Sequence<T> ToIEnumerable(Cells& cells) {
  return Sequence<T>([&cells]() -> Enumerator<T> {
    for (size_t y = 0; !std::empty(cells) && y < std::size(cells[0]); ++y) {
      for (size_t x = 0; x < std::size(cells); ++x) {
        if (y >= std::size(cells[x])) throw ArgumentOutOfRangeError("The cells do not form a rectangle");
        co_yield cells[x][y];
      }
    }
  });
}

/// The elements, then a fresh result of `pad` at every step, without end.
template <Enumerable Source, class T = ElementOf<Source>>
Sequence<T> PadWith(Source&& source, std::invocable auto pad) {
  return Sequence<T>([elements = AsSequence(std::forward<Source>(source)), pad]() mutable -> Enumerator<T> {
    for (const T& element : elements) co_yield element;
    for (;;) co_yield pad();
  });
}

/// The elements, then `pad` without end.
template <Enumerable Source, class T = ElementOf<Source>>
Sequence<T> PadWith(Source&& source, std::type_identity_t<T> pad) {
  return PadWith(std::forward<Source>(source), [pad] { return pad; });
}

template <Enumerable Source, class T = ElementOf<Source>>
Sequence<T> PadWithDefault(Source&& source) {
  return PadWith(std::forward<Source>(source), T{});
}

/// Steps `enumerator` once and gives that element and all that follow it, or none at the end. The
/// result borrows the enumerator, so a second pass goes on from the element where the first stopped.
template <class T>
bool TryGetRest(Enumerator<T>& enumerator, std::optional<Sequence<T>>& rest) {
  rest.reset();
  if (!enumerator.MoveNext()) return false;
  rest.emplace([&enumerator]() -> Enumerator<T> {
    do {
      co_yield enumerator.Current();
    } while (enumerator.MoveNext());
  });
  return true;
}

/// The elements whose index is a multiple of `period`; for 0, the first alone.
template <Enumerable Source, class T = ElementOf<Source>>
Sequence<T> Nth(Source&& source, int period) {
  return Sequence<T>([elements = AsSequence(std::forward<Source>(source)), period]() -> Enumerator<T> {
    int64_t index = 0;
    for (const T& element : elements) {
      if (period == 0 ? index == 0 : index % period == 0) co_yield element;
      ++index;
    }
  });
}

/// The elements with `func(previous, next)` between each two neighbours.
template <Enumerable Source, class T = ElementOf<Source>>
Sequence<T> Between(Source&& source, std::invocable<const T&, const T&> auto func) {
  return Sequence<T>([elements = AsSequence(std::forward<Source>(source)), func]() -> Enumerator<T> {
    std::optional<T> previous;
    for (const T& element : elements) {
      if (previous) co_yield func(*previous, element);
      co_yield element;
      previous.emplace(element);
    }
  });
}

/// The elements of both side by side, until the shorter ends.
template <Enumerable Source, Enumerable Zippee>
auto ZipTuple(Source&& source, Zippee&& zippee) {
  using Pair = std::pair<ElementOf<Source>, ElementOf<Zippee>>;
  return Sequence<Pair>([firsts = AsSequence(std::forward<Source>(source)),
                         seconds = AsSequence(std::forward<Zippee>(zippee))]() -> Enumerator<Pair> {
    auto first = firsts.GetEnumerator();
    auto second = seconds.GetEnumerator();
    while (first.MoveNext() && second.MoveNext()) co_yield Pair(first.Current(), second.Current());
  });
}

/// A tree depth first, each node before its children; `recursor` gives a node's children.
template <class T>
Sequence<T> Recurse(T initial, std::invocable<const T&> auto recursor) {
  return Sequence<T>([initial, recursor]() -> Enumerator<T> {
    co_yield initial;
    for (const T& child : recursor(initial)) {
      for (const T& node : Recurse(child, recursor)) co_yield node;
    }
  });
}

}  // namespace Piecemeal::Tessavine::Utils::IEnumerableExtensions
