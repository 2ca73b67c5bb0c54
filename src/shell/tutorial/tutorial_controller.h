#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Piecemeal {
class Typewriter;
class View;
}  // namespace Piecemeal

namespace Piecemeal::Zuvel::Tutorial {

/// One step of a tutorial. It hides itself as part of completing.
class TutorialStepBase : public Component {
 public:
  static void Describe(Type<TutorialStepBase>& type);

  Event<> onComplete;          ///< Heard only once `Show` has returned.
  Event<> onPreconditionsMet;  ///< Makes a waiting controller ask `IsPreconditionsMet` again.

  virtual void Init() = 0;
  virtual void Show() = 0;
  virtual bool IsPreconditionsMet() = 0;
  virtual void Hide() = 0;
};

/// Plays its steps in order, each once its preconditions hold, and hides its panel after the last.
class TutorialController final : public Component {
 public:
  static void Describe(Type<TutorialController>& type);

  Ref<View> tutorialView;
  Ref<Typewriter> typewriter;
  bool skippableText = false;  ///< A tap may finish the typing.
  std::vector<Ref<TutorialStepBase>> tutorialSteps;
  Event<int> onStepComplete;  ///< With the step's index.

  void ShowNextStep();
  void StepComplete();
  /// Brings the panel in afresh and types `comment` in about a second, whatever its length.
  void UpdateText(const std::string& comment);
  /// Offers a tap. True when a text was being typed, in which case the caller should ignore the tap.
  bool RecordTap();

 private:
  void Validate() override;
  void OnWake() override;
  void Start() override { ShowNextStep(); }
  bool IsOver() const { return _stepIndex >= std::ssize(tutorialSteps); }

  int _stepIndex = 0;
  bool _typing = false;
};

}  // namespace Piecemeal::Zuvel::Tutorial
