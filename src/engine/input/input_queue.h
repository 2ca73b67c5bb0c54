#pragma once

#include <functional>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/input/input.h"

namespace Piecemeal {

/// What `Input` answers from; it stands still within a frame.
struct InputState {
  std::vector<Finger> fingers;
  Finger pointer;
  bool pointerWentUp = false;
  std::vector<Key> keysHeld;
  std::vector<Key> keysGoneDown;
};

/// The one way in for touches and keys, whether a window, a script or a test sends them.
/// An action that would hide an earlier one of the same frame waits for the next frame, so none is lost.
class InputQueue {
 public:
  static InputQueue& Current() { return PerRun<InputQueue>(); }

  /// Points are pixels from the bottom left. Moving or releasing a finger that is not down does nothing.
  void Press(const Vector2& point, int finger = 0);
  void Move(const Vector2& point, int finger = 0);
  void Release(int finger = 0);
  void PressKey(Key key);
  void ReleaseKey(Key key);
  /// Lifts every finger and key, whose real release the game would not hear without the focus.
  void CancelAll();

  /// Takes this frame's actions from the queue.
  void BeginFrame();
  void FireFingerUpdates() const;
  const InputState& State() const { return _state; }

  /// The UI's answer to `Input::IsOverUi`.
  std::function<bool(const Vector2&)> overUiTest;
  Event<Finger> onFingerUpdate;

 private:
  enum class Kind { Press, Move, Release, PressKey, ReleaseKey, CancelAll };

  struct Action {
    Kind kind;
    int finger = 0;
    Vector2 point = {};
    Key key = Key::Other;
  };

  bool MustWait(const Action& action);
  void Apply(const Action& action);
  void PutDown(int id, const Vector2& point);
  void FollowFirstFinger();
  Finger* FindFinger(int id);

  std::vector<Action> _actions;
  InputState _state;
};

}  // namespace Piecemeal
