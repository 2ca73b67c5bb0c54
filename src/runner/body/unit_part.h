#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Piecemeal {
class Collider;
class MeshRenderer;
class RigidBody;
}  // namespace Piecemeal

namespace Piecemeal::Runner::BodyPart::Player {

class BodyPartsController;
class UnitBodyPart;

/// One piece of the body. It is shown and hidden, never made or destroyed; its object is tagged "Player".
class UnitPart : public Component {
 public:
  static void Describe(Type<UnitPart>& type);

  std::string colorShaderProperty = "_Color";
  int madeOfUnits = 1;

  /// Finds the renderer, collider and rigid body where content gave none.
  void Init();
  void SetController(Ref<BodyPartsController> controller) { _controller = controller; }
  void SetParentBody(Ref<UnitBodyPart> parent) { _parentBodyPart = parent; }
  Ref<UnitBodyPart> ParentBodyPart() const { return _parentBodyPart; }
  int MadeOfUnits() const { return madeOfUnits; }
  /// Its height in the world.
  float YPos() const;

  /// Whether it is shown and can be hit.
  bool IsActive() const { return _isActive; }
  void SetActive(bool isActive);

  Color GetColor() const;
  void SetColor(const Color& color);
  /// Replaces any change that is still pending.
  void SetColor(const Color& color, float delay);
  /// Swells and flashes white for a moment.
  void Pop();

  /// Takes it off the body.
  void Remove();
  /// Throws off a copy as debris, unless the body is inactive or the piece hidden.
  void MakeCopyAndRelease();
  /// Turns this piece into debris, which is gone after two seconds.
  void Release();

 private:
  void OnWake() override { Init(); }

  Ref<MeshRenderer> _renderer;
  Ref<Collider> _collider;
  Ref<RigidBody> _rigidbody;
  Ref<BodyPartsController> _controller;
  Ref<UnitBodyPart> _parentBodyPart;
  bool _isActive = false;
  Subscription _colorDisposable;
  Tween _swell;
};

}  // namespace Piecemeal::Runner::BodyPart::Player
