/*
 * Turns the breaking of a ladder block into a pulse, a sound and a score. The path runs from the
 * breakable's `OnBreak` through the block's `OnCross` to `OnCrossBlock`.
 */
#include "runner/bonus/add_resource_on_cross.h"

#include "arcade_idle/exchange/wallet/player_storage.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/scene.h"
#include "framework/native/haptic_manager.h"
#include "runner/bonus/bonus_blocks_controller.h"
#include "shell/feedback/sound_manager.h"

namespace Piecemeal::Drennix::Player {

using Runner::Level::BonusBlock;
using Runner::Level::BonusBlocksController;

void AddResourceOnCross::Describe(Type<AddResourceOnCross>& type) {
  type.Base<ScoreGiver>()
      .Required("bonusBlocks", &AddResourceOnCross::bonusBlocks)
      .Field("crossClip", &AddResourceOnCross::crossClip)
      .Inject(&AddResourceOnCross::_hapticManager)
      .Inject(&AddResourceOnCross::_soundManager);
}

void AddResourceOnCross::Validate() {
  // Looks only when content gave none, so a ladder chosen by hand is kept.
  if (!bonusBlocks) bonusBlocks = object().GetScene().Find<BonusBlocksController>(Inactive::Include);
}

// The blocks are created while the ladder wakes, so subscribing has to wait until `Start`; earlier
// the list could still be empty.
void AddResourceOnCross::Start() {
  for (const Ref<BonusBlock>& block : bonusBlocks->BonusBlocks()) {
    block->OnCross.Add(this, [this](Ref<BonusBlock> crossed) { OnCrossBlock(crossed); });
  }
}

void AddResourceOnCross::OnCrossBlock(Ref<BonusBlock> bonusBlock) {
  _hapticManager->HapticImpact(Tessavine::Native::HapticImpactType::Medium);
  _soundManager->SpawnRandomPitch(crossClip, transform().Position());
  // Rounding up gives 1 for a block worth 1, but 2 for one worth 1.1.
  GiveScore(CeilToInt(bonusBlock->Value()), _playerStorage->transform().Position() + kUp);
}

}  // namespace Piecemeal::Drennix::Player
