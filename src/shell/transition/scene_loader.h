#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace Piecemeal::Zuvel::LoadingTransition {

class LoadTransitionUIBase;

/// Loads a numbered level behind a transition screen. The screen outlives the loader's scene, hides itself
/// when the level has opened, and serves every later loader that names the same template.
class SceneLoader final : public Component {
 public:
  static void Describe(Type<SceneLoader>& type);

  std::string testScene;  ///< A build index; anything else stands for 0.
  Ref<LoadTransitionUIBase> loadTransitionUIBasePrefab;
  bool manualActivation = false;  ///< Holds the new scene back for `activateAfter`.
  float activateAfter = 2;        ///< Seconds of game time.
  int maxLevels = 3;

  /// `scene` is a level's number, or empty for the test scene. One above `maxLevels` gives a random level.
  void LoadScene(const std::string& scene = "");
  int MaxLevels() const { return maxLevels; }

 private:
  std::optional<int> BuildIndexOf(const std::string& scene) const;
};

}  // namespace Piecemeal::Zuvel::LoadingTransition
