#pragma once

#include <memory>

#include "runner/bonus/score_giver.h"

namespace Piecemeal {
class AudioClip;
}

namespace Piecemeal::Runner::Level {
class BonusBlock;
class BonusBlocksController;
}  // namespace Piecemeal::Runner::Level

namespace Piecemeal::Tessavine::Native {
class HapticManager;
}

namespace Piecemeal::Zuvel::Sounds {
class SoundManager;
}

namespace Piecemeal::Drennix::Player {

/// Scores each ladder block that breaks, at its value rounded up.
class AddResourceOnCross : public ScoreGiver {
 public:
  static void Describe(Type<AddResourceOnCross>& type);

  Ref<Runner::Level::BonusBlocksController> bonusBlocks;  ///< By default the scene's.
  Ref<AudioClip> crossClip;

  void OnCrossBlock(Ref<Runner::Level::BonusBlock> bonusBlock);

 private:
  void Validate() override;
  void Start() override;

  std::shared_ptr<Tessavine::Native::HapticManager> _hapticManager;
  Ref<Zuvel::Sounds::SoundManager> _soundManager;
};

}  // namespace Piecemeal::Drennix::Player
