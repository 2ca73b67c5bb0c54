#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace Piecemeal {

class Text;

namespace Runner::Level {

/// Bursts into a copy of its broken version, once.
class Breakable : public Component {
 public:
  static void Describe(Type<Breakable>& type);

  std::string colorShaderProperty = "_BaseColor";
  Ref<SceneObject> broken;  ///< A template of pieces with rigid bodies and renderers.
  Ref<Text> labelText;      ///< Not used.
  Event<> OnBreak;

  void SetLevel(int level) { _level = level; }
  /// The colour of the debris; without one it keeps its template's.
  void SetColor(const Color& color) { _color = color; }
  bool CanBreak(int playerLevel) const { return playerLevel >= _level; }
  /// The pieces fly towards `source`, and up and sideways by as much as five times `force`.
  void Break(const Vector3& source, float force);

 private:
  int _level = 10;
  std::optional<Color> _color;
  bool _isBroken = false;
};

}  // namespace Runner::Level

namespace Zuvel::Runner {

/// Breaks the breakables of level 0 or less, tagged "Trigger", that the player runs into.
class BreakableSensor : public Component, public ContactListener {
 private:
  void OnTriggerEntered(Collider& other) override;
};

}  // namespace Zuvel::Runner

}  // namespace Piecemeal
