#pragma once

#include <memory>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "shell/feedback/haptics_manager.h"
#include "shell/feedback/sound_manager.h"

namespace Piecemeal::Zuvel {

/// Makes a button flip one of the player's settings, and its icon show the setting.
class SettingToggle : public Component {
 public:
  static void Describe(Type<SettingToggle>& type);

  Ref<Button> button;
  Ref<Image> icon;
  Ref<Sprite> onSprite;
  Ref<Sprite> offSprite;
  Ref<AudioClip> sound;  ///< Played after the flip, so that switching the sound on is heard.

 protected:
  void Update() override { icon->sprite = IsOn() ? onSprite : offSprite; }

 private:
  virtual bool IsOn() const = 0;
  virtual void Flip() = 0;

  void OnEnabled() override;
};

class SoundToggle : public SettingToggle {
 public:
  static void Describe(Type<SoundToggle>& type);

 private:
  bool IsOn() const override { return _soundManager->MasterAudioOn(); }
  void Flip() override { _soundManager->SetMasterAudioOn(!IsOn()); }
  void Update() override;

  Ref<Sounds::SoundManager> _soundManager;
};

class HapticsToggle : public SettingToggle {
 public:
  static void Describe(Type<HapticsToggle>& type);

 private:
  bool IsOn() const override { return _hapticsManager->HapticEnabled(); }
  void Flip() override { _hapticsManager->ToggleHaptics(); }

  std::shared_ptr<HapticsManager> _hapticsManager;
};

}  // namespace Piecemeal::Zuvel
