#pragma once

#include <cstdint>
#include <string_view>

namespace Piecemeal {

/// A number that stands for a name and is cheap to compare (64-bit FNV-1a).
constexpr uint64_t NameHash(std::string_view name) {
  constexpr uint64_t kOffsetBasis = 0xcbf29ce484222325;
  constexpr uint64_t kPrime = 0x100000001b3;
  uint64_t hash = kOffsetBasis;
  for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * kPrime;
  return hash;
}

}  // namespace Piecemeal
