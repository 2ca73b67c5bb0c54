/*
 * Swaps an object for loose debris when a sensor touches it. The sensor checks the tag and level
 * of what it touched and hands its own position and a force to the breakable, which spawns the
 * pieces, pushes and tints them, tells its listeners and then destroys itself.
 */
#include "runner/bonus/breakable.h"

#include "engine/core/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace Piecemeal {

using Runner::Level::Breakable;

void Breakable::Describe(Type<Breakable>& type) {
  type.Field("colorShaderProperty", &Breakable::colorShaderProperty)
      .Required("broken", &Breakable::broken)
      .Field("labelText", &Breakable::labelText)
      .Field("_level", &Breakable::_level)
      .Field("OnBreak", &Breakable::OnBreak);
}

void Breakable::Break(const Vector3& source, float force) {
  constexpr float kScatter = 5;
  // The flag is set in the same step that tests it, so a second contact spawns no more debris.
  if (std::exchange(_isBroken, true)) return;
  const Vector3 position = transform().Position();
  const Ref<SceneObject> debris = Instantiate(broken, {.position = position, .rotation = kNoRotation});
  for (const Ref<RigidBody>& body : debris->GetComponentsInChildren<RigidBody>()) {
    // With the sensor's force of 10 the scatter reaches 50 to either side and 50 up; z stays 0.
    const Vector3 scatter{Random::Range(-kScatter, kScatter), Random::Range(0, kScatter), 0};
    body->AddImpulse(Normalized(source - position) + scatter * force);
  }
  for (const Ref<MeshRenderer>& renderer : debris->GetComponentsInChildren<MeshRenderer>()) {
    if (_color) renderer->SetColor(*_color, colorShaderProperty);
  }
  OnBreak.Fire();
  Destroy(object());
}

void Zuvel::Runner::BreakableSensor::OnTriggerEntered(Collider& other) {
  constexpr int kPlayerLevel = 0;
  constexpr float kForce = 10;
  if (!other.object().HasTag("Trigger")) return;
  const Ref<Breakable> breakable = other.object().GetComponent<Breakable>();
  // A breakable starts at level 10, and 0 >= 10 fails, so its level must be lowered before this
  // sensor can break it.
  if (breakable && breakable->CanBreak(kPlayerLevel)) breakable->Break(transform().Position(), kForce);
}

}  // namespace Piecemeal
