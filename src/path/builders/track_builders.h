#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Piecemeal::Zuvel::Runner {

class BlockSection;

/// Lists the pieces of a track in order. Placing them is left to whoever asks.
class TrackBuilder : public Component {
 public:
  static void Describe(Type<TrackBuilder>& type);

  using Pieces = std::vector<Ref<SceneObject>>;

  /// Replaces the list.
  void Generate() { _list = ListPieces(); }
  /// Does nothing: a builder places nothing that it would have to take away.
  void ClearGenerated() {}
  const Pieces& List() const { return _list; }

 private:
  virtual Pieces ListPieces() const = 0;

  Pieces _list;
};

/// A fixed track: the start, the middle pieces in order, the end.
class LinearPathCreator : public TrackBuilder {
 public:
  static void Describe(Type<LinearPathCreator>& type);

  Ref<SceneObject> start;
  Ref<SceneObject> end;
  Pieces middleBlocks;

 private:
  Pieces ListPieces() const override;
};

/// Sections drawn at random from three pools, repeats allowed. An empty pool logs an error and lists nothing.
class RunnerCurvedPathCreator : public TrackBuilder {
 public:
  static void Describe(Type<RunnerCurvedPathCreator>& type);

  int middleBlocks = 3;
  std::vector<Ref<BlockSection>> start;
  std::vector<Ref<BlockSection>> blocks;
  std::vector<Ref<BlockSection>> end;

 private:
  Pieces ListPieces() const override;
};

/// Straight runs of random length, with right and left turns between them in turn.
class RunnerTurnedPathCreator : public TrackBuilder {
 public:
  static void Describe(Type<RunnerTurnedPathCreator>& type);

  Ref<SceneObject> start;
  Ref<SceneObject> end;
  Ref<SceneObject> turnRight;
  Ref<SceneObject> turnLeft;
  Ref<SceneObject> unitBlock;
  float unitLength = 10;    ///< For whoever places the pieces.
  float cornerOffset = 12;  ///< Likewise.
  int turns = 3;            ///< The number of runs. Only a lone run ends in a turn.
  int preTurnUnitsMin = 10;
  int preTurnUnitsMax = 20;

 private:
  Pieces ListPieces() const override;
};

}  // namespace Piecemeal::Zuvel::Runner
