#include "samples/utils/time_manager_usage.h"

#include <cmath>

#include "engine/core/fields/type.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "utils/maths/vector_extensions.h"

namespace Piecemeal::Tessavine::Utils::Samples {
namespace {

constexpr float kEaseSeconds = 0.5f;
constexpr float kDegreesPerSecond = 360;
constexpr float kBounceHeight = 2;
constexpr float kRestHeight = 0.75f;

/// Ends the handle, and says whether there was one.
bool End(auto& handle, float ease = kEaseSeconds) {
  if (!handle) return false;
  std::exchange(handle, {})->Dispose(ease);
  return true;
}

}  // namespace

void TimeManagerUsage::Describe(Type<TimeManagerUsage>& type) {
  using Self = TimeManagerUsage;
  type.Required("rotator", &Self::_rotator)
      .Required("bouncer", &Self::_bouncer)
      .Operation("Pause", &Self::Pause)
      .Operation("SlowDown", &Self::SlowDown)
      .Operation("SpeedUp", &Self::SpeedUp)
      .Operation("SpeedUpOverride", &Self::SpeedUpOverride)
      .Operation("Modulating", &Self::Modulating)
      .Operation("Slide", &Self::Slide);
}

void TimeManagerUsage::Pause(bool) {
  if (!End(_pauseHandle)) _pauseHandle = TimeManager::PauseGame(kEaseSeconds);
}

void TimeManagerUsage::SlowDown(bool) {
  if (!End(_slowHandle)) _slowHandle = TimeManager::ModifyTime(0.2f, kEaseSeconds);
}

void TimeManagerUsage::SpeedUp(bool) {
  if (!End(_fastHandle)) _fastHandle = TimeManager::ModifyTime(5, kEaseSeconds);
}

void TimeManagerUsage::SpeedUpOverride(bool) {
  if (!End(_fastOverrideHandle)) _fastOverrideHandle = TimeManager::OverrideTime(3, kEaseSeconds);
}

void TimeManagerUsage::Modulating(bool) {
  if (!End(modulatingHandle)) modulatingHandle = TimeManager::ModifyTimeActiveHandle(0.5f, kEaseSeconds);
}

void TimeManagerUsage::Slide(float value) {
  if (modulatingHandle) modulatingHandle->SetModifier(value);
}

void TimeManagerUsage::Update() {
  _rotator->Rotate({0, 0, kDegreesPerSecond * Time::Delta()});
  const float fromPeak = 2 * std::abs(static_cast<float>(std::fmod(Time::Now(), 1)) - 0.5f);
  const float height = kBounceHeight * (1 - fromPeak * fromPeak) + kRestHeight;
  _bouncer->SetPosition(VectorExtensions::Y(_bouncer->Position(), height));
}

// Nothing else could end them, and the next scene would stay paused for good.
void TimeManagerUsage::OnDestroyed() {
  for (auto* handle : {&_pauseHandle, &_slowHandle, &_fastHandle, &_fastOverrideHandle}) End(*handle, 0);
  End(modulatingHandle, 0);
}

}  // namespace Piecemeal::Tessavine::Utils::Samples
