/*
 * Counts how many pieces of one region are shown and announces each recount made through
 * `RecalculateScraps`.
 */
#include "runner/body/unit_body_part.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace Piecemeal::Runner::BodyPart::Player {

void UnitBodyPart::Describe(Type<UnitBodyPart>& type) {
  type.Field("partOfTheBody", &UnitBodyPart::partOfTheBody);
}

// A fraction from 0 to 1 despite the name: 7 of 10 pieces give 0.7. The casts avoid integer
// division.
float UnitBodyPart::ScrapsActivePercent() const {
  return static_cast<float>(_activeScraps) / static_cast<float>(TotalScraps());
}

// Counts without raising `OnUpdateScraps`.
void UnitBodyPart::Init() {
  _scrapParts = object().GetComponentsInChildren<UnitPart>();
  for (const Ref<UnitPart>& piece : _scrapParts) piece->SetParentBody(this);
  Count();
}

void UnitBodyPart::RecalculateScraps() {
  Count();
  OnUpdateScraps.Fire(this);
}

void UnitBodyPart::Count() {
  _activeScraps = static_cast<int>(std::ranges::count_if(_scrapParts, &UnitPart::IsActive));
}

}  // namespace Piecemeal::Runner::BodyPart::Player
