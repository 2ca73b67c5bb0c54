/*
 * Has the run's scene manager preload the scenes named in its described field, in order, when it
 * starts.
 */
#include "engine/runtime/preloader.h"

#include "engine/core/per_run.h"
#include "engine/scene/scene_manager.h"

namespace Piecemeal {

void Preloader::Describe(Type<Preloader>& type) { type.Field("scenes", &Preloader::scenes); }

void Preloader::Start() {
  for (const std::string& name : scenes) PerRun<SceneManager>().Preload(name);
}

}  // namespace Piecemeal
