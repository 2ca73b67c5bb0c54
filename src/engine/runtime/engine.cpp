/*
 * Starts a run, drives its frames and takes it down again. The constructor fills run-wide state
 * that `Step` later fetches through `PerRun` and the `Current` accessors; the object itself holds
 * just the drawing time and the focus. `Step` leads each frame in a fixed order from input through
 * physics and game code to drawing, and commits the store last. The destructor and a failed start
 * share `ShutDown`.
 */
#include "engine/runtime/engine.h"

#include <chrono>

#include "engine/animation/animation_player.h"
#include "engine/camera/camera_rig.h"
#include "engine/core/fields/type_registry.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/device/simulated_device.h"
#include "engine/graphics/display.h"
#include "engine/graphics/effects/particle_system.h"
#include "engine/input/input_queue.h"
#include "engine/physics/physics.h"
#include "engine/runtime/engine_types.h"
#include "engine/scene/application.h"
#include "engine/scene/content/content_library.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/timers.h"
#include "engine/scene/world.h"
#include "engine/storage/store.h"
#include "engine/tween/tween.h"
#include "engine/ui/system/ui_system.h"

namespace Piecemeal {

Engine::Engine(const EngineOptions& options) {
  try {
    Application::Current().contentFolders = options.contentFolders;
    Application::Current().dataFolder = options.dataFolder;
    Device::Install(options.device ? options.device : std::make_shared<SimulatedDevice>());
    if (options.screenSize) Screen::Current().size = *options.screenSize;
    Random::Seed(options.seed);
    // The engine's types come first, then the game's, and both before the scene list is built and
    // the persistent scene opens.
    RegisterEngineTypes(PerRun<TypeRegistry>());
    if (options.registerTypes) options.registerTypes(PerRun<TypeRegistry>());
    // A bad configuration is reported now, not in the middle of the game.
    Scenes::BuildList();
    PhysicsLoop::Open();
    if (options.openOutputs) options.openOutputs();
    PerRun<SceneManager>().OpenPersistent();
  } catch (...) {
    // A constructor that throws gets no destructor call, so the half-made run is taken down here,
    // without the quit notices.
    ShutDown();
    throw;
  }
}

Engine::~Engine() {
  // The notices go out while the scenes are still open, since `ShutDown` closes them.
  PerRun<World>().NotifyQuit();
  Application::Current().onQuit.Fire();
  ShutDown();
}

void Engine::Step(double realSeconds) {
  World& world = PerRun<World>();
  SceneManager& scenes = PerRun<SceneManager>();
  Schedule& schedule = PerRun<Schedule>();

  // Input and the clock.
  PerRun<FrameClock>().Advance(realSeconds);
  InputQueue::Current().BeginFrame();

  // Scene changes.
  scenes.FinishChanges();
  world.RunPendingStarts();

  StepPhysics();

  // UI events, services, fingers, components.
  PerRun<UiSystem>().HandleTouches();
  scenes.TickServices();
  InputQueue::Current().FireFingerUpdates();

  world.RunPendingStarts();
  world.Update();

  // Whatever runs by itself.
  schedule.delayedCalls.Fire();
  schedule.routines.Fire(false);
  schedule.timers.Fire();
  schedule.frame.Fire();
  Tweens::Advance();
  AnimationPlayer::AdvanceAll();

  // Whatever follows the others.
  world.RunPendingStarts();
  world.LateUpdate();
  schedule.lateFrame.Fire();
  CameraRig::AdvanceAll();
  PerRun<UiSystem>().LayOut();
  ParticleSystem::AdvanceAll();

  Draw();

  // The end of the frame, after drawing.
  schedule.routines.Fire(true);
  world.EndFrame();
  Store::Current().Commit();
}

void Engine::StepPhysics() {
  FrameClock& clock = PerRun<FrameClock>();
  // A frame may owe several steps or none: with three, `FixedUpdate` and the physics step
  // alternate three times, and `Present` follows at most once.
  const int steps = clock.TakeFixedSteps();
  clock.inFixedStep = true;
  for (int step = 0; step < steps; ++step) {
    PerRun<World>().FixedUpdate();
    PhysicsLoop::Step(clock.fixedStep);
  }
  clock.inFixedStep = false;
  if (clock.gameDelta > 0) PhysicsLoop::Present(clock.StepProgress());
}

void Engine::Draw() {
  const auto start = std::chrono::steady_clock::now();
  Display::DrawIfDue();
  _drawSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Engine::SetFocus(bool hasFocus) {
  // A repeated call stops here, so the notices go out only on a change; a first call with `true`
  // does nothing.
  if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
  if (!hasFocus) InputQueue::Current().CancelAll();
  PerRun<World>().NotifyFocus(hasFocus);
  Application::Current().onFocusChanged.Fire(hasFocus);
  PerRun<World>().NotifyPause(!hasFocus);
  Application::Current().onPauseChanged.Fire(!hasFocus);
  // A phone may end a paused application without another frame.
  Store::Current().Commit();
}

void Engine::ShutDown() {
  PerRun<SceneManager>().CloseAll();
  // `EndFrame` runs after the scenes close and again after the library is cleared, so that what
  // either leaves for the end of a frame is handled before `EndRun`.
  PerRun<World>().EndFrame();
  PerRun<ContentLibrary>().Clear();
  PerRun<World>().EndFrame();
  Detail::EndRun();
}

}  // namespace Piecemeal
