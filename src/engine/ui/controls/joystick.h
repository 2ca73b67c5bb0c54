#pragma once

#include "engine/ui/controls/control.h"

namespace Piecemeal {

/// A stick that appears under a finger anywhere on its rectangle. It does not block: it only gets the
/// touches that nothing else wants.
class Joystick : public Control {
 public:
  static void Describe(Type<Joystick>& type);

  float radius = 70;       ///< The drag, in canvas units, that gives a full deflection.
  float deadZone = 0.08f;  ///< Smaller deflections count as none.
  Ref<Transform> pad;      ///< A child that is shown where the finger came down.
  Ref<Transform> knob;     ///< A child of the pad.

  /// Fired in every frame while it is held, and with zero when it is let go in any way.
  Event<Vector2> onValue;

  /// x to the right, y up the screen; no longer than 1.
  Vector2 Value() const { return _value; }

  bool Blocks() const override { return false; }

 private:
  void OnEnabled() override { ShowPad(false); }
  void OnDisabled() override { Centre(); }
  void OnPressed(const Grip& grip) override;
  void OnHeld(const Grip& grip) override;
  void OnReleased(bool clicked) override;
  void ShowPad(bool shown);
  void Centre();

  Vector2 _origin{0};
  Vector2 _value{0};
  bool _held = false;
};

}  // namespace Piecemeal
