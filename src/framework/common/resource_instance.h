#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/assets.h"

// For settings assets of which a run has one, found by its path in "resources".
namespace Piecemeal::Tessavine::Lite::Utils {

/// The asset at `path`; when there is none, logs `missingMessage` and makes one with the defaults.
template <class T>
Ref<T> LoadOrCreateResource(std::string_view path, std::string_view missingMessage) {
  if (const Ref<T> found = Assets::FindResource<T>(path)) return found;
  Log::Info("{}", missingMessage);
  return Assets::Create<T>();
}

/// What `T::GetOrCreateInstance` gave, for as long as it lives.
template <class T>
Ref<T> CachedInstance() {
  Ref<T>& instance = PerRun<Ref<T>>();
  if (!instance) instance = T::GetOrCreateInstance();
  return instance;
}

}  // namespace Piecemeal::Tessavine::Lite::Utils
