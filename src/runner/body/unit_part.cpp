/*
 * Shows, hides, colours and throws off a single piece. `Remove` goes through the controller and
 * then the region, so that units, leg state and events follow. `MakeCopyAndRelease` leaves the
 * original in place and turns only the copy into debris.
 */
#include "runner/body/unit_part.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/timers.h"
#include "engine/tween/transform_tweens.h"
#include "runner/body/body_parts_controller.h"
#include "runner/body/debris.h"

namespace Piecemeal::Runner::BodyPart::Player {
namespace {

constexpr float kDebrisSeconds = 2;
constexpr float kFlashSeconds = 0.1f;

}  // namespace

void UnitPart::Describe(Type<UnitPart>& type) {
  constexpr int kMostUnits = 1000;
  type.Field("_renderer", &UnitPart::_renderer)
      .Field("_collider", &UnitPart::_collider)
      .Field("_rigidbody", &UnitPart::_rigidbody)
      .Field("colorShaderProperty", &UnitPart::colorShaderProperty)
      .Field("madeOfUnits", &UnitPart::madeOfUnits, 0, kMostUnits);
}

// Fills only what is still empty, so repeated calls keep the references that content gave.
void UnitPart::Init() {
  if (!_collider) _collider = object().GetComponent<Collider>();
  if (!_rigidbody) _rigidbody = object().GetComponent<RigidBody>();
  if (!_renderer) _renderer = object().GetComponentInChildren<MeshRenderer>(Inactive::Include);
}

float UnitPart::YPos() const { return transform().Position().y; }

// Calls `Init` itself because the controller may show the piece before the piece has woken. Only
// the renderer and collider are switched; the object stays active.
void UnitPart::SetActive(bool isActive) {
  Init();
  _renderer->SetEnabled(isActive);
  _collider->SetEnabled(isActive);
  _isActive = isActive;
}

Color UnitPart::GetColor() const {
  return _renderer->GetPropertyBlock().GetColor(colorShaderProperty, _renderer->GetColor());
}

void UnitPart::SetColor(const Color& color) { _renderer->SetColor(color, colorShaderProperty); }

void UnitPart::SetColor(const Color& color, float delay) {
  _colorDisposable.Dispose();
  _colorDisposable = Timers::After(this, delay, [this, color] { SetColor(color); });
}

void UnitPart::Pop() {
  // Neither starts again while it runs: it would take the swollen size and the white for the piece's own.
  if (!_swell.IsRunning()) _swell = Tweens::Swell(transform(), 1.3f, 0.2f);
  if (_colorDisposable.IsAlive()) return;
  // The present colour is read and its return scheduled before the white goes on; in the other
  // order white would be restored.
  SetColor(GetColor(), kFlashSeconds);
  SetColor(kWhite);
}

void UnitPart::Remove() {
  if (!_isActive) return;
  _controller->RemoveScrap(this);
  // Follows `RemoveScrap` so that the count sees the piece hidden. With an inactive body nothing
  // was hidden and the count stays the same.
  _parentBodyPart->RecalculateScraps();
}

void UnitPart::MakeCopyAndRelease() {
  // A hidden piece throws nothing, so a caller that wants debris has to call this before `Remove`.
  if (!_isActive || !_controller->IsActive()) return;
  const Ref<UnitPart> copy = Instantiate(Ref(this));
  copy->Release();
  // Comes after `Release`, which ends by painting the copy red.
  copy->SetColor(GetColor());
}

void UnitPart::Release() {
  object().SetTag("Untagged");
  // Also runs `Init`, which finds the rigid body that the next line dereferences.
  SetActive(true);
  FlingLoose(*_rigidbody, 2, 3);
  Tweens::Swell(transform(), 1.2f, 0.1f);
  DestroyAfter(object(), kDebrisSeconds);
  SetColor(kRed);
}

}  // namespace Piecemeal::Runner::BodyPart::Player
