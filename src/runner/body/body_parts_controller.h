#pragma once

#include <memory>
#include <vector>

#include "runner/body/unit_body_part.h"

namespace Piecemeal {
class SignalBus;
}

namespace Piecemeal::Runner::BodyPart::Player {

enum class BodyState { Normal, LostOneLeg, LostBothLegs };

/// The share of one region that is shown.
struct BodyPartFactor {
  BodyParts bodyPart = BodyParts::Head;
  float availableFactor = 0;
};

/// The character's body of pieces. It starts complete; the level fails when three units or fewer are left
/// before the bonus zone.
class BodyPartsController : public Component {
 public:
  static void Describe(Type<BodyPartsController>& type);

  int currentParts = 0;                 ///< The units that are shown.
  std::vector<BodyParts> priorityList;  ///< The order of refilling; regions left out come first.
  BodyPartFactor leftLegPart;
  BodyPartFactor rightLegPart;

  Event<BodyState> OnBodyStateChange;  ///< Raised at every recount, changed or not.
  Event<float> OnBodyChange;           ///< With `BodyProgress`.
  Event<int> OnScrapsAdd;              ///< Units gained, or lost when negative; also while inactive.
  Event<Ref<UnitPart>> OnPartActive;
  Event<Ref<UnitPart>> OnPartInactive;

  /// In refill order, from the start on.
  const std::vector<Ref<UnitPart>>& UnitParts() const { return _unitParts; }
  int CurrentParts() const { return currentParts; }
  /// The share of all units that is shown.
  float BodyProgress() const { return static_cast<float>(currentParts) / static_cast<float>(_totalParts); }
  int TotalCollectedScraps() const { return _totalCollectedScraps; }
  BodyState GetBodyState() const { return _bodyState; }
  void SetBodyState(BodyState state);

  /// An inactive body, one that wears armour, neither shows nor hides pieces.
  bool IsActive() const { return _isActive; }
  void SetActive(bool isActive) { _isActive = isActive; }

  /// Shows hidden pieces until they are worth `amount`, and always at least one.
  void AddParts(int amount);
  /// Does nothing for a piece that is hidden already.
  void RemoveScrap(Ref<UnitPart> unitPart);
  void UpdateBodyStatus(Ref<UnitBodyPart> unitBodyPart = {});

  /// For building a character: gives every piece a box collider in place of its own.
  void ReplaceColliders();

 private:
  void Validate() override;
  void OnWake() override;
  void OnEnabled() override;
  void Start() override;

  std::vector<Ref<UnitPart>> _unitParts;
  int _totalParts = 0;
  std::vector<Ref<UnitBodyPart>> _bodyPartParents;
  BodyState _bodyState = BodyState::Normal;
  bool _isActive = true;
  int _totalCollectedScraps = 0;
  std::shared_ptr<SignalBus> _signal;
  bool _bonusReached = false;
};

}  // namespace Piecemeal::Runner::BodyPart::Player
