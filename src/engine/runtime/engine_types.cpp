#include "engine/runtime/engine_types.h"

#include "engine/animation/aim_rig.h"
#include "engine/animation/animation_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera_rig.h"
#include "engine/core/fields/type_registry.h"
#include "engine/inject/installer.h"

namespace Piecemeal {

void RegisterEngineTypes(TypeRegistry& types) {
  // Audio.
  types.Add<AudioClip, AudioListener, AudioSource>();
  // Animation and cameras.
  types.Add<AnimationClip, AnimationPlayer, AnimationController, AimRig, VirtualCamera, CameraRig>();

  // Injection.
  types.Add<InstallerList>();
}

}  // namespace Piecemeal
