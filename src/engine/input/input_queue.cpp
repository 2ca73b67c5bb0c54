/*
 * Turns queued touches and keys into a state that changes once per frame. Callers only append
 * actions; `BeginFrame` clears what lasted one frame, applies actions in order up to the first
 * that has to wait, and then updates the pointer. `FireFingerUpdates` reports the result, so it
 * belongs after `BeginFrame`. A press, a move and a release queued together thus show in three
 * successive frames.
 */
#include "engine/input/input_queue.h"

#include <algorithm>

namespace Piecemeal {
namespace {

bool HasNews(const Finger& finger) { return finger.wentDown || finger.motion != Vector2(0); }

}  // namespace

void InputQueue::Press(const Vector2& point, int finger) { _actions.push_back({Kind::Press, finger, point}); }
void InputQueue::Move(const Vector2& point, int finger) { _actions.push_back({Kind::Move, finger, point}); }
void InputQueue::Release(int finger) { _actions.push_back({Kind::Release, finger}); }
void InputQueue::PressKey(Key key) { _actions.push_back({.kind = Kind::PressKey, .key = key}); }
void InputQueue::ReleaseKey(Key key) { _actions.push_back({.kind = Kind::ReleaseKey, .key = key}); }
void InputQueue::CancelAll() { _actions.push_back({Kind::CancelAll}); }

void InputQueue::BeginFrame() {
  _state.keysGoneDown.clear();
  // A finger that lifted has had its frame by now; it must go before a queued press can use its id
  // again.
  std::erase_if(_state.fingers, [](const Finger& finger) { return !finger.isDown; });
  for (Finger& finger : _state.fingers) {
    finger.wentDown = false;
    finger.motion = {};
  }

  auto next = _actions.begin();
  // Stops at the first action that must wait, even if later ones could go ahead, since overtaking
  // would change their order.
  for (; next != _actions.end() && !MustWait(*next); ++next) Apply(*next);
  _actions.erase(_actions.begin(), next);
  FollowFirstFinger();
}

void InputQueue::FireFingerUpdates() const {
  for (const Finger& finger : _state.fingers) onFingerUpdate.Fire(finger);
}

bool InputQueue::MustWait(const Action& action) {
  const Finger* finger = FindFinger(action.finger);
  switch (action.kind) {
    case Kind::Press: return finger && !finger->isDown;
    case Kind::Move: return finger && finger->wentDown;
    // Waiting until the motion is cleared gives the lifting frame a motion of zero.
    case Kind::Release: return finger && HasNews(*finger);
    case Kind::PressKey: return false;
    case Kind::ReleaseKey: return Input::KeyWentDown(action.key);
    case Kind::CancelAll: return std::ranges::any_of(_state.fingers, HasNews);
  }
  return false;
}

void InputQueue::Apply(const Action& action) {
  Finger* finger = FindFinger(action.finger);
  switch (action.kind) {
    case Kind::Press:
      if (!finger) PutDown(action.finger, action.point);
      break;
    case Kind::Move:
      if (finger && finger->isDown) {
        // Adds up, so several moves in one frame count: from 0 to 3 to 5 gives 5.
        finger->motion += action.point - std::exchange(finger->position, action.point);
      }
      break;
    case Kind::Release:
      if (finger) finger->isDown = false;
      break;
    case Kind::PressKey:
      _state.keysHeld.push_back(action.key);
      _state.keysGoneDown.push_back(action.key);
      break;
    // Removes every copy, as repeated presses each add one.
    case Kind::ReleaseKey: std::erase(_state.keysHeld, action.key); break;
    case Kind::CancelAll:
      // A finger that already lifted in this frame is not marked as cancelled.
      for (Finger& each : _state.fingers) each.cancelled |= std::exchange(each.isDown, false);
      _state.keysHeld.clear();
      break;
  }
}

void InputQueue::PutDown(int id, const Vector2& point) {
  _state.fingers.push_back({.id = id,
                            .position = point,
                            .startPosition = point,
                            .wentDown = true,
                            .isDown = true,
                            .startedOverUi = Input::IsOverUi(point)});
}

void InputQueue::FollowFirstFinger() {
  Finger& pointer = _state.pointer;
  const bool wasDown = pointer.isDown;
  // A finger that is already down never takes over: the pointer would jump across the screen.
  const auto first = wasDown ? std::ranges::find(_state.fingers, pointer.id, &Finger::id)
                             : std::ranges::find(_state.fingers, true, &Finger::wentDown);
  // Once the finger has lifted, the copy stays as it is, which keeps the last position.
  if (first != _state.fingers.end()) pointer = *first;
  _state.pointerWentUp = wasDown && !pointer.isDown;
}

Finger* InputQueue::FindFinger(int id) {
  const auto found = std::ranges::find(_state.fingers, id, &Finger::id);
  return found == _state.fingers.end() ? nullptr : &*found;
}

}  // namespace Piecemeal
