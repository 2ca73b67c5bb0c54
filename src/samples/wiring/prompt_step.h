#pragma once

#include <string>

#include "shell/tutorial/tutorial_controller.h"

namespace Piecemeal {

/// A tutorial step that says something, points at a button and waits for it to be pressed.
class PromptStep final : public Zuvel::Tutorial::TutorialStepBase {
 public:
  static void Describe(Type<PromptStep>& type);

  Ref<Zuvel::Tutorial::TutorialController> controller;
  std::string text;
  Ref<SceneObject> pointer;
  bool locked = false;  ///< It is not shown before it has been unlocked.

  void Init() override { Hide(); }
  void Show() override;
  bool IsPreconditionsMet() override { return !locked; }
  void Hide() override;

  void UnlockAfter(float seconds);
  /// Completes the step if it is being shown, unless the tap goes to finishing its text.
  void Press();
};

}  // namespace Piecemeal
