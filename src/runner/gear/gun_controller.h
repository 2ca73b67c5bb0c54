#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Piecemeal {
class AimRig;
class AudioClip;
}  // namespace Piecemeal

namespace Piecemeal::Marvesk::Runner {
class SimplePlayerMover;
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

class Bullet;

/// The reward of a complete body: a gun that fires straight ahead by itself. It starts off, and comes on
/// when the body next reports that it is complete.
class GunController : public Component {
 public:
  static void Describe(Type<GunController>& type);

  bool allowGun = true;  ///< Without it the gun keeps its state but never shows, aims or fires.
  Ref<Runner::BodyPart::Player::BodyPartsController> bodyParts;
  Ref<SceneObject> gunParent;
  Ref<AimRig> aimRig;
  Ref<Transform> muzzlePoint;
  Ref<Bullet> bulletPrefab;
  float bulletDistance = 20;
  float bulletSpeed = 10;
  float shootPerSecond = 2;  ///< In real time, each gap rounded up to whole sixtieths of a second.
  Event<> onGunActive;       ///< Raised when the gun goes off.
  Ref<AudioClip> addClip;
  Ref<AudioClip> shootClip;

  bool IsActive() const { return _isActive; }
  void SetActive(bool isActive);
  void OnBodyChange(float bodyProgress) { SetActive(bodyProgress >= 1); }
  void Shoot();

 private:
  void OnEnabled() override;
  void Start() override;
  Routine KeepShooting();

  float _aimRigWeight = 0;
  bool _isActive = false;
  Subscription _shootingTask;
  std::shared_ptr<Tessavine::Native::HapticManager> _hapticManager;
  Ref<Zuvel::Sounds::SoundManager> _soundManager;
  Ref<Marvesk::Runner::SimplePlayerMover> _playerMover;
};

}  // namespace Piecemeal::Drennix::Player
