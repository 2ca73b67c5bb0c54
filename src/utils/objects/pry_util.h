#pragma once

#include <functional>

/// Turns a function with an out-parameter into a plain value.
namespace Piecemeal::Tessavine::Utils::PryUtil {

template <class T>
using PryFunc = std::function<bool(T&)>;

/// What `func` stored, whether it reported success or not.
template <class R>
R Pry(const PryFunc<R>& func) {
  R slot{};
  func(slot);
  return slot;
}

}  // namespace Piecemeal::Tessavine::Utils::PryUtil
