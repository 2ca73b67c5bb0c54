/*
 * Enters the engine's own component and asset classes in a type registry, with one call to Add for
 * each group. Add is a template over the classes themselves, which is why their headers are
 * included here. The function keeps no state and returns nothing: its whole effect is on the
 * registry that the caller passes in, so it has to run before these classes are looked up there.
 */
#include "engine/runtime/engine_types.h"

#include "engine/animation/aim_rig.h"
#include "engine/animation/animation_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera_rig.h"
#include "engine/core/fields/type_registry.h"
#include "engine/debug/debug_panel.h"
#include "engine/debug/log_view.h"
#include "engine/feedback/feedback_set.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/effects/debug_lines.h"
#include "engine/graphics/effects/particle_system.h"
#include "engine/graphics/effects/video_player.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/inject/installer.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/path_finding.h"
#include "engine/physics/rigid_body.h"
#include "engine/runtime/preloader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/controls/progress_indicator.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/typewriter.h"
#include "engine/ui/image.h"
#include "engine/ui/layouts.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"

namespace Piecemeal {

// A class that is new to the engine needs an entry here to reach the registry through this
// function. Groups follow the engine's folders, and names are in alphabetical order within a call,
// so a missing one is easy to spot.
void RegisterEngineTypes(TypeRegistry& types) {
  // animation
  types.Add<AimRig, AnimationClip, AnimationController, AnimationPlayer>();
  // audio
  types.Add<AudioClip, AudioListener, AudioSource>();
  // camera
  types.Add<CameraRig, VirtualCamera>();
  // debug
  types.Add<DebugPanel, LogView>();
  // feedback
  types.Add<FeedbackSet>();
  // graphics
  types.Add<Camera, Environment, Material, Mesh, MeshFilter, MeshRenderer, Shader, Sprite, SpriteRenderer>();
  // graphics/effects
  types.Add<DebugLines, ParticleSystem, VideoPlayer>();
  // inject
  types.Add<InstallerList>();
  // physics
  types.Add<BoxCollider, CapsuleCollider, CharacterJoint, CharacterMotor, PathFollower, PathSearch, RigidBody,
            SphereCollider>();
  // runtime
  types.Add<Preloader>();
  // ui
  types.Add<Canvas, CanvasGroup, Column, Font, Grid, Image, Panel, Rect, Row, Text, View, ViewPart>();
  // ui/controls
  types.Add<Button, Joystick, ProgressIndicator, Slider, Typewriter>();
}

}  // namespace Piecemeal
