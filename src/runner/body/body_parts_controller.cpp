/*
 * Keeps the count of shown units and turns gains and losses of pieces into events, a leg state and
 * the level's failure. Waking gathers pieces and regions and sets the counts; `Start` then sorts
 * the pieces for refilling. Gains enter through `AddParts`, which recounts the regions itself.
 * Losses enter through `RemoveScrap`, which leaves the recount to its caller, `UnitPart::Remove`.
 * A region's recount leads back to `UpdateBodyStatus` by way of `OnUpdateScraps`.
 */
#include "runner/body/body_parts_controller.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/inject/signal_bus.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "runner/flow/runner_signals.h"
#include "shell/flow/game_signals.h"

namespace Piecemeal::Runner::BodyPart::Player {
namespace {

constexpr int kFailingUnits = 3;
// Compared with a share of pieces, not of units: a leg with 7 of 10 pieces still works, one with 6
// of 10 is lost.
constexpr float kLeastWorkingLeg = 0.7f;

}  // namespace

void BodyPartsController::Describe(Type<BodyPartsController>& type) {
  type.Field("priorityList", &BodyPartsController::priorityList)
      .Field("OnPartActive", &BodyPartsController::OnPartActive)
      .Field("OnPartInactive", &BodyPartsController::OnPartInactive)
      .Inject(&BodyPartsController::_signal)
      .Operation("ReplaceColliders", &BodyPartsController::ReplaceColliders);
}

// `Start` and `UnitPart::Remove` follow a piece's region pointer, so each piece needs a region
// above it.
void BodyPartsController::Validate() {
  for (const Ref<UnitPart>& piece : object().GetComponentsInChildren<UnitPart>()) {
    if (!piece->object().GetComponentInParents<UnitBodyPart>()) {
      throw ContentError("the piece \"" + piece->object().Label() + "\" lies in no region");
    }
  }
}

void BodyPartsController::OnWake() {
  _unitParts = object().GetComponentsInChildren<UnitPart>();
  _bodyPartParents = object().GetComponentsInChildren<UnitBodyPart>();
  // Pieces are shown before the regions' `Init` counts them; the other way round, the regions
  // would start from a stale count.
  for (const Ref<UnitPart>& piece : _unitParts) {
    piece->SetController(this);
    piece->SetActive(true);
    _totalParts += piece->madeOfUnits;
  }
  currentParts = _totalCollectedScraps = _totalParts;
  for (const Ref<UnitBodyPart>& region : _bodyPartParents) region->Init();
}

void BodyPartsController::OnEnabled() {
  _signal->Subscribe<Zuvel::Runner::RunnerSignals::BonusReachedSignal>(WhileEnabled(),
                                                                       [this] { _bonusReached = true; });
  for (const Ref<UnitBodyPart>& region : _bodyPartParents) {
    region->OnUpdateScraps.Add(WhileEnabled(), [this] { UpdateBodyStatus(); });
  }
}

void BodyPartsController::Start() {
  // Ranks by place in `priorityList`, then by height, lowest first. With {LeftLeg, RightLeg} a
  // chest piece ranks -1, a left leg piece 0 and a right leg piece 1. It needs the parent regions
  // that `OnWake` has set.
  const auto refillRank = [this](const Ref<UnitPart>& piece) {
    const auto listed = std::ranges::find(priorityList, piece->ParentBodyPart()->partOfTheBody);
    return std::pair(listed == priorityList.end() ? -1 : listed - priorityList.begin(), piece->YPos());
  };
  std::ranges::stable_sort(_unitParts, {}, refillRank);
  UpdateBodyStatus();
}

void BodyPartsController::SetBodyState(BodyState state) {
  _bodyState = state;
  OnBodyStateChange.Fire(state);
}

void BodyPartsController::AddParts(int amount) {
  OnScrapsAdd.Fire(amount);
  _totalCollectedScraps += amount;
  // While inactive, the gain still counts as collected and is announced, but `currentParts` stays
  // as it is.
  if (!_isActive) return;

  int shown = 0;
  for (const Ref<UnitPart>& piece : _unitParts) {
    if (piece->IsActive()) continue;
    piece->SetActive(true);
    OnPartActive.Fire(piece);
    shown += piece->madeOfUnits;
    // Pieces are shown whole, so the sum can pass `amount`: for 5 with pieces of 2 units, three
    // pieces appear and `currentParts` grows by 6.
    if (shown >= amount) break;
  }
  currentParts += shown;
  for (const Ref<UnitBodyPart>& region : _bodyPartParents) region->RecalculateScraps();
  UpdateBodyStatus();
  OnBodyChange.Fire(BodyProgress());
}

void BodyPartsController::RemoveScrap(Ref<UnitPart> unitPart) {
  if (!unitPart->IsActive()) return;
  const int units = unitPart->madeOfUnits;
  OnScrapsAdd.Fire(-units);
  _totalCollectedScraps -= units;
  if (!_isActive) return;

  currentParts -= units;
  // Tested on the reduced count, so losing 2 of 5 units leaves 3 and fails the level. The signal
  // goes out before the piece is hidden.
  if (currentParts <= kFailingUnits && !_bonusReached) _signal->Fire<Zuvel::GameSignals::LevelFailSignal>();
  unitPart->SetActive(false);
  OnPartInactive.Fire(unitPart);
  OnBodyChange.Fire(BodyProgress());
}

// The argument is not used; both legs are read afresh whichever region changed.
void BodyPartsController::UpdateBodyStatus(Ref<UnitBodyPart>) {
  for (const Ref<UnitBodyPart>& region : _bodyPartParents) {
    const BodyPartFactor factor{region->partOfTheBody, region->ScrapsActivePercent()};
    if (factor.bodyPart == BodyParts::LeftLeg) leftLegPart = factor;
    if (factor.bodyPart == BodyParts::RightLeg) rightLegPart = factor;
  }
  // A leg without pieces has a share that is not a number; the comparison is then false and the
  // leg counts as working.
  const bool leftLost = leftLegPart.availableFactor < kLeastWorkingLeg;
  const bool rightLost = rightLegPart.availableFactor < kLeastWorkingLeg;
  SetBodyState(leftLost && rightLost   ? BodyState::LostBothLegs
               : leftLost || rightLost ? BodyState::LostOneLeg
                                       : BodyState::Normal);
}

void BodyPartsController::ReplaceColliders() {
  for (const Ref<UnitPart>& piece : object().GetComponentsInChildren<UnitPart>()) {
    DestroyNow(piece->object().GetComponent<Collider>());
    piece->object().AddComponent<BoxCollider>();
  }
}

}  // namespace Piecemeal::Runner::BodyPart::Player
