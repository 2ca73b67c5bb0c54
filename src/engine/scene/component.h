#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/scene/routine.h"

namespace Piecemeal {

class SceneObject;
class Transform;

/// A piece of behaviour or data on a scene object. The engine makes it, calls its hooks and destroys it.
///
/// Its life: fields read or copied, `Validate`, injection, `OnWake` (once its object is first active),
/// `OnEnabled`, `Start`, the per-frame hooks, `OnDisabled`, `OnDestroyed`. Constructors only set defaults.
class Component : public Object {
 public:
  SceneObject& object() const { return *_object; }
  Transform& transform() const;

  /// Its object's name.
  const std::string& Name() const override;
  std::string Label() const override;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled and on an active object: true from `OnEnabled` until `OnDisabled`.
  bool IsRunning() const { return _running; }

  /// An owner that ends when the component is next disabled; dead while it is not running.
  Owner WhileEnabled();

  /// Runs `routine` until it finishes, the object is deactivated or the component is destroyed.
  Subscription StartRoutine(Routine routine);
  /// Calls a described operation after `seconds` of game time.
  void CallLater(std::string_view operation, float seconds);
  /// Cancels every pending `CallLater` of that operation.
  void CancelCall(std::string_view operation);

 protected:
  virtual void OnWake() {}
  virtual void OnEnabled() {}
  /// Runs once, before the first per-frame hook and after the whole scene has been enabled.
  virtual void Start() {}
  /// When a tree or scene is destroyed, all of it is disabled before any of it is destroyed.
  virtual void OnDisabled() {}
  /// Runs only for a component that woke.
  virtual void OnDestroyed() {}

  /// Its object, or one above it, has a new parent.
  virtual void OnParentChanged() {}
  virtual void OnFocusChanged(bool /*hasFocus*/) {}
  virtual void OnPauseChanged(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class SceneObject;
  friend class Transform;
  friend class World;

  enum class FrameHook : uint8_t { Fixed, Update, Late };
  static constexpr uint8_t Bit(FrameHook hook) { return static_cast<uint8_t>(1 << static_cast<int>(hook)); }

  // A component that does not override a per-frame hook says so at the first call and is never called again.
  virtual void FixedUpdate() { _unusedHooks |= Bit(FrameHook::Fixed); }
  virtual void Update() { _unusedHooks |= Bit(FrameHook::Update); }
  virtual void LateUpdate() { _unusedHooks |= Bit(FrameHook::Late); }

  void WakeIfDue();
  /// Calls `OnEnabled` or `OnDisabled` when what should be and what is differ.
  void Reconcile();
  void NotifyDestroyed();

  SceneObject* _object = nullptr;
  std::optional<Lifetime> _whileEnabled;
  std::optional<Lifetime> _whileActive;
  std::vector<std::pair<std::string, Subscription>> _delayedCalls;
  /// The calls that are done are cleared away only when the list has grown to this, so that many calls in a
  /// row cost no more than a few steps each.
  uint32_t _delayedCallsToClear = 0;
  uint8_t _unusedHooks = 0;
  uint8_t _listedHooks = 0;
  bool _enabled = true;
  bool _woken = false;
  bool _running = false;
  bool _started = false;
  bool _dying = false;
};

}  // namespace Piecemeal
