#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Piecemeal {

/// A scene's sky, fog and sun.
struct Atmosphere {
  Color sky{0.2f, 0.58f, 1};
  Color horizon{0.78f, 0.94f, 1};     ///< Also the colour of the fog.
  Vector2 fog{45, 130};               ///< The distances where it begins and where it hides everything.
  Vector3 sun{0.55f, 1, -0.45f};      ///< Towards the sun.
  Color shadow{0.66f, 0.68f, 0.86f};  ///< What a cast shadow multiplies the ground by.
  float groundHeight = 0;             ///< What lies below it casts no shadow.
};

/// Gives its scene an atmosphere.
class Environment : public Component, public Atmosphere {
 public:
  static void Describe(Type<Environment>& type);

  /// That of the environment enabled last, or the default one.
  static Atmosphere InForce();

 private:
  void Validate() override;
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Piecemeal
