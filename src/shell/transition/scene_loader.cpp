#include "shell/transition/scene_loader.h"

#include "engine/core/fields/type.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "shell/transition/load_transition_ui.h"

namespace Piecemeal::Zuvel::LoadingTransition {
namespace {

/// The run's copy of one screen template.
struct KeptScreen {
  Ref<LoadTransitionUIBase> original;
  Ref<LoadTransitionUIBase> screen = {};
  Subscription progress = {};
};

KeptScreen& ScreenFrom(Ref<LoadTransitionUIBase> original) {
  auto& screens = PerRun<std::vector<KeptScreen>>();
  const auto found = std::ranges::find(screens, original, &KeptScreen::original);
  KeptScreen& kept = found != screens.end() ? *found : screens.emplace_back(KeptScreen{original});
  if (!kept.screen) kept.screen = Instantiate(original);
  kept.screen->object().KeepAcrossScenes();
  return kept;
}

float ShareRead(const SceneLoad& load) { return load.Progress() / SceneLoad::kReadProgress; }

Routine ShowProgress(Ref<LoadTransitionUIBase> screen, std::shared_ptr<SceneLoad> load) {
  while (!load->IsDone()) {
    screen->UpdateLoadProgress(Clamp01(ShareRead(*load)));
    co_await NextFrame();
  }
  screen->Hide();
}

Routine ShowHeldProgress(Ref<LoadTransitionUIBase> screen, std::shared_ptr<SceneLoad> load, float holdTime) {
  load->SetAllowActivation(false);
  for (float held = 0; !load->IsDone();) {
    if (held < holdTime) {
      held += Time::Delta();
    } else {
      load->SetAllowActivation(true);
    }
    screen->UpdateLoadProgress(((holdTime > 0 ? held / holdTime : 1) + ShareRead(*load)) / 2);
    co_await NextFrame();
  }
  screen->Hide();
}

}  // namespace

void SceneLoader::Describe(Type<SceneLoader>& type) {
  type.Field("testScene", &SceneLoader::testScene)
      .Required("loadTransitionUIBasePrefab", &SceneLoader::loadTransitionUIBasePrefab)
      .Field("manualActivation", &SceneLoader::manualActivation)
      .Field("activateAfter", &SceneLoader::activateAfter)
      .Field("maxLevels", &SceneLoader::maxLevels)
      .Operation("LoadScene", &SceneLoader::LoadScene);
}

void SceneLoader::LoadScene(const std::string& scene) {
  const std::optional<int> buildIndex = BuildIndexOf(scene);
  if (!buildIndex) return Log::Error("{} cannot load \"{}\": it is not a level's number", Label(), scene);
  const std::shared_ptr<SceneLoad> load = Scenes::Load(*buildIndex);
  if (!load) return;

  KeptScreen& kept = ScreenFrom(loadTransitionUIBasePrefab);
  kept.screen->Show();
  kept.screen->UpdateLoadProgress(0);
  // An overtaken load must not hide the screen of this one.
  kept.progress.Dispose();
  kept.progress =
      kept.screen->StartRoutine(manualActivation ? ShowHeldProgress(kept.screen, load, activateAfter)
                                                 : ShowProgress(kept.screen, load));
}

std::optional<int> SceneLoader::BuildIndexOf(const std::string& scene) const {
  if (scene.empty()) return ParseInt(testScene).value_or(0);
  const std::optional<int> level = ParseInt(scene);
  return level > maxLevels ? Random::Between(1, maxLevels) : level;
}

}  // namespace Piecemeal::Zuvel::LoadingTransition
