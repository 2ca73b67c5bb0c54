#include "engine/core/random.h"

#include <random>

#include "engine/core/errors.h"
#include "engine/core/per_run.h"

namespace Piecemeal {

// The standard fixes this generator's output but not that of its distributions, so we map it ourselves.
struct RandomSource::Generator : std::mt19937 {
  using std::mt19937::mt19937;
};

RandomSource::RandomSource(uint32_t seed) : _generator(std::make_unique<Generator>(seed)) {}
RandomSource::RandomSource(RandomSource&&) noexcept = default;
RandomSource& RandomSource::operator=(RandomSource&&) noexcept = default;
RandomSource::~RandomSource() = default;

float RandomSource::Value() { return static_cast<float>((*_generator)() >> 8) * 0x1p-24f; }

int RandomSource::Between(int lowest, int highest) {
  if (highest <= lowest) return lowest;
  const auto count = static_cast<uint64_t>(int64_t{highest} - lowest + 1);
  return static_cast<int>(lowest + static_cast<int64_t>(((*_generator)() * count) >> 32));
}

Vector2 RandomSource::InsideUnitCircle() {
  for (;;) {
    const Vector2 point{Range(-1, 1), Range(-1, 1)};
    if (SquaredLength(point) <= 1) return point;
  }
}

Vector3 RandomSource::InsideUnitSphere() {
  for (;;) {
    const Vector3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
    if (SquaredLength(point) <= 1) return point;
  }
}

void Random::Seed(uint32_t seed) { PerRun<RandomSource>() = RandomSource(seed); }
float Random::Value() { return PerRun<RandomSource>().Value(); }
float Random::Range(float lowest, float highest) { return PerRun<RandomSource>().Range(lowest, highest); }
int Random::Between(int lowest, int highest) { return PerRun<RandomSource>().Between(lowest, highest); }
Vector2 Random::InsideUnitCircle() { return PerRun<RandomSource>().InsideUnitCircle(); }
Vector3 Random::InsideUnitSphere() { return PerRun<RandomSource>().InsideUnitSphere(); }

size_t Random::Index(size_t count) {
  if (count == 0) throw ArgumentOutOfRangeError("Cannot draw from an empty list");
  return static_cast<size_t>(Between(0, static_cast<int>(count) - 1));
}

}  // namespace Piecemeal
