/*
 * Runs the life of a plant as one growth value between 0 and 1, which `SetGrowth` alone writes,
 * swapping the visible stage as it does. A hit enters at `Interact`, which turns force into a
 * share of the plant, takes it off through `ReduceBy`, announces the hit and then shows and pays
 * it out. When the growth is used up, `ResourceComplete` fires the event, and a revivable plant
 * also starts the wait for its regrowth.
 */
#include "arcade_idle/world/plants/resource_growable.h"

#include "arcade_idle/exchange/wallet/player_storage_dynamic.h"
#include "arcade_idle/player/floating/floating_image_text.h"
#include "arcade_idle/player/player_signals.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/timers.h"
#include "engine/tween/transform_tweens.h"
#include "shell/feedback/sound_manager.h"

namespace Piecemeal::ArcadeIdle::Resource {
namespace {

// Catches what rounding leaves over: three hits of a third each may not add up to exactly 1.
constexpr float kUsedUpGrowth = 0.01f;
constexpr float kHitCooldown = 0.5f;
constexpr float kRiseDepth = 2;
constexpr float kRiseSeconds = 0.5f;
constexpr float kTextHeight = 3;
constexpr float kTextScatter = 2;
constexpr float kShakingGrowth = 0.2f;
constexpr float kShakeReach = 0.15f;
constexpr float kShakeSeconds = 0.1f;

}  // namespace

void ResourceBase::Describe(Type<ResourceBase>& type) {
  type.Required("resourceData", &ResourceBase::resourceData).Field("meshHeight", &ResourceBase::meshHeight);
}

void ResourceGrowable::Describe(Type<ResourceGrowable>& type) {
  using Self = ResourceGrowable;
  type.Base<ResourceBase>()
      .Field("variation", &Self::variation)
      .Field("OnResourceComplete", &Self::OnResourceComplete)
      .Inject(&Self::_playerStorageDynamic)
      .Inject(&Self::_signalBus)
      .Inject(&Self::_floatingImageText)
      .Inject(&Self::_soundManager)
      .Operation("GrowBy", &Self::GrowBy)
      .Operation("ReduceBy", &Self::ReduceBy)
      .Operation("Interact", &Self::Interact);
}

void ResourceGrowable::Validate() {
  // The field is declared with the wider type `ResourceData`, while the code below uses the result
  // of `GetPlantResourceData` without a test. An empty field passes this check.
  if (resourceData && !GetPlantResourceData())
    throw ContentError("\"resourceData\" must be a PlantResourceData");
}

void ResourceGrowable::ReduceBy(float factor) {
  SetGrowth(GetGrowth() - factor, false);
  if (GetGrowth() > kUsedUpGrowth) return;
  // Clears the remainder so that `HasRemaining` turns false before the listeners of the completion
  // run.
  SetGrowth(0, false);
  ResourceComplete();
}

void ResourceGrowable::SetGrowth(float growth, bool withAnimation) {
  _currentGrowth = Clamp01(growth);
  for (const Ref<Transform>& oldStage : transform().Children()) {
    // Destruction comes after drawing, too late to keep two stages from showing at once.
    oldStage->object().SetActive(false);
    Destroy(oldStage->object());
  }

  const Ref<SceneObject> visual = GetPlantResourceData()->GetVisual(_currentGrowth, variation);
  // Without a template the new growth still stands, but the plant shows nothing.
  if (!visual) return;
  Transform& stage =
      Instantiate(visual, {transform(), transform().Position(), transform().Rotation()})->transform();
  if (!withAnimation) return;
  const Vector3 rest = stage.LocalPosition();
  // Starts the stage two units down, and the tween brings back only its height.
  stage.SetLocalPosition(rest - kUp * kRiseDepth);
  Tweens::LocalMove(stage, Axis::Y, rest.y, kRiseSeconds).SetEase(Ease::OutSine);
}

void ResourceGrowable::Interact(float force) {
  if (!_canHit || !HasRemaining()) return;
  // Closed before anything else happens, so a listener that hits the plant again during this hit
  // is turned away.
  _canHit = false;
  Timers::After(this, kHitCooldown, [this] { _canHit = true; });

  const Ref<PlantResourceData> kind = GetPlantResourceData();
  const float units = static_cast<float>(kind->unitReductionPerHit) * force;
  // For example, 1 unit per hit at force 2 on a plant of 10 units takes 0.2 of the growth. The
  // casts keep the division from dropping the fraction.
  ReduceBy(units / static_cast<float>(kind->unitsPerResource));
  // Sent after the reduction, so listeners read the growth that is left, and a hit that uses up
  // the plant is announced after its completion.
  _signalBus->Fire(Signals::ResourceSignals::ResourceHitSignal{this, transform().Position(), units});
  InteractVisual(units);
}

void ResourceGrowable::InteractVisual(float unitsGained) {
  const Vector3 position = transform().Position();
  // The text rounds up, so a hit of 0.4 units shows 1. The storage below is given 1 whatever the
  // units are.
  _floatingImageText->Spawn(position + kUp * (kTextHeight + Random::Range(0, kTextScatter)),
                            ToText(CeilToInt(unitsGained)), resourceData->unitPreviewSprite);
  _soundManager->Spawn(GetPlantResourceData()->cutSound, position, 1, Random::Range(0.8f, 1.2f));
  // The growth is already reduced here, so a plant left with a fifth or less stays still.
  if (_currentGrowth > kShakingGrowth) Shake();
  _playerStorageDynamic->GetResourceFromTarget(resourceData, position, 1);
}

void ResourceGrowable::Shake() {
  const Vector3 rest = transform().Position();
  const Vector3 offset{Random::Range(-kShakeReach, kShakeReach), Random::Range(-kShakeReach, 0),
                       Random::Range(-kShakeReach, kShakeReach)};
  // Local, so that a plant that is hit on rising land comes back to its place on it.
  const Vector3 localRest = transform().LocalPosition();
  // Out and back take 0.2 seconds, less than the hit cooldown, so the next hit finds the plant at
  // rest and reads the right place to return to.
  Tweens::Move(transform(), rest + offset, kShakeSeconds).OnComplete(this, [this, localRest] {
    Tweens::LocalMove(transform(), localRest, kShakeSeconds);
  });
}

void ResourceRevivable::Describe(Type<ResourceRevivable>& type) {
  type.Base<ResourceGrowable>()
      .Field("reviveAfter", &ResourceRevivable::reviveAfter)
      .Operation("SetFullGrowth", &ResourceRevivable::SetFullGrowth);
}

void ResourceRevivable::ResourceComplete() {
  // The base fires the event first, so listeners see the plant used up before the wait begins.
  ResourceGrowable::ResourceComplete();
  Timers::After(this, reviveAfter, [this] { SetFullGrowth(); });
}

}  // namespace Piecemeal::ArcadeIdle::Resource
