/*
 * Registers the graphics types in two groups, first the assets and then the components, so that a
 * TypeRegistry knows them; it keeps no state of its own.
 */
#include "engine/graphics/graphics_types.h"

#include "engine/core/fields/type_registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/effects/debug_lines.h"
#include "engine/graphics/effects/particle_system.h"
#include "engine/graphics/effects/video_player.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"

namespace Piecemeal {

void RegisterGraphicsTypes(TypeRegistry& types) {
  types.Add<Material, Mesh, Shader, Sprite>();
  types.Add<Camera, DebugLines, Environment, MeshFilter, MeshRenderer, ParticleSystem, SpriteRenderer,
            VideoPlayer>();
}

}  // namespace Piecemeal
