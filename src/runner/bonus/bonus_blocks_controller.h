#pragma once

#include <vector>

#include "runner/bonus/bonus_block.h"

namespace Piecemeal::Runner::Level {

/// Builds the bonus ladder along its local z: the blocks as it wakes, the final block as it starts.
class BonusBlocksController : public Component {
 public:
  static void Describe(Type<BonusBlocksController>& type);

  Ref<BonusBlock> bonusBlockPrefab;
  Ref<FinalBlock> finalBlockPrefab;
  float zGap = 3;
  int bonusBlocks = 20;
  int startLevel = 5;  ///< Only blocks of level 0 or less break.
  int increaseLevelBy = 5;
  float startValue = 1;
  float increaseValueBy = 0.1f;
  std::vector<Color> colors;  ///< Used in turn; without any the blocks keep their template's.

  const std::vector<Ref<BonusBlock>>& BonusBlocks() const { return _bonusBlocks; }
  Ref<BonusBlock> GetBlock(int index) const { return _bonusBlocks.at(static_cast<size_t>(index)); }
  Ref<FinalBlock> GetFinalBlock() const { return _finalBlock; }
  int MaxIndex() const { return static_cast<int>(_bonusBlocks.size()) - 1; }
  /// The index of the first block above `playerLevel`; the last when none is, and 0 without blocks.
  int GetMaxIndexOfPlayer(int playerLevel) const;

 private:
  void OnWake() override;
  void Start() override;

  /// Places a copy in the next slot.
  template <class Block>
  Ref<Block> Spawn(Ref<Block> original);

  std::vector<Ref<BonusBlock>> _bonusBlocks;
  Ref<FinalBlock> _finalBlock;
};

}  // namespace Piecemeal::Runner::Level
