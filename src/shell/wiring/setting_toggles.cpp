#include "shell/wiring/setting_toggles.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/ui.h"

namespace Piecemeal::Zuvel {

void SettingToggle::Describe(Type<SettingToggle>& type) {
  type.Required("button", &SettingToggle::button)
      .Required("icon", &SettingToggle::icon)
      .Required("onSprite", &SettingToggle::onSprite)
      .Required("offSprite", &SettingToggle::offSprite)
      .Field("sound", &SettingToggle::sound);
}

void SettingToggle::OnEnabled() {
  button->onClick.Add(WhileEnabled(), [this] {
    Flip();
    UiSounds::Play(sound);
  });
}

void SoundToggle::Describe(Type<SoundToggle>& type) {
  type.Base<SettingToggle>().Inject(&SoundToggle::_soundManager);
}

void SoundToggle::Update() {
  SettingToggle::Update();
  // The interface keeps its mute in another file, which a kill or damage may have left behind.
  if (UiSounds::IsMuted() == IsOn()) UiSounds::SetMuted(!IsOn());
}

void HapticsToggle::Describe(Type<HapticsToggle>& type) {
  type.Base<SettingToggle>().Inject(&HapticsToggle::_hapticsManager);
}

}  // namespace Piecemeal::Zuvel
