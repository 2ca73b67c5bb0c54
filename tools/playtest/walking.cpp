/*
 * Walks the player to a named object by dragging an on-screen joystick. Each pass of the loop in
 * `WalkTo` first measures the distance and decides on arrival, then steers for one frame from that
 * measurement, so the order of the two matters. Player, target and joystick are looked up again
 * when they go missing, which lets a walk begin before they exist.
 */
#include "playtest/walking.h"

#include <fmt/core.h>

#include <array>
#include <limits>

#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/physics/character_motor.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/ui.h"
#include "playtest/script_line.h"

namespace Piecemeal::Playtest {
namespace {

constexpr float kThere = 0.3f;
/// From this near, a player who gets no nearer is standing against the object.
constexpr float kBeside = 2;
// Gains add up until they pass this: with a nearest distance of 1.50, 1.48 is no progress yet, but
// 1.46 is.
constexpr float kLeastProgress = 0.03f;
constexpr float kStuckSeconds = 0.4f;
constexpr float kSlowingDistance = 0.8f;
/// Fractions of the screen from its bottom left, tried in turn.
const std::array<Vector2, 5> kGrips{
    {{0.5f, 0.25f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.5f, 0.45f}, {0.5f, 0.65f}}};

// Takes the first tagged motor found, and gives a null reference when there is none.
Ref<Transform> FindPlayer() {
  for (const Ref<CharacterMotor>& motor : Scenes::FindAll<CharacterMotor>()) {
    if (motor->object().HasTag("Player")) return motor->transform();
  }
  return {};
}

/// The way along the ground as the joystick gives it: right is x, and up the screen is z.
Vector2 Way(const Vector3& from, const Vector3& to) { return {to.x - from.x, to.z - from.z}; }

class Walk {
 public:
  Walk(Driver& driver, std::string_view name) : _driver(driver), _name(name) {}

  bool HasArrived() {
    // What the player walks to may vanish as it is reached.
    const bool targetGone = !_target || !_target->IsActiveInHierarchy();
    // `_distance` is still the last one measured. It starts at infinity, so a target that was
    // never found does not count as reached.
    if (targetGone && _distance < kBeside) return true;
    if (!_player) _player = FindPlayer();
    if (targetGone) {
      _target = _player ? FindNearest(_name) : nullptr;
      // A new target may be farther off than the old one, so progress is measured afresh.
      _nearest = kFar;
    }
    if (!_player || !_target) return false;

    _way = Way(_player->Position(), _target->transform().Position());
    _distance = glm::length(_way);
    // Time without a working grip restarts the clock, or waiting for the joystick would pass for
    // standing against the object.
    if (_distance < _nearest - kLeastProgress || !_steering) {
      _nearest = _distance;
      _lastProgress = Time::Now();
    }
    // At 1.2 away, 0.5 seconds without progress is an arrival; at 3 away it is not, and the walk
    // goes on until its time runs out.
    return _distance < kThere || (_distance < kBeside && Time::Now() - _lastProgress > kStuckSeconds);
  }

  /// Runs one frame.
  void Steer() {
    if (!_joystick || !_joystick->IsRunning()) _joystick = Scenes::Find<Joystick>();
    // The frame still runs, so that the scene can bring forth what is lacking while the count in
    // `WalkTo` falls.
    if (!_player || !_target || !_joystick) return _driver.RunFrame();
    if (!_grip) return TakeHold();
    // Full deflection from 0.8 away, half at 0.4, so that the player slows down before the target.
    const float deflection = std::min(_distance / kSlowingDistance, 1.f);
    _driver.Move(*_grip + Normalized(_way) * deflection * FullDeflectionPixels());
    // The joystick lets go when it is hidden or the focus is lost, and never heard a press that was covered.
    _steering = _joystick && _joystick->Value() != Vector2(0);
    // Without a grip, the next call presses again instead of moving.
    if (!_steering) _grip.reset();
  }

  // The checks come in this order because the last message reads `_player`.
  std::string Obstacle() const {
    if (!_player) return "there is no character tagged Player";
    if (!_target) return "there is no active object of that name";
    if (!_joystick) return "there is no joystick";
    return fmt::format("the player is at {}, still {:.1f} away", ToText(_player->Position()), _distance);
  }

 private:
  static constexpr float kFar = std::numeric_limits<float>::infinity();

  // When the UI covers every grip, a frame passes and the next call tries them all again.
  void TakeHold() {
    for (const Vector2& fraction : kGrips) {
      const Vector2 point = fraction * Vector2(Screen::Current().size);
      if (Ui::IsOver(point)) continue;
      _grip = point;
      return _driver.Press(point);
    }
    _driver.RunFrame();
  }

  float FullDeflectionPixels() const {
    const Ref<Canvas> canvas = _joystick->object().GetComponentInParents<Canvas>();
    // Turns the radius from canvas units into pixels: 100 on a canvas 1000 wide is 200 on a screen
    // of 2000.
    return canvas ? _joystick->radius * static_cast<float>(Screen::Current().size.x) / canvas->Size().x : 0;
  }

  Driver& _driver;
  // Only a view, so the caller's string must outlive the walk.
  std::string_view _name;
  Ref<Transform> _player;
  Ref<SceneObject> _target;
  Ref<Joystick> _joystick;
  // Where the finger went down, in pixels; the drag is measured from here.
  std::optional<Vector2> _grip;
  Vector2 _way{0};
  float _distance = kFar;
  float _nearest = kFar;
  double _lastProgress = 0;
  bool _steering = false;
};

}  // namespace

Ref<SceneObject> FindNearest(std::string_view name) {
  const Ref<Transform> player = FindPlayer();
  if (!player) return Scenes::FindObject(name);
  const auto distanceTo = [&](const SceneObject& object) {
    return SquaredLength(Way(player->Position(), object.transform().Position()));
  };
  Ref<SceneObject> nearest;
  for (const Ref<Scene>& scene : Scenes::All()) {
    scene->Visit(Inactive::Skip, [&](SceneObject& object) {
      // Height is ignored, and of two equally near objects the first visited stays.
      if (object.Name() == name && (!nearest || distanceTo(object) < distanceTo(*nearest))) nearest = object;
      return true;
    });
  }
  return nearest;
}

void WalkTo(Driver& driver, std::string_view name, float seconds) {
  Walk walk(driver, name);
  // Arrival is checked before the count, so reaching the object in the very last frame still
  // succeeds.
  for (int left = driver.FramesIn(seconds); !walk.HasArrived(); --left) {
    if (left == 0) throw ScriptError(walk.Obstacle());
    walk.Steer();
  }
  driver.Release();
}

}  // namespace Piecemeal::Playtest
