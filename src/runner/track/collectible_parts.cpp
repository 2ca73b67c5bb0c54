/*
 * Adds an amount to the player's body when the player enters the trigger, then plays its effect
 * and sound and destroys itself. The body comes from the field if it is set, or else from a search
 * below the storage that entered.
 */
#include "runner/track/collectible_parts.h"

#include "arcade_idle/exchange/wallet/player_storage.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/effects/particle_system.h"
#include "runner/body/body_parts_controller.h"
#include "shell/feedback/sound_manager.h"

namespace Piecemeal::Runner::BodyPart::Triggers {

void CollectibleParts::Describe(Type<CollectibleParts>& type) {
  constexpr int kLargestAmount = 10'000;
  type.Base<TriggerBase>()
      .Field("amount", &CollectibleParts::amount, -kLargestAmount, kLargestAmount)
      .Field("_bodyPartsController", &CollectibleParts::_bodyPartsController)
      .Field("clip", &CollectibleParts::clip)
      .Field("effect", &CollectibleParts::effect)
      .Inject(&CollectibleParts::_sound);
}

void CollectibleParts::OnPlayerEnter(Ref<ArcadeIdle::Player::PlayerStorage> playerStorage) {
  TriggerBase::OnPlayerEnter(playerStorage);
  // The exchange sets the flag and yields its old value, so a second entry before the object is
  // gone adds nothing. The base class still hears of that entry.
  if (std::exchange(_collected, true)) return;
  if (!_bodyPartsController) {
    // Looked up only when the field is empty, so a controller chosen in content takes precedence.
    _bodyPartsController = playerStorage->object().GetComponentInChildren<Player::BodyPartsController>();
  }
  _bodyPartsController->AddParts(amount);
  const Vector3 position = transform().Position();
  if (effect) Instantiate(effect, {.position = position, .rotation = kNoRotation});
  _sound->SpawnRandomPitch(clip, position);
  Destroy(object());
}

}  // namespace Piecemeal::Runner::BodyPart::Triggers
