#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Piecemeal {

class Image;
class Sprite;
class SpriteRenderer;
class Text;

// A gate is only a label: what it does to the body is up to a pick-up or an obstacle placed with it.
namespace Runner::Trigger {

enum class OperationType { Add, Subtract, Multiply, Divide };

/// Holds a gate's operation and amount.
class GateSelection : public Component {
 public:
  static void Describe(Type<GateSelection>& type);

  OperationType operationType = OperationType::Add;
  float modification = 10;

  OperationType GetOperationType() const { return operationType; }
};

}  // namespace Runner::Trigger

namespace Runner::Player {

/// Labels a gate with its operation, such as "+5", on the colour of a gain or a loss.
class ModifierViewer : public Component {
 public:
  static void Describe(Type<ModifierViewer>& type);

  Color positiveColor = kGreen;
  Color negativeColor = kRed;
  Ref<Image> gradientImg;
  Ref<Text> contentText;
  Ref<Image> modifyImage;  ///< Not used.
  bool isPositiveOperation = false;
  Trigger::OperationType operationType = Trigger::OperationType::Add;
  int modification = 0;

 private:
  void Start() override;
};

}  // namespace Runner::Player

namespace Zuvel::Runner {

/// The title and the picture of a kind of gate.
class GateData : public Asset {
 public:
  static void Describe(Type<GateData>& type);

  std::string text;
  Ref<Sprite> sprite;
};

/// Shows a `GateData`.
class GateDataLoader : public Component {
 public:
  static void Describe(Type<GateDataLoader>& type);

  Ref<GateData> gateData;
  Ref<Text> titleText;
  Ref<SpriteRenderer> gateImg;

 private:
  void Start() override;
};

}  // namespace Zuvel::Runner

}  // namespace Piecemeal
