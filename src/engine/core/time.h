#pragma once

#include <cstdint>

namespace Piecemeal {

/// Game time follows the time scale; real time runs on while the game is paused.
enum class Clock { Game, Real };

/// The run's clocks, in seconds. They stand still within a frame.
namespace Time {

/// The frame rate that the game is tuned to: an amount given per frame means that amount per `kTunedFrame`.
inline constexpr int kTunedFrameRate = 60;
inline constexpr float kTunedFrame = 1.f / kTunedFrameRate;

/// How long a wait of `seconds` lasts at the tuned frame rate: rounded up to whole frames, and at least one.
double InTunedFrames(float seconds);
/// The share of the way that a blend which closes `share` of what is left each `interval` closes in
/// `seconds`. It compounds, so a second closes as much at any frame rate; an `interval` gives `share` itself.
float Compounded(float share, float seconds, float interval = kTunedFrame);

/// This frame's step; during a physics step, the game clock's is the fixed step.
float Delta(Clock clock = Clock::Game);
/// Seconds since the run began.
double Now(Clock clock = Clock::Game);
int64_t FrameCount();

float Scale();
/// Takes effect from the next frame. Negative values count as 0.
void SetScale(float scale);

float FixedStep();
void SetFixedStep(float seconds);

/// The frames per second that a window paces itself to.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Time

/// The state behind `Time`, which the engine drives.
class FrameClock {
 public:
  /// Starts a frame that comes `realSeconds` after the last.
  void Advance(double realSeconds);
  /// Takes the physics steps that this frame owes from the time that has gathered.
  int TakeFixedSteps();
  /// The share of a physics step that has gathered since the last one.
  float StepProgress() const;

  double gameTime = 0;
  double realTime = 0;
  float gameDelta = 0;
  float realDelta = 0;
  int64_t frameCount = 0;
  float scale = 1;
  float fixedStep = 0.02f;
  int targetFrameRate = 60;
  bool inFixedStep = false;

 private:
  double _unsimulated = 0;
};

}  // namespace Piecemeal
