#pragma once

#include <string>
#include <vector>

#include "runner/bonus/breakable.h"

namespace Piecemeal {
class MeshRenderer;
}

namespace Piecemeal::Runner::Level {

/// One rung of the bonus ladder: a breakable with a level, a colour and a score.
class BonusBlock : public Component {
 public:
  static void Describe(Type<BonusBlock>& type);

  std::string colorShaderProperty = "_BaseColor";
  Ref<Transform> pivot;
  Ref<Breakable> breakable;
  Ref<Text> labelText;  ///< Shows the level.
  Ref<Text> valueText;
  std::string valuePrefix = "X";
  Event<Ref<BonusBlock>> OnCross;  ///< Raised when it breaks.
  std::vector<Ref<MeshRenderer>> renderers;

  int Level() const { return _level; }
  void SetLevel(int level);
  float Value() const { return _value; }
  void SetValue(float value);
  void SetColor(const Color& color);
  bool CanCross(int playerLevel) const { return playerLevel >= _level; }
  Vector3 GetPivotPoint() const;

 private:
  void OnEnabled() override;

  int _level = 0;
  float _value = 0;
};

/// What stands behind the last rung.
class FinalBlock : public Component {
 public:
  static void Describe(Type<FinalBlock>& type);

  Ref<Transform> pivot;

  Vector3 Pivot() const;
};

}  // namespace Piecemeal::Runner::Level
