#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/maths.h"
#include "engine/core/per_run.h"

namespace Piecemeal {
namespace {

constexpr double kLongestGameStep = 0.1;
constexpr int kMostFixedSteps = 30;

FrameClock& TheClock() { return PerRun<FrameClock>(); }

}  // namespace

void FrameClock::Advance(double realSeconds) {
  const double gameSeconds = std::min(realSeconds, kLongestGameStep) * scale;
  realDelta = static_cast<float>(realSeconds);
  gameDelta = static_cast<float>(gameSeconds);
  realTime += realSeconds;
  gameTime += gameSeconds;
  ++frameCount;
}

int FrameClock::TakeFixedSteps() {
  if (fixedStep <= 0 || gameDelta <= 0) return 0;
  _unsimulated += gameDelta;
  const int steps = ToInt(_unsimulated / fixedStep + 1e-4);
  // Slow motion shrinks the step, and what had gathered before would then owe thousands.
  _unsimulated = steps > kMostFixedSteps ? 0 : _unsimulated - static_cast<double>(fixedStep) * steps;
  return std::min(steps, kMostFixedSteps);
}

float FrameClock::StepProgress() const {
  return fixedStep > 0 ? Clamp01(static_cast<float>(_unsimulated) / fixedStep) : 1;
}

double Time::InTunedFrames(float seconds) {
  // The same forgiveness as a wait's, so that a gap of three frames' length takes three frames.
  constexpr double kTolerance = 1e-6;
  const double frames = std::ceil((static_cast<double>(seconds) - kTolerance) * kTunedFrameRate);
  return std::max(frames, 1.) / kTunedFrameRate;
}

float Time::Compounded(float share, float seconds, float interval) {
  share = Clamp01(share);
  // Exactly, so that a blend tuned to the interval is bit for bit what it was.
  if (seconds == interval || share == 1) return share;
  return 1 - std::pow(1 - share, seconds / interval);
}

float Time::Delta(Clock clock) {
  const FrameClock& state = TheClock();
  if (clock == Clock::Real) return state.realDelta;
  return state.inFixedStep ? state.fixedStep : state.gameDelta;
}

double Time::Now(Clock clock) { return clock == Clock::Game ? TheClock().gameTime : TheClock().realTime; }
int64_t Time::FrameCount() { return TheClock().frameCount; }
float Time::Scale() { return TheClock().scale; }
void Time::SetScale(float scale) { TheClock().scale = std::max(0.f, scale); }
float Time::FixedStep() { return TheClock().fixedStep; }
void Time::SetFixedStep(float seconds) { TheClock().fixedStep = std::max(0.f, seconds); }
int Time::TargetFrameRate() { return TheClock().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { TheClock().targetFrameRate = framesPerSecond; }

}  // namespace Piecemeal
