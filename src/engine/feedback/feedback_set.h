#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Piecemeal {

class AudioClip;
class ParticleSystem;

/// Effects that are played as one. Each of them may be left out.
class FeedbackSet : public Component {
 public:
  static void Describe(Type<FeedbackSet>& type);

  Ref<ParticleSystem> particles;  ///< A template: every playing makes a copy that plays out once.
  Ref<AudioClip> sound;           ///< Muted along with the interface's sounds.
  float shake = 0;                ///< World units by which the camera shakes.
  Ref<Transform> punchTarget;
  float punch = 0.2f;     ///< The share by which `punchTarget` swells before it settles.
  float duration = 0.3f;  ///< Seconds of the shake and of the punch.

  /// Plays where its object stands.
  void Play();
  void PlayAt(const Vector3& position);

 private:
  void Punch();

  Tween _punch;
  Vector3 _restScale = kOne;
};

}  // namespace Piecemeal
