/*
 * Holds the data of gates and fills in their labels when they start. ModifierViewer builds its
 * label from its own fields, and GateDataLoader copies a title and picture from a shared GateData
 * asset. Both write once, in Start, so later changes to the fields do not show.
 */
#include "runner/track/gates.h"

#include <array>

#include "engine/core/fields/type.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Piecemeal {

using Runner::Player::ModifierViewer;
using Runner::Trigger::GateSelection;
using Zuvel::Runner::GateData;
using Zuvel::Runner::GateDataLoader;

void GateSelection::Describe(Type<GateSelection>& type) {
  type.Field("operationType", &GateSelection::operationType)
      .Field("modification", &GateSelection::modification);
}

void ModifierViewer::Describe(Type<ModifierViewer>& type) {
  type.Field("positiveColor", &ModifierViewer::positiveColor)
      .Field("negativeColor", &ModifierViewer::negativeColor)
      .Required("gradientImg", &ModifierViewer::gradientImg)
      .Required("contentText", &ModifierViewer::contentText)
      .Field("modifyImage", &ModifierViewer::modifyImage)
      .Field("isPositiveOperation", &ModifierViewer::isPositiveOperation)
      .Field("operationType", &ModifierViewer::operationType)
      .Field("modification", &ModifierViewer::modification);
}

void ModifierViewer::Start() {
  // Indexed by OperationType, so the order has to match that enum: Divide is 3 and, with a
  // modification of 2, reads "÷2". A value past the end makes at() throw.
  static constexpr std::array kSymbols{"+", "-", "x", "÷"};
  // The colour follows this flag alone and not the operation, so content has to set the two to
  // agree.
  gradientImg->color = isPositiveOperation ? positiveColor : negativeColor;
  contentText->SetText(kSymbols.at(static_cast<size_t>(operationType)) + ToText(modification));
}

void GateData::Describe(Type<GateData>& type) {
  type.Field("text", &GateData::text).Field("sprite", &GateData::sprite);
}

void GateDataLoader::Describe(Type<GateDataLoader>& type) {
  type.Required("gateData", &GateDataLoader::gateData)
      .Required("titleText", &GateDataLoader::titleText)
      .Required("gateImg", &GateDataLoader::gateImg);
}

void GateDataLoader::Start() {
  titleText->SetText(gateData->text);
  gateImg->sprite = gateData->sprite;
}

}  // namespace Piecemeal
