#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Piecemeal {
class AudioClip;
}

namespace Piecemeal::Runner::BodyPart::Player {
class BodyPartsController;
}

namespace Piecemeal::Tessavine::Native {
class HapticManager;
}

namespace Piecemeal::Zuvel::Sounds {
class SoundManager;
}

namespace Piecemeal::Drennix::Player {

class GunController;

/// Banks the scraps picked up while the gun is on as pieces of armour. While any is worn the body loses
/// nothing: a hit costs banked scraps instead, at most once a second.
class ArmorController : public Component {
 public:
  static void Describe(Type<ArmorController>& type);

  Ref<Runner::BodyPart::Player::BodyPartsController> bodyPartsController;
  Ref<GunController> gunController;
  std::vector<Ref<SceneObject>> armorObjects;  ///< Each with a rigid body, in the order they are earned.
  Ref<AudioClip> addClip;
  Ref<AudioClip> removeClip;
  int scrapsToUnlockEachArmor = 2;
  Event<> OnArmorLose;  ///< Raised for every hit, also within the grace time.

  const std::vector<Ref<SceneObject>>& ArmorObjects() const { return armorObjects; }

  /// `scrapsAdded` is negative for a hit.
  void OnScrapsAdd(int scrapsAdded);
  void OnGunActive() { _collectedScrapsAfterGun = 0; }
  /// The effects of gaining and of losing one piece; the caller shows or hides its object.
  void AddArmor(int i);
  void ReleaseArmor(int i);
  /// Drops a pending handing over of body and gun, for the bonus roll that takes both over.
  void CancelSwitchOver() { _checkTimerDisposable.Dispose(); }

 private:
  void OnEnabled() override;
  void Start() override;
  /// Whether this hit counts, which starts the grace time.
  bool TakeHit();
  void Wear(int armors);
  void Announce(Ref<AudioClip> clip);

  std::shared_ptr<Tessavine::Native::HapticManager> _hapticManager;
  Ref<Zuvel::Sounds::SoundManager> _soundManager;
  int _collectedScrapsAfterGun = 0;
  int _unlockedArmors = 0;
  bool _armorRemaining = false;
  Subscription _checkTimerDisposable;
  bool _canLoseArmor = true;
  std::vector<Vector3> _restScales;  ///< Of the armour objects.
};

}  // namespace Piecemeal::Drennix::Player
