/*
 * Plays a set of optional effects together: a copy of the particles, a sound, a camera shake and a
 * swelling of the target. Every playing goes through PlayAt, which skips the particles, shake or
 * punch when unset.
 */
#include "engine/feedback/feedback_set.h"

#include "engine/audio/audio_clip.h"
#include "engine/camera/camera_rig.h"
#include "engine/graphics/effects/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui.h"

namespace Piecemeal {

void FeedbackSet::Describe(Type<FeedbackSet>& type) {
  type.Field("particles", &FeedbackSet::particles)
      .Field("sound", &FeedbackSet::sound)
      .Field("shake", &FeedbackSet::shake)
      .Field("punchTarget", &FeedbackSet::punchTarget)
      .Field("punch", &FeedbackSet::punch)
      .Field("duration", &FeedbackSet::duration)
      .Operation("Play", &FeedbackSet::Play);
}

void FeedbackSet::Play() { PlayAt(transform().Position()); }

void FeedbackSet::PlayAt(const Vector3& position) {
  if (particles) {
    const Ref<ParticleSystem> copy = Instantiate(particles, {.position = position});
    // Set on the copy before it starts, so the template keeps its own settings.
    copy->loop = false;
    copy->destroyWhenDone = true;
    copy->Play();
  }
  UiSounds::Play(sound);
  if (shake > 0) CameraRig::Shake(shake, duration);
  if (punchTarget) Punch();
}

void FeedbackSet::Punch() {
  // A punch in the middle of another must not take the swollen size for the rest size.
  if (!_punch.IsRunning()) _restScale = punchTarget->LocalScale();
  // Ends the old tween so that two never set the same scale.
  _punch.Kill();
  // The factor is 1 at both ends and 1 + size halfway: a punch of 0.2 peaks at 1.2.
  const auto swell = [target = punchTarget, rest = _restScale, size = punch](float share) {
    target->SetLocalScale(rest * (1 + size * 4 * share * (1 - share)));
  };
  _punch = Tweens::Value(punchTarget, 0.f, 1.f, duration, swell);
}

}  // namespace Piecemeal
