/*
 * Adds points to the stored run score and shows them as floating text at a position the derived
 * component gives.
 */
#include "runner/bonus/score_giver.h"

#include "arcade_idle/exchange/wallet/player_storage.h"
#include "arcade_idle/player/floating/floating_image_text.h"
#include "shell/flow/storage_manager.h"

namespace Piecemeal::Drennix::Player {

void ScoreGiver::Describe(Type<ScoreGiver>& type) {
  type.Inject(&ScoreGiver::_storageManager)
      .Inject(&ScoreGiver::_playerStorage)
      .Inject(&ScoreGiver::_floating);
}

void ScoreGiver::GiveScore(int points, const Vector3& position) {
  // The sum is made in double, so it cannot overflow int before ToInt converts it.
  _storageManager->SetCurrentScore(ToInt(static_cast<double>(_storageManager->CurrentScore()) + points));
  _floating->Spawn(position, "+" + ToText(points), _playerStorage->DefaultResource()->unitPreviewSprite);
}

}  // namespace Piecemeal::Drennix::Player
