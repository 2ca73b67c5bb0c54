#pragma once

#include <vector>

#include "runner/body/unit_part.h"

namespace Piecemeal::Runner::BodyPart::Player {

enum class BodyParts { Head, LeftHand, RightHand, Chest, Hip, RightLeg, LeftLeg };

/// One region of the body; its pieces lie below it.
class UnitBodyPart : public Component {
 public:
  static void Describe(Type<UnitBodyPart>& type);

  BodyParts partOfTheBody = BodyParts::Head;
  Event<Ref<UnitBodyPart>> OnUpdateScraps;  ///< Raised after every recount.

  BodyParts PartOfTheBody() const { return partOfTheBody; }
  int TotalScraps() const { return static_cast<int>(_scrapParts.size()); }
  int ActiveScraps() const { return _activeScraps; }
  /// The share of its pieces that is shown; not a number when it has none.
  float ScrapsActivePercent() const;

  void Init();
  void RecalculateScraps();

 private:
  void Count();

  std::vector<Ref<UnitPart>> _scrapParts;
  int _activeScraps = 0;
};

}  // namespace Piecemeal::Runner::BodyPart::Player
