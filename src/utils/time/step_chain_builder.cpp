/*
 * Runs chains of timed stages as routines on a host component, one step per frame. The builder
 * methods fill in a shared chain: appending a stage adds a completion action to the stage before
 * it, and that action starts the new one; loops and repeats lead back to an earlier stage in the
 * same way. Running starts the first stage, whose routine steps until the stage is cancelled,
 * stopped or complete. One handle serves the whole chain, so its progress and its stop concern the
 * stage that was started last.
 */
#include "utils/time/step_chain_builder.h"

#include <algorithm>
#include <deque>

#include "engine/core/errors.h"
#include "engine/core/per_run.h"
#include "utils/objects/engine_extensions.h"

namespace Piecemeal::Tessavine::Utils {
namespace {

// The lists are deques walked by index, so that an action may add to the stage that is running it.
template <class Function>
void AddAll(std::deque<Function>& list, const std::vector<Function>& entries) {
  // Empty entries are dropped here because calling an empty std::function throws.
  std::ranges::copy_if(entries, std::back_inserter(list), [](const Function& entry) { return bool(entry); });
}

/// Breaks off when an action stops the chain or destroys its host.
template <class Function>
void RunAll(Owner stepper, const std::deque<Function>& actions, auto... value) {
  // The count is read once, so an action added during this pass waits for the next one. Appending
  // to a deque leaves its elements in place, so the action that is running is not moved under its
  // own feet.
  for (size_t i = 0, count = actions.size(); i < count && stepper.IsAlive(); ++i) actions[i](value...);
}

bool AnyHolds(const std::deque<StepChainBuilder::Condition>& conditions, float value) {
  return std::ranges::any_of(conditions, [value](const auto& holds) { return holds(value); });
}

// Chains made on the same object share one host component, since an existing one is reused.
Ref<Component> HostOn(Ref<SceneObject> object) {
  return EngineExtensions::GetOrAddComponent<StepChainBuilder::HostBhaviour>(object);
}

Ref<SceneObject> GlobalHost() {
  struct Kept {
    Ref<SceneObject> globalHost;
  };
  Ref<SceneObject>& host = PerRun<Kept>().globalHost;
  // Made on first use, and again whenever the kept reference tests false.
  if (!host) {
    host = EngineExtensions::Hide(SceneObject::Create("StepChainHost"));
    host->KeepAcrossScenes();
  }
  return host;
}

}  // namespace

struct StepChainBuilder::Handle final : IStepChainHandle {
  bool Completed() const override { return completed; }
  float Progress() const override { return progress; }
  void Stop() override { stepper.Dispose(); }

  bool completed = false;
  float progress = 0;
  Subscription stepper;
};

struct StepChainBuilder::Stage {
  struct Step {
    float progress;
    bool isLast;
  };

  /// The step of that number, counted from 0, of a run that began at the time `start`.
  Step StepAt(int64_t number, double start) const {
    switch (timeType) {
      case TimeType::Duration: {
        // The times are subtracted as doubles and only the difference is narrowed, which keeps
        // short steps exact late in a long run. With a duration of 2 and a start at 10, time 11
        // gives 0.5 and time 12.5 is clamped to 1, the last step. A duration of 0 or less is over
        // at its first step.
        const float progress =
            duration > 0 ? Clamp01(static_cast<float>(timeSource() - start) / duration) : 1;
        return {progress, progress >= 1};
      }
      case TimeType::Infinite: return {static_cast<float>(timeSource() - start), false};
      case TimeType::Frames:
        // Four frames give 0, 0.25, 0.5 and 0.75, and number 3 is the last since 3 + 1 reaches 4.
        return {frameCount > 0 ? static_cast<float>(number) / static_cast<float>(frameCount) : 1,
                number + 1 >= frameCount};
    }
    throw ArgumentOutOfRangeError("Unknown kind of stage");
  }

