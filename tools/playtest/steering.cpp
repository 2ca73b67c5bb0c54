#include "playtest/steering.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "playtest/script_line.h"

namespace Piecemeal::Playtest {
namespace {

constexpr float kThumbSpeed = 16;  ///< Units of track per second.
/// How far a drag of the screen's whole width steers the runner, in units of track at a time scale of 1.
constexpr float kDistancePerScreen = 18;
constexpr float kPatienceSeconds = 1;
/// Slower than this, in units of track per second, the runner has as good as stopped.
constexpr float kSlowestRun = 0.1f;
const Vector2 kGrip{0.5f, 0.4f};

/// Runs one frame.
void Drag(Driver& driver, float distance) {
  const Vector2 screen(Screen::Current().size);
  const auto framesPerSecond = static_cast<float>(driver.FramesIn(1));
  const float speed = Clamp(distance * framesPerSecond, -kThumbSpeed, kThumbSpeed);
  const Vector2 next =
      Input::PointerPosition() + Vector2(speed / (kDistancePerScreen * framesPerSecond) * screen.x, 0);
  if (Input::PointerHeld() && next.x > 0 && next.x < screen.x) return driver.Move(next);
  driver.Press(kGrip * screen);
}

}  // namespace

void Steer(Driver& driver, float x, float z) {
  const Ref<SceneObject> runner = Scenes::FindObject("Steering");
  if (!runner) throw ScriptError("there is no runner");
  const float leastStep = kSlowestRun / static_cast<float>(driver.FramesIn(1));
  for (int stillFrames = 0; runner->transform().Position().z < z;) {
    const Vector3 before = runner->transform().Position();
    Drag(driver, x - before.x);
    stillFrames = runner && runner->transform().Position().z > before.z + leastStep ? 0 : stillFrames + 1;
    if (!runner || stillFrames > driver.FramesIn(kPatienceSeconds)) {
      throw ScriptError(fmt::format("the run ended at {}", ToText(before)));
    }
  }
}

}  // namespace Piecemeal::Playtest
