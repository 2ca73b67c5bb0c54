#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace Piecemeal::Pombrey::Global {

/// While active, pushes the bodies on the layer "Obstacles" inside its trigger against the way it faces.
class ForceEffector : public Component, public ContactListener {
 public:
  static void Describe(Type<ForceEffector>& type);

  float forcePerFrame = 2;

  void SetActive(bool active) { _active = active; }

 private:
  void OnTriggerStayed(Collider& other) override;

  bool _active = false;
};

}  // namespace Piecemeal::Pombrey::Global