  TimeType timeType;
  float duration = 0;
  int frameCount = 0;
  TimeSource timeSource = GameTime;
  std::function<float(float)> lerpModifier;
  std::deque<Action> ongoing;
  std::deque<Action> onComplete;
  std::deque<std::function<void()>> onBefore;
  std::deque<Action> onCancel;
  std::deque<Condition> endConditions;
  std::deque<Condition> cancelConditions;
  // Cleared once another stage is appended to this one; the stage that still has it marks the
  // handle as completed.
  bool isFinal = true;
};

/// Owns the stages, so that a loop among them is no cycle of owners. A running stage keeps it alive.
struct StepChainBuilder::Chain : std::enable_shared_from_this<Chain> {
  void Start(const Stage& stage) {
    // The routine needs its own subscription, which exists only when StartRoutine returns. It
    // therefore gets a shared slot that is filled afterwards, and it reads the slot only after its
    // first wait.
    const auto stepper = std::make_shared<Subscription>();
    *stepper = host->StartRoutine(Stepper(shared_from_this(), &stage, stage.timeSource(), stepper));
    handle->stepper = *stepper;
  }

  // The parameters are taken by value so that the coroutine's frame owns them: the chain stays
  // alive while a stage runs, even when every builder is gone, and with it the stage behind the
  // raw pointer.
  static Routine Stepper(std::shared_ptr<Chain> chain, const Stage* stage, double start,
                         std::shared_ptr<Subscription> self) {
    for (int64_t number = 0;; ++number) {
      co_await NextFrame();
      if (!chain->TakeStep(*stage, number, start, *self)) break;
    }
  }

  /// False when the stage is over.
  bool TakeStep(const Stage& stage, int64_t number, double start, Owner stepper) const {
    const auto [progress, isLast] = stage.StepAt(number, start);
    handle->progress = progress;
    // Only the value is modified. The handle reports the raw progress, and whether a step is the
    // last depends on that too.
    const float value = stage.lerpModifier ? stage.lerpModifier(progress) : progress;
    // Tested before anything else, so a stage cancelled at its first step never runs its before
    // actions.
    if (AnyHolds(stage.cancelConditions, value)) {
      RunAll(stepper, stage.onCancel, value);
      return false;
    }
    if (number == 0) RunAll(stepper, stage.onBefore);
    RunAll(stepper, stage.ongoing, value);
    // An ongoing action may have stopped the chain, in which case the completion actions must not
    // start the next stage.
    if (!stepper.IsAlive()) return false;
    if (!isLast && !AnyHolds(stage.endConditions, value)) return true;
    // These may start another stage and so replace the handle's subscription; the stepper tested
    // here remains that of the stage now ending.
    RunAll(stepper, stage.onComplete, value);
    if (stage.isFinal) handle->completed = true;
    return false;
  }

