/*
 * Keeps the boot object alive until the active scene first changes, then drops the component that
 * did so.
 */
#include "shell/loading/tessavine_main_scene.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace Piecemeal::Zuvel {

void TessavineMainScene::Describe(Type<TessavineMainScene>& type) {
  type.Field("showLogs", &TessavineMainScene::showLogs);
}

void TessavineMainScene::Log(std::string info) {
  if (showLogs) Log::Write(LogLevel::Info, std::move(info), object());
}

void TessavineMainScene::Start() {
  // Has to happen before the scene changes, or the object would go with its scene.
  object().KeepAcrossScenes();
  Scenes::OnActiveChanged().Add(this, [this] {
    // The listener goes first, so that no later scene change calls into a destroyed component.
    Scenes::OnActiveChanged().Remove(this);
    Destroy(this);
  });
}

void TessavineExtraInit::OnWake() { Log::Info("{}Remove this component", Name()); }

}  // namespace Piecemeal::Zuvel
