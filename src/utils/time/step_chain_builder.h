#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Piecemeal::Tessavine::Utils {

/// Reports on a running chain and stops it.
class IStepChainHandle {
 public:
  virtual ~IStepChainHandle() = default;

  /// True once the last stage has ended normally; for a loop, from the end of its first pass.
  virtual bool Completed() const = 0;
  /// That of the running stage, before its modifier.
  virtual float Progress() const = 0;
  /// Ends the running stage without any further action.
  virtual void Stop() = 0;
};

/// One stage in a chain of per-frame steps; copies stand for the same stage. A stage waits a frame, then
/// hands its progress to its actions once a frame. The chain stops silently with its host's routines.
///
///     StepChainBuilder::Duration(this, 3).AddOngoing({rise}).ContinueWithFrames(10).LoopWhole().Run();
class StepChainBuilder {
 public:
  using Action = std::function<void(float)>;
  using Condition = std::function<bool(float)>;
  using TimeSource = std::function<double()>;

  /// Hosts the chains that are made on a scene object.
  class HostBhaviour final : public Component {};

  /// First stages on a hidden host that survives scene loads.
  struct Global {
    static StepChainBuilder Duration(float duration);
    static StepChainBuilder Frames(int frames);
    static StepChainBuilder Infinite();
  };

  /// Its progress runs up to exactly 1.
  static StepChainBuilder Duration(Ref<Component> host, float duration);
  static StepChainBuilder Duration(Ref<SceneObject> object, float duration);
  /// Its progress is the seconds since it started, and only a condition ends it.
  static StepChainBuilder Infinite(Ref<Component> host);
  static StepChainBuilder Infinite(Ref<SceneObject> object);
  /// Its steps see 0, 1/n, ... and never 1. A stage of no frames takes one step, which sees 1.
  static StepChainBuilder Frames(Ref<Component> host, int frames = 1);
  static StepChainBuilder Frames(Ref<SceneObject> object, int frames = 1);

  static double GameTime();
  static double RealTime();

  /// These give the same stage, and skip empty entries.
  StepChainBuilder AddOngoing(const std::vector<Action>& actions) const;
  StepChainBuilder AddOnComplete(const std::vector<Action>& actions) const;
  StepChainBuilder AddOnBefore(const std::vector<std::function<void()>>& actions) const;
  StepChainBuilder AddOnCancel(const std::vector<Action>& actions) const;
  StepChainBuilder AddCompleteConditions(const std::vector<Condition>& conditions) const;
  /// A cancelled stage runs only its cancel actions, and no later stage starts.
  StepChainBuilder AddCancelConditions(const std::vector<Condition>& conditions) const;

  /// The time source also goes to the stages that are appended afterwards.
  StepChainBuilder SetTimeSource(TimeSource source) const;
  StepChainBuilder SetRealTime() const { return SetTimeSource(RealTime); }
  StepChainBuilder SetGameTime() const { return SetTimeSource(GameTime); }
  /// Maps the progress to the value that actions and conditions get.
  StepChainBuilder SetLerpModifier(std::function<float(float)> modifier) const;

  /// These give the new stage. Starting it is this stage's next completion action.
  StepChainBuilder ContinueWithDuration(float dur) const;
  StepChainBuilder ContinueWithInfinite() const;
  StepChainBuilder ContinueWithFrames(int frames = 0) const;

  /// These append a stage of no frames that goes back, for ever or `times` more times.
  StepChainBuilder LoopWhole() const;
  StepChainBuilder LoopThis() const;
  StepChainBuilder RepeatWhole(int times) const;
  StepChainBuilder RepeatThis(int times) const;

  /// Starts the chain from its first stage.
  std::shared_ptr<IStepChainHandle> Run() const;

 private:
  enum class TimeType { Duration, Infinite, Frames };
  struct Handle;
  struct Stage;
  struct Chain;

  StepChainBuilder(std::shared_ptr<Chain> chain, Stage& stage) : _chain(std::move(chain)), _stage(&stage) {}

  static StepChainBuilder Begin(Ref<Component> host, Stage stage);
  StepChainBuilder Append(Stage stage) const;
  StepChainBuilder LoopTo(Stage& target) const;
  StepChainBuilder RepeatFrom(Stage& target, int times) const;

  std::shared_ptr<Chain> _chain;
  Stage* _stage;  ///< Owned by the chain.
};

}  // namespace Piecemeal::Tessavine::Utils
