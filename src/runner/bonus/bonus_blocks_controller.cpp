/*
 * Creates the blocks in a row with rising slots, then puts the final block in the slot after them.
 * The size of `_bonusBlocks` serves as the slot counter, so each block must be stored before the
 * next is spawned.
 */
#include "runner/bonus/bonus_blocks_controller.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "shell/helpers/transform_utils.h"

namespace Piecemeal::Runner::Level {

void BonusBlocksController::Describe(Type<BonusBlocksController>& type) {
  using Self = BonusBlocksController;
  constexpr int kMostBlocks = 500;
  // At these bounds the highest level is 1,000,000 + 499 * 1,000,000 = 500,000,000, which fits an
  // int.
  constexpr int kHighestLevel = 1'000'000;
  type.Required("bonusBlockPrefab", &Self::bonusBlockPrefab)
      .Required("finalBlockPrefab", &Self::finalBlockPrefab)
      .Field("zGap", &Self::zGap)
      .Field("bonusBlocks", &Self::bonusBlocks, 0, kMostBlocks)
      .Field("startLevel", &Self::startLevel, -kHighestLevel, kHighestLevel)
      .Field("increaseLevelBy", &Self::increaseLevelBy, -kHighestLevel, kHighestLevel)
      .Field("startValue", &Self::startValue)
      .Field("increaseValueBy", &Self::increaseValueBy)
      .Field("colors", &Self::colors);
}

template <class Block>
Ref<Block> BonusBlocksController::Spawn(Ref<Block> original) {
  // With a gap of 3 the first block lies at z 0 and the second at 3; after 20 blocks the final one
  // lies at 60.
  const float z = zGap * static_cast<float>(_bonusBlocks.size());
  const Vector3 place = Zuvel::TransformUtils::WithZ(original->transform().LocalPosition(), z);
  return Instantiate(original, {transform(), transform().ToWorldPoint(place)});
}

void BonusBlocksController::OnWake() {
  for (int i = 0; i < bonusBlocks; ++i) {
    const Ref<BonusBlock> block = Spawn(bonusBlockPrefab);
    block->SetLevel(startLevel + i * increaseLevelBy);
    // Colours repeat: with three of them, block 3 takes colour 0 again. The check also avoids a
    // remainder by zero.
    if (!colors.empty()) block->SetColor(colors[static_cast<size_t>(i) % colors.size()]);
    block->SetValue(startValue + increaseValueBy * static_cast<float>(i));
    _bonusBlocks.push_back(block);
  }
}

void BonusBlocksController::Start() { _finalBlock = Spawn(finalBlockPrefab); }

int BonusBlocksController::GetMaxIndexOfPlayer(int playerLevel) const {
  const auto stopsPlayer = [&](const Ref<BonusBlock>& block) { return !block->CanCross(playerLevel); };
  const auto first = std::ranges::find_if(_bonusBlocks, stopsPlayer) - _bonusBlocks.begin();
  // With levels 5, 10 and 15, a player of level 10 gets index 2. When no block stops the player,
  // the search yields the size, which is cut to the last index. Without blocks `MaxIndex` is -1
  // and the result is raised to 0, an index that `GetBlock` would then reject by throwing.
  return std::max(0, std::min(static_cast<int>(first), MaxIndex()));
}

}  // namespace Piecemeal::Runner::Level