  Ref<Component> host;
  std::shared_ptr<Handle> handle = std::make_shared<Handle>();
  // Builders and completion actions hold references to the stages, so the container must not move
  // them when it grows, as a vector would.
  std::deque<Stage> stages;
};

StepChainBuilder StepChainBuilder::Global::Duration(float duration) {
  return StepChainBuilder::Duration(GlobalHost(), duration);
}
StepChainBuilder StepChainBuilder::Global::Frames(int frames) {
  return StepChainBuilder::Frames(GlobalHost(), frames);
}
StepChainBuilder StepChainBuilder::Global::Infinite() { return StepChainBuilder::Infinite(GlobalHost()); }

StepChainBuilder StepChainBuilder::Duration(Ref<Component> host, float duration) {
  return Begin(host, {.timeType = TimeType::Duration, .duration = duration});
}

StepChainBuilder StepChainBuilder::Duration(Ref<SceneObject> object, float duration) {
  return Duration(HostOn(object), duration);
}

StepChainBuilder StepChainBuilder::Infinite(Ref<Component> host) {
  return Begin(host, {.timeType = TimeType::Infinite});
}

StepChainBuilder StepChainBuilder::Infinite(Ref<SceneObject> object) { return Infinite(HostOn(object)); }

StepChainBuilder StepChainBuilder::Frames(Ref<Component> host, int frames) {
  return Begin(host, {.timeType = TimeType::Frames, .frameCount = frames});
}

StepChainBuilder StepChainBuilder::Frames(Ref<SceneObject> object, int frames) {
  return Frames(HostOn(object), frames);
}

double StepChainBuilder::GameTime() { return Time::Now(Clock::Game); }
double StepChainBuilder::RealTime() { return Time::Now(Clock::Real); }

// Const because it changes the shared stage and not the builder, so all copies of the builder see
// the addition.
StepChainBuilder StepChainBuilder::AddOngoing(const std::vector<Action>& actions) const {
  AddAll(_stage->ongoing, actions);
  return *this;
}

StepChainBuilder StepChainBuilder::AddOnComplete(const std::vector<Action>& actions) const {
  AddAll(_stage->onComplete, actions);
  return *this;
}

StepChainBuilder StepChainBuilder::AddOnBefore(const std::vector<std::function<void()>>& actions) const {
  AddAll(_stage->onBefore, actions);
  return *this;
}

StepChainBuilder StepChainBuilder::AddOnCancel(const std::vector<Action>& actions) const {
  AddAll(_stage->onCancel, actions);
  return *this;
}

StepChainBuilder StepChainBuilder::AddCompleteConditions(const std::vector<Condition>& conditions) const {
  AddAll(_stage->endConditions, conditions);
  return *this;
}

StepChainBuilder StepChainBuilder::AddCancelConditions(const std::vector<Condition>& conditions) const {
  AddAll(_stage->cancelConditions, conditions);
  return *this;
}

// A stage's start time is read from its source when the stage starts, so switching sources while
// it runs would subtract times of two different clocks.
StepChainBuilder StepChainBuilder::SetTimeSource(TimeSource source) const {
  _stage->timeSource = std::move(source);
  return *this;
}

StepChainBuilder StepChainBuilder::SetLerpModifier(std::function<float(float)> modifier) const {
  _stage->lerpModifier = std::move(modifier);
  return *this;
}

StepChainBuilder StepChainBuilder::ContinueWithDuration(float dur) const {
  return Append({.timeType = TimeType::Duration, .duration = dur});
}

StepChainBuilder StepChainBuilder::ContinueWithInfinite() const {
  return Append({.timeType = TimeType::Infinite});
}

StepChainBuilder StepChainBuilder::ContinueWithFrames(int frames) const {
  return Append({.timeType = TimeType::Frames, .frameCount = frames});
}

StepChainBuilder StepChainBuilder::LoopWhole() const { return LoopTo(_chain->stages.front()); }
StepChainBuilder StepChainBuilder::LoopThis() const { return LoopTo(*_stage); }
StepChainBuilder StepChainBuilder::RepeatWhole(int times) const {
  return RepeatFrom(_chain->stages.front(), times);
}
StepChainBuilder StepChainBuilder::RepeatThis(int times) const { return RepeatFrom(*_stage, times); }

// Begins at the first stage whichever stage this builder stands for. Every call returns the same
// handle.
std::shared_ptr<IStepChainHandle> StepChainBuilder::Run() const {
  _chain->Start(_chain->stages.front());
  return _chain->handle;
}

StepChainBuilder StepChainBuilder::Begin(Ref<Component> host, Stage stage) {
  const auto chain = std::make_shared<Chain>();
  chain->host = host;
  return {chain, chain->stages.emplace_back(std::move(stage))};
}

StepChainBuilder StepChainBuilder::Append(Stage stage) const {
  Stage& next = _chain->stages.emplace_back(std::move(stage));
  // Copied now, so a source set later on the earlier stage does not reach this one.
  next.timeSource = _stage->timeSource;
  _stage->isFinal = false;
  // The chain is captured by plain reference, since a shared pointer inside its own stage would
  // keep it alive for ever. Completion actions run in the order they were added, so those added to
  // this stage later run after the next one has started.
  AddOnComplete({[&chain = *_chain, &next](float) { chain.Start(next); }});
  return {_chain, next};
}

// The appended stage takes a single step of its own before the target starts again, so each lap
// includes that extra wait.
StepChainBuilder StepChainBuilder::LoopTo(Stage& target) const {
  return ContinueWithFrames().AddOnComplete({[&chain = *_chain, &target](float) { chain.Start(target); }});
}

StepChainBuilder StepChainBuilder::RepeatFrom(Stage& target, int times) const {
  // The count lives in the stored action and goes down with each return: with 2, the target runs
  // three times in all, and the third arrival here starts nothing.
  return ContinueWithFrames().AddOnComplete({[&chain = *_chain, &target, times](float) mutable {
    if (times <= 0) return;
    --times;
    chain.Start(target);
  }});
}

}  // namespace Piecemeal::Tessavine::Utils
