/*
 * Registers the footprint fields and Init, which fills them from a mesh.
 */
#include "path/builders/block_section.h"

#include "engine/core/log.h"
#include "engine/graphics/mesh_renderer.h"

namespace Piecemeal::Zuvel::Runner {

void BlockSection::Describe(Type<BlockSection>& type) {
  type.Base<Block>()
      .Field("lengthX", &BlockSection::lengthX)
      .Field("lengthZ", &BlockSection::lengthZ)
      .Operation("Init", &BlockSection::Init);
}

void BlockSection::Init() {
  const Ref<MeshFilter> filter = object().GetComponentInChildren<MeshFilter>();
  if (!filter) return Log::Error("{} cannot be measured: it has no mesh filter", Label());
  // Only the mesh's local scale counts, not its parents': bounds 2 wide at scale 3 give 6. Without
  // a filter, the old lengths stay.
  const Vector3 size = filter->GetBounds().size * filter->transform().LocalScale();
  lengthX = size.x;
  lengthZ = size.z;
}

}  // namespace Piecemeal::Zuvel::Runner
