#pragma once

#include "engine/ui/drawing/ui_batches.h"

namespace Piecemeal {

class UiAtlases;
struct ShownElement;

/// Turns a shown element into quads, if it is a graphic.
void Paint(const ShownElement& shown, UiAtlases& atlases, UiBatches& batches);

}  // namespace Piecemeal
