/*
 * Turns scraps picked up with a full body and an active gun into worn armour, and takes armour off
 * again for hits. The scrap event leads to OnScrapsAdd, which keeps the count and derives the
 * number of pieces; Wear shows or hides the objects to match and, after a short delay, hands over
 * between body and gun. The bonus roll calls ReleaseArmor directly and cancels a pending handover
 * first.
 */
#include "runner/gear/armor_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/timers.h"
#include "engine/tween/transform_tweens.h"
#include "framework/native/haptic_manager.h"
#include "runner/body/body_parts_controller.h"
#include "runner/body/debris.h"
#include "runner/gear/gun_controller.h"
#include "shell/feedback/sound_manager.h"

namespace Piecemeal::Drennix::Player {
namespace {

constexpr float kGraceSeconds = 1;
constexpr float kSwitchOverSeconds = 0.15f;
constexpr float kArmorsPerHit = 1.5f;

}  // namespace

void ArmorController::Describe(Type<ArmorController>& type) {
  constexpr int kMostScrapsPerArmor = 1000;
  // The scraps per armour have a lower bound of 1 because OnScrapsAdd divides by them.
  type.Required("bodyPartsController", &ArmorController::bodyPartsController)
      .Required("gunController", &ArmorController::gunController)
      .Field("armorObjects", &ArmorController::armorObjects)
      .Field("addClip", &ArmorController::addClip)
      .Field("removeClip", &ArmorController::removeClip)
      .Field("scrapsToUnlockEachArmor", &ArmorController::scrapsToUnlockEachArmor, 1, kMostScrapsPerArmor)
      .Field("OnArmorLose", &ArmorController::OnArmorLose)
      .Inject(&ArmorController::_hapticManager)
      .Inject(&ArmorController::_soundManager);
}

void ArmorController::OnEnabled() {
  bodyPartsController->OnScrapsAdd.Add(WhileEnabled(), [this](int scraps) { OnScrapsAdd(scraps); });
  gunController->onGunActive.Add(WhileEnabled(), [this] { OnGunActive(); });
}

void ArmorController::Start() {
  for (const Ref<SceneObject>& armor : armorObjects) {
    // Stored in the order of armorObjects, since AddArmor uses one index for both.
    _restScales.push_back(armor->transform().LocalScale());
    armor->SetActive(false);
  }
}

void ArmorController::OnScrapsAdd(int scrapsAdded) {
  if (bodyPartsController->BodyProgress() < 1 || !gunController->IsActive()) return;
  const bool isHit = scrapsAdded < 0;
  if (isHit && !TakeHit()) return;

  // A counted hit costs a fixed amount, whatever its size. At 2 scraps a piece that is floor(2 x
  // 1.5) = 3, so 7 scraps drop to 4 and 3 pieces to 2.
  const int change =
      isHit ? -FloorToInt(static_cast<float>(scrapsToUnlockEachArmor) * kArmorsPerHit) : scrapsAdded;
  const int capacity = scrapsToUnlockEachArmor * static_cast<int>(armorObjects.size());
  // Clamping before the division keeps the piece count between 0 and the number of objects; scraps
  // above capacity are lost.
  _collectedScrapsAfterGun = Clamp(_collectedScrapsAfterGun + change, 0, capacity);
  const int armors = _collectedScrapsAfterGun / scrapsToUnlockEachArmor;
  if (armors != _unlockedArmors) Wear(armors);
}

bool ArmorController::TakeHit() {
  OnArmorLose.Fire();
  if (!std::exchange(_canLoseArmor, false)) return false;
  Timers::After(this, kGraceSeconds, [this] { _canLoseArmor = true; });
  return true;
}

void ArmorController::Wear(int armors) {
  for (int i = 0; i < std::ssize(armorObjects); ++i) {
    SceneObject& armor = *armorObjects[static_cast<size_t>(i)];
    const bool worn = i < armors;
    // Effects play only on a change, so pieces already worn do not swell again. ReleaseArmor
    // copies the object before SetActive hides it.
    if (worn && !armor.IsActive()) AddArmor(i);
    if (!worn && armor.IsActive()) ReleaseArmor(i);
    armor.SetActive(worn);
  }
  _unlockedArmors = armors;
  _armorRemaining = armors > 0;

  // Each change restarts the delay, so several in quick succession end in one handover with the
  // latest state.
  _checkTimerDisposable.Dispose();
  // Wear(0) starts this delay anew, and the next run, with no armour left, turns the body on and
  // the gun off.
  _checkTimerDisposable = Timers::After(this, kSwitchOverSeconds, [this] {
    // A hit before now broke the body, and armour on a broken body could never be lost again.
    if (_armorRemaining && bodyPartsController->BodyProgress() < 1) return Wear(0);
    bodyPartsController->SetActive(!_armorRemaining);
    gunController->SetActive(_armorRemaining);
  });
}

void ArmorController::AddArmor(int i) {
  Transform& armor = armorObjects.at(static_cast<size_t>(i))->transform();
  // A swell cut short could leave the piece at an in-between size, so it is stopped and the rest
  // scale restored first.
  Tweens::Kill(armor);
  armor.SetLocalScale(_restScales.at(static_cast<size_t>(i)));
  Tweens::Swell(armor, 1.4f, 0.15f).SetEase(Ease::InBounce);
  Announce(addClip);
}

void ArmorController::ReleaseArmor(int i) {
  const Ref<SceneObject> copy = Instantiate(armorObjects.at(static_cast<size_t>(i)));
  Runner::FlingLoose(*copy->GetComponent<RigidBody>(), 5, 8);
  Announce(removeClip);
}

void ArmorController::Announce(Ref<AudioClip> clip) {
  _hapticManager->HapticImpact(Tessavine::Native::HapticImpactType::Medium);
  _soundManager->SpawnRandomPitch(clip, transform().Position());
}

}  // namespace Piecemeal::Drennix::Player
