/*
 * Turns a gun on and off with the body's progress and fires it on a steady beat while it is on.
 * Body changes lead to SetActive, which blends the aim rig, shows or hides the gun and starts the
 * KeepShooting routine. That routine calls Shoot for each shot and ends by itself when it wakes to
 * find _isActive false.
 */
#include "runner/gear/gun_controller.h"

#include "engine/animation/aim_rig.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "framework/native/haptic_manager.h"
#include "runner/body/body_parts_controller.h"
#include "runner/gear/bullet.h"
#include "runner/movement/simple_player_mover.h"
#include "shell/feedback/sound_manager.h"

namespace Piecemeal::Drennix::Player {
namespace {

constexpr float kAimSeconds = 0.15f;
constexpr float kShotPitch = 0.3f;

}  // namespace

void GunController::Describe(Type<GunController>& type) {
  type.Field("allowGun", &GunController::allowGun)
      .Required("bodyParts", &GunController::bodyParts)
      .Required("gunParent", &GunController::gunParent)
      .Required("aimRig", &GunController::aimRig)
      .Required("muzzlePoint", &GunController::muzzlePoint)
      .Required("bulletPrefab", &GunController::bulletPrefab)
      .Field("bulletDistance", &GunController::bulletDistance)
      .Field("bulletSpeed", &GunController::bulletSpeed)
      .Field("shootPerSecond", &GunController::shootPerSecond)
      .Field("addClip", &GunController::addClip)
      .Field("shootClip", &GunController::shootClip)
      .Inject(&GunController::_hapticManager)
      .Inject(&GunController::_soundManager)
      .Inject(&GunController::_playerMover);
}

void GunController::OnEnabled() {
  bodyParts->OnBodyChange.Add(WhileEnabled(), [this](float progress) { OnBodyChange(progress); });
}

void GunController::Start() {
  // SetActive ignores a call that changes nothing, so the flag is first set to true to make the
  // switch-off below run in full. That also raises onGunActive once at the start.
  _isActive = true;
  SetActive(false);
  // SetActive returns before it reaches gunParent when the gun is not allowed, so it has to be
  // hidden here.
  if (!allowGun) gunParent->SetActive(false);
}

void GunController::SetActive(bool isActive) {
  if (isActive == _isActive) return;
  // The flag still holds the old state here, so the event fires on the way from on to off, and
  // does so even when allowGun is false.
  if (_isActive) onGunActive.Fire();
  _isActive = isActive;
  if (!allowGun) return;

  // The blend starts from the weight reached so far, so a switch in the middle of a blend does not
  // make the pose jump.
  Tweens::Value(this, _aimRigWeight, isActive ? 1.f : 0.f, kAimSeconds,
                [this](float weight) { aimRig->SetWeight(_aimRigWeight = weight); });
  gunParent->SetActive(isActive);
  if (!isActive) return;
  // A loop that is still waiting out its delay finds the gun on again and keeps its rhythm.
  if (!_shootingTask.IsAlive()) _shootingTask = StartRoutine(KeepShooting());
  _hapticManager->HapticImpact(Tessavine::Native::HapticImpactType::Medium);
  _soundManager->SpawnRandomPitch(addClip, transform().Position());
}

// Each gap takes the whole frames that it takes at 60 frames a second, so the gun fires as often at any rate.
Routine GunController::KeepShooting() {
  for (Cadence shots(Clock::Real); _isActive;) {
    Shoot();
    // At 2 shots per second the gap is 30 frames, or 0.5 s; at 7 it is 8.57 frames, rounded up to
    // 9, or 0.15 s. shootPerSecond has to be above zero for the gap to be finite.
    const double gap = Time::InTunedFrames(1 / shootPerSecond);
    // After a long stall the missed shots are dropped, not fired together.
    if (shots.Next(gap)) shots = Cadence(Clock::Real, gap);
    co_await shots.Wait();
  }
}

void GunController::Shoot() {
  // A stopped player skips the shot but not the beat: KeepShooting goes on waiting, and the next
  // shot comes at its usual time.
  if (_playerMover->HasPlayerStopped()) return;
  Instantiate(bulletPrefab, {.position = muzzlePoint->Position(), .rotation = kNoRotation})
      ->Init(bulletDistance, bulletSpeed);
  _soundManager->Spawn(shootClip, transform().Position(), Random::Range(0.8f, 1.1f), kShotPitch);
}

}  // namespace Piecemeal::Drennix::Player
