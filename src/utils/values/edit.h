#pragma once

#include <concepts>

namespace Piecemeal::Tessavine::Utils {

/// A change to one part of a value: the new `Part` itself, or a function from the old one to the new.
template <class Change, class Part>
concept Edit = std::invocable<Change, Part> || std::convertible_to<Change, Part>;

/// A copy of `whole` with one member changed.
template <class Whole, class Part, class Holder>
Whole Edited(Whole whole, Part Holder::*member, Edit<Part> auto change) {
  if constexpr (std::invocable<decltype(change), Part>) {
    whole.*member = static_cast<Part>(change(whole.*member));
  } else {
    whole.*member = static_cast<Part>(change);
  }
  return whole;
}

}  // namespace Piecemeal::Tessavine::Utils
