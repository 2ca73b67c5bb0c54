/*
 * Moves a machine's parts in three steps, each of which reports its end through the callback it is
 * given. The input step leaves the drawer open and the process step shuts it, so they belong
 * together in that order; the output step moves the lid alone. The drawer depth and body scale
 * read on waking are the rest values that the steps return to.
 */
#include "arcade_idle/world/machines/converter_animation.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/timers.h"
#include "engine/tween/transform_tweens.h"
#include "shell/feedback/sound_manager.h"

namespace Piecemeal::Project::Scripts::Project::Generic {
namespace {

constexpr float kOpenDrawerZ = 0.3f;
constexpr float kDrawerSeconds = 0.5f;
constexpr float kSoundVolume = 0.75f;
constexpr float kPumpScale = 1.2f;
constexpr float kPumpSeconds = 0.15f;
const Vector3 kOpenLidAngles{-135, 0, 0};
constexpr float kLidSeconds = 0.35f;
constexpr float kLidShutsAfter = 2;

}  // namespace

void ConverterAnimation::Describe(Type<ConverterAnimation>& type) {
  using Self = ConverterAnimation;
  type.Inject(&Self::_soundManager)
      .Field("convertSound", &Self::convertSound)
      .Required("root", &Self::root)
      .Required("bottomDrawer", &Self::bottomDrawer)
      .Required("topCover", &Self::topCover);
}

void ConverterAnimation::OnWake() {
  _closedDrawerZ = bottomDrawer->LocalPosition().z;
  _restScale = root->LocalScale();
}

void ConverterAnimation::InputAnimation(const Callback& onComplete) {
  Tweens::LocalMove(bottomDrawer, Axis::Z, kOpenDrawerZ, kDrawerSeconds)
      .SetEase(Ease::OutBounce)
      .OnComplete(this, onComplete);
}

void ConverterAnimation::ProcessAnimation(const Callback& onComplete) {
  _soundManager->Spawn(convertSound, transform().Position(), kSoundVolume, 1);
  Tweens::LocalMove(bottomDrawer, Axis::Z, _closedDrawerZ, kDrawerSeconds);
  // The delay equals the drawer's half second, so the pump starts as the drawer shuts. The last
  // tween aims at the stored scale, and `onComplete` waits for it.
  Tweens::Scale(root, _restScale * kPumpScale, kPumpSeconds)
      .SetDelay(kDrawerSeconds)
      .SetEase(Ease::OutBounce)
      .SetLoops(2, LoopType::ThereAndBack)
      .OnComplete(this, [this, onComplete] {
        Tweens::Scale(root, _restScale, kPumpSeconds).OnComplete(this, onComplete);
      });
}

void ConverterAnimation::OutputAnimation(const Callback& onComplete) {
  Tweens::Rotate(topCover, kOpenLidAngles, kLidSeconds).SetEase(Ease::OutBounce).OnComplete(this, onComplete);
  // The two seconds count from the start of the step, and `onComplete` comes at 0.35, so the
  // caller goes on while the lid is still open.
  Timers::After(this, kLidShutsAfter, [this] { topCover->SetLocalRotation(kNoRotation); });
}

}  // namespace Piecemeal::Project::Scripts::Project::Generic
