/*
 * Sets the sibling index once at the start; later reordering is not followed.
 */
#include "arcade_idle/player/hud/force_sibling_index.h"

#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::Helpers {

void ForceSiblingIndex::Describe(Type<ForceSiblingIndex>& type) {
  constexpr int kLargestOffset = 100'000;
  type.Required("referenceSibling", &ForceSiblingIndex::referenceSibling)
      .Field("offset", &ForceSiblingIndex::offset, -kLargestOffset, kLargestOffset);
}

// A reference at index 3 with offset -1 asks for index 2.
void ForceSiblingIndex::Start() { transform().SetSiblingIndex(referenceSibling->SiblingIndex() + offset); }

}  // namespace Piecemeal::ArcadeIdle::Helpers
