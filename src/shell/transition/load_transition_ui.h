#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Piecemeal {
class Image;
class Text;
class View;
}  // namespace Piecemeal

namespace Piecemeal::Zuvel::LoadingTransition {

/// The screen with a progress bar that covers a scene change.
class LoadTransitionUIBase : public Component {
 public:
  static void Describe(Type<LoadTransitionUIBase>& type);

  Ref<View> view;
  Ref<Image> progressSlider;

  /// These two always play their animation from its start.
  virtual void Show();
  virtual void Hide();
  virtual void UpdateLoadProgress(float progress);
};

/// A transition screen that shows one random comment after another, each with growing dots.
class LoadWithComments final : public LoadTransitionUIBase {
 public:
  static void Describe(Type<LoadWithComments>& type);

  Ref<Text> commentsText;
  std::vector<std::string> comments;  ///< With none, the line stays empty.
  float changeAfter = 1;              ///< Seconds for one comment.
  float changeDelay = 0.5f;           ///< Seconds of empty line between two.

  void Show() override;
  /// The present comment and its pause still run to their end.
  void Hide() override;

 private:
  Routine CycleComments();

  bool _show = false;
  Subscription _cycle;
};

}  // namespace Piecemeal::Zuvel::LoadingTransition
