/*
 * Turns a finger's drag into a stick deflection, measured from the point where OnPressed() put the
 * origin, until OnReleased() or OnDisabled() ends it through Centre().
 */
#include "engine/ui/controls/joystick.h"

namespace Piecemeal {

void Joystick::Describe(Type<Joystick>& type) {
  type.Base<Control>()
      .Field("radius", &Joystick::radius, 1, 10'000)
      .Field("deadZone", &Joystick::deadZone, 0, 1)
      .Field("pad", &Joystick::pad)
      .Field("knob", &Joystick::knob)
      .Field("onValue", &Joystick::onValue);
}

void Joystick::OnPressed(const Grip& grip) {
  _held = true;
  _origin = grip.point;
  if (pad) pad->SetLocalPosition(Vector3(_origin, 0));
  ShowPad(true);
}

void Joystick::OnHeld(const Grip& grip) {
  const Vector2 drag = (grip.point - _origin) / radius;
  const float length = glm::length(drag);
  // Shortens a long drag but does not stretch a short one: with radius 70, a drag of 140 gives 1
  // and one of 35 gives 0.5.
  const Vector2 deflection = drag / std::max(length, 1.f);
  if (knob) knob->SetLocalPosition(Vector3(deflection * radius, 0));
  _value = length > deadZone ? deflection : Vector2(0);
  onValue.Fire(_value);
}

void Joystick::OnReleased(bool /*clicked*/) {
  ShowPad(false);
  Centre();
}

void Joystick::Centre() {
  // Lets the closing zero fire just once when a release is followed by disabling.
  if (!std::exchange(_held, false)) return;
  _value = Vector2(0);
  onValue.Fire(_value);
}

void Joystick::ShowPad(bool shown) {
  if (pad) pad->object().SetActive(shown);
}

}  // namespace Piecemeal
