#pragma once

#include "engine/core/fields/type.h"

namespace Piecemeal::Zuvel {

/// The place for values that tune a level; there are none so far.
struct InGameVariables {
  static void Describe(Type<InGameVariables>&) {}
};

/// The settings asset that every level scene binds.
class GameConfig : public Asset {
 public:
  static void Describe(Type<GameConfig>& type) {
    type.Field("inGameVariables", &GameConfig::inGameVariables);
  }

  InGameVariables inGameVariables;
};

}  // namespace Piecemeal::Zuvel
