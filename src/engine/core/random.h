#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/maths.h"

namespace Piecemeal {

/// A seeded source of uniform random numbers that gives the same sequence on every platform.
class RandomSource {
 public:
  explicit RandomSource(uint32_t seed = 1);
  RandomSource(RandomSource&&) noexcept;
  RandomSource& operator=(RandomSource&&) noexcept;
  ~RandomSource();

  /// From 0 up to, but never, 1.
  float Value();
  float Range(float lowest, float highest) { return lowest + (highest - lowest) * Value(); }
  /// A whole number from `lowest` to `highest`, both included; `lowest` when they cross.
  int Between(int lowest, int highest);
  Vector2 InsideUnitCircle();
  Vector3 InsideUnitSphere();

 private:
  struct Generator;
  std::unique_ptr<Generator> _generator;
};

/// The run's shared source. Effects that only decorate keep their own, so they cannot change the game.
namespace Random {

void Seed(uint32_t seed);
float Value();
float Range(float lowest, float highest);
int Between(int lowest, int highest);
/// An index into a list of `count` items; raises `ArgumentOutOfRangeError` for an empty list.
size_t Index(size_t count);
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();

}  // namespace Random
}  // namespace Piecemeal
