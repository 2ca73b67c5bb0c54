#pragma once

#include "engine/ui/ui_element.h"

namespace Piecemeal {

class AudioClip;

/// How something comes into view; it leaves the same way back. All of them fade too.
enum class Entrance { Fade, Pop, FromTop, FromBottom, FromLeft, FromRight };

/// A screen or a part of one that animates in and out, in real time.
///
/// Its object stays active while it is hidden, so the components on it keep running; nothing at or below it
/// is drawn then, and from the moment it starts to hide nothing there takes touches.
class View : public UiElement {
 public:
  static void Describe(Type<View>& type);

  Entrance entrance = Entrance::Fade;
  float duration = 0.3f;  ///< Seconds.
  Ref<AudioClip> showSound;

  /// Fired with `Visibility` at every change, so in each frame of an animation.
  Event<float> onVisibilityChanged;

  /// These go on from wherever the opposite animation has got to.
  void Show();
  void Hide();
  void ShowInstantly();
  void HideInstantly();

  /// Whether it is shown or on its way in.
  bool IsShown() const { return _shown; }
  /// From 0, hidden, to 1.
  float Visibility() const { return _shown ? 1 - _remaining : _remaining; }

  void Affect(Appearance& appearance) const override;

 private:
  void Update() override;
  void SetState(bool shown, float remaining);

  bool _shown = false;
  float _remaining = 0;  ///< The share of the animation that is still to play.
};

/// Gives its object an entrance of its own, in step with the view above it: a card that pops up while the
/// dimmed screen behind it fades in.
class ViewPart : public UiElement {
 public:
  static void Describe(Type<ViewPart>& type);

  Entrance entrance = Entrance::Pop;

  void Affect(Appearance& appearance) const override;
};

}  // namespace Piecemeal
