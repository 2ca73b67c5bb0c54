#include "engine/runtime/engine_types.h"

#include "engine/audio/audio_source.h"
#include "engine/core/fields/type_registry.h"
#include "engine/inject/installer.h"

namespace Piecemeal {

void RegisterEngineTypes(TypeRegistry& types) {
  // Audio.
  types.Add<AudioClip, AudioListener, AudioSource>();

  // Injection.
  types.Add<InstallerList>();
}

}  // namespace Piecemeal
