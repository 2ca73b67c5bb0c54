#include "samples/utils/vector_samples.h"

#include "engine/core/fields/type.h"
#include "engine/graphics/effects/debug_lines.h"
#include "engine/scene/timers.h"
#include "utils/logging/log_utils.h"
#include "utils/maths/vector_extensions.h"
#include "utils/maths/vector_utils.h"
#include "utils/sequences/eager_functions.h"

namespace Piecemeal::Tessavine::Utils::Samples {

using namespace VectorExtensions;

namespace {

constexpr std::string_view kVectorPrefix = "Vector Sample: ";
constexpr int kLongestSide = 100;
constexpr float kDrawSeconds = 0.6f;
constexpr float kLineLength = 0.5f;

std::string Line(std::string_view label, const auto& value) {
  return fmt::format("{}{} {}", kVectorPrefix, label, TextOf(value));
}

void DrawLine(const Vector3& from, const Vector2& along, const Color& color) {
  DebugLines::Draw(from, from + ToV3(along), color, kDrawSeconds);
}

}  // namespace

void VectorSamples::Describe(Type<VectorSamples>& type) {
  type.Field("gridX", &VectorSamples::gridX, 0, kLongestSide)
      .Field("gridY", &VectorSamples::gridY, 0, kLongestSide);
}

void VectorSamples::Start() {
  LogEdits();
  Timers::Every(this, kDrawSeconds, [grid = VectorUtils::OffsetGrid(gridX, gridY)] { Draw(grid); });
}

void VectorSamples::LogEdits() {
  Vector3 vector = kZero;
  LogUtils::Log(Line("Original vector", vector));
  vector = X(vector, 5.8f);
  LogUtils::Log(Line("X set", vector));
  vector = X(vector, 5.8f);
  Log::Info("{}", Line("X set", vector));
  vector = Z(vector, [](float z) { return z + 2.4f; });
  Log::Info("{}", Line("added to Z", vector));
  Log::Info("{}", Line("Vector rounded to integers", VectorExtensions::RoundToInt(vector)));

  const IntPair pair(4, 5);
  LogUtils::Log(Line("Tuple as vector3", ToXZV3(pair)));
  LogUtils::Log(Line("Multiply tuple's Y", Y(pair, [](int y) { return y * 3; })));
}

void VectorSamples::Draw(const Sequence<Vector2>& grid) {
  const Vector2 up(0, kLineLength);
  for (const Vector2& point : grid) DrawLine(ToV3(point), up, kRed);
  DrawLine(ToV3(IEnumerableExtensions::GetRandomElement(grid)), up, kBlack);
  const Vector3 start = VectorUtils::RandomVector(2);
  DrawLine(start, RandomDirection(up), kGreen);
}

}  // namespace Piecemeal::Tessavine::Utils::Samples
