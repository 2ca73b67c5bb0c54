/*
 * Turns a finger's touch into a click and a short dip. `OnHeld` and `OnReleased` keep `_pressed`,
 * `Update` moves `_dip` towards it in real time, and `Affect` turns `_dip` and the pulse into
 * scale and tint.
 */
#include "engine/ui/controls/button.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui.h"

namespace Piecemeal {
namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.2f;
constexpr float kPressedScale = 0.92f;
constexpr Color kPressedTint{0.88f, 0.88f, 0.92f, 1};
constexpr double kPulseSeconds = 1.2;

}  // namespace

void Button::Describe(Type<Button>& type) {
  type.Base<Control>()
      .Field("sound", &Button::sound)
      .Field("pulse", &Button::pulse, 0, 1)
      .Field("onClick", &Button::onClick)
      .Operation("Click", &Button::Click);
}

void Button::Click() {
  // Checked here so that it holds for a lifted finger and for a direct call alike.
  if (!Interactable()) return;
  UiSounds::Play(sound);
  Ui::GameEvents().Fire({Name(), object()});
  onClick.Fire();
}

void Button::OnReleased(bool clicked) {
  _pressed = false;
  if (!clicked) return;
  // Even a tap of a single frame shows.
  _dip = 1;
  Click();
}

void Button::Update() {
  // The full way down takes 0.05 seconds and the way back 0.2.
  const float step = Time::Delta(Clock::Real) / (_pressed ? kPressSeconds : kReleaseSeconds);
  _dip = MoveTowards(_dip, _pressed ? 1 : 0, step);
}

void Button::Affect(Appearance& appearance) const {
  Control::Affect(appearance);
  // The remainder is taken before narrowing to float, so a long run time does not make the pulse
  // coarse.
  const auto phase = static_cast<float>(std::fmod(Time::Now(Clock::Real) / kPulseSeconds, 1));
  const float swell = Interactable() ? pulse * std::sin(2 * kPi * phase) : 0;
  // `InBack` goes slightly below 0 for a small `_dip`, so a released button swells to about 1.008
  // before it rests. A clamped blend would lose that.
  appearance.Scale(LerpUnclamped(1 + swell, kPressedScale, Eased(Ease::InBack, _dip)));
  appearance.tint = appearance.tint * Lerp(kWhite, kPressedTint, _dip);
}

}  // namespace Piecemeal
