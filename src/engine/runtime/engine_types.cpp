#include "engine/runtime/engine_types.h"

#include "engine/animation/aim_rig.h"
#include "engine/animation/animation_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera_rig.h"
#include "engine/core/fields/type_registry.h"
#include "engine/debug/debug_panel.h"
#include "engine/debug/log_view.h"
#include "engine/feedback/feedback_set.h"
#include "engine/graphics/graphics_types.h"
#include "engine/inject/installer.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/path_finding.h"
#include "engine/physics/rigid_body.h"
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

void RegisterEngineTypes(TypeRegistry& types) {
  RegisterGraphicsTypes(types);
  // Audio.
  types.Add<AudioClip, AudioListener, AudioSource>();
  // Animation and cameras.
  types.Add<AnimationClip, AnimationPlayer, AnimationController, AimRig, VirtualCamera, CameraRig>();
  types.Add<FeedbackSet>();

  // Injection.
  types.Add<InstallerList>();

  // The user interface.
  types.Add<Canvas, CanvasGroup, Rect, Row, Column, Grid, Image, Panel, Text, Font, View, ViewPart>();
  types.Add<Button, Slider, Joystick, ProgressIndicator, Typewriter>();
  types.Add<DebugPanel, LogView>();
  // Physics.
  types.Add<BoxCollider, SphereCollider, CapsuleCollider, RigidBody, CharacterJoint, CharacterMotor>();
  types.Add<PathSearch, PathFollower>();
}

}  // namespace Piecemeal
