#pragma once

#include "engine/ui/controls/control.h"

namespace Piecemeal {

class AudioClip;

/// Dips under a finger, and is clicked when the finger lifts on it.
class Button : public Control {
 public:
  static void Describe(Type<Button>& type);

  Ref<AudioClip> sound;
  float pulse = 0;  ///< How much it swells and shrinks to invite a tap, as a share of its size.
  Event<> onClick;

  /// Plays the sound, sends a game-event message and fires `onClick`, unless it is not interactable.
  void Click();

  void Affect(Appearance& appearance) const override;

 private:
  void Update() override;
  void OnHeld(const Grip& grip) override { _pressed = grip.inside; }
  void OnReleased(bool clicked) override;

  bool _pressed = false;
  float _dip = 0;  ///< From 0, at rest, to 1.
};

}  // namespace Piecemeal
