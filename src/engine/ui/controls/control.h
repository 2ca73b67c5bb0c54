#pragma once

#include "engine/ui/ui_element.h"

namespace Piecemeal {

/// An element that one finger at a time can work. Points are in its own units, from its middle.
class Control : public UiElement {
 public:
  static void Describe(Type<Control>& type);

  /// One that is not interactable is greyed, and still blocks.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  void Affect(Appearance& appearance) const override { appearance.greyed |= !_interactable; }
  bool Blocks() const override { return true; }

 protected:
  struct Grip {
    Vector2 point;
    Vector2 size;  ///< The control's.
    bool inside;
  };

  virtual void OnPressed(const Grip&) {}
  /// In each frame in which the finger is down, the first too.
  virtual void OnHeld(const Grip&) {}
  /// `clicked` is false when the finger lifted elsewhere, or the control was hidden or focus was lost.
  virtual void OnReleased(bool /*clicked*/) {}

 private:
  friend class UiSystem;

  bool _interactable = true;
};

}  // namespace Piecemeal
