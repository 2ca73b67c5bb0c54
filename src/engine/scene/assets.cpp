/*
 * Passes requests for assets and templates on to the run's one content library, beneath the typed
 * functions of the header.
 */
#include "engine/scene/assets.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/fields/type_registry.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/content/content_files.h"
#include "engine/scene/content/content_library.h"

namespace Piecemeal::Assets {

Asset& Detail::Load(std::string_view path, const WantedType& wanted) {
  return PerRun<ContentLibrary>().LoadAsset(wanted.assetType->files, path, wanted);
}

Asset* Detail::FindResource(std::string_view path, const WantedType& wanted) {
  constexpr AssetFiles kResources{"resources", ".json"};
  // Looking for the file first keeps a missing resource silent, so that the error line below is
  // left for a file that exists but cannot be loaded.
  if (!ContentFiles::Find(ContentFiles::PathOf(kResources, path))) return nullptr;
  try {
    return &PerRun<ContentLibrary>().LoadAsset(kResources, path, wanted);
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
    return nullptr;
  }
}

Asset& Detail::Create(const TypeInfo& type, std::string name) {
  return PerRun<ContentLibrary>().Create(type, std::move(name));
}

Ref<Asset> CreateFromMenu(std::string_view path) {
  const TypeInfo* type = PerRun<TypeRegistry>().FindByMenuEntry(path);
  if (!type) throw ArgumentError(fmt::format("No asset is made through the menu entry \"{}\"", path));
  // "Effects/Glow" gives the name "Glow". Without a slash, rfind gives npos, which wraps to 0 when
  // 1 is added, so the whole path is the name.
  return Detail::Create(*type, std::string(path.substr(path.rfind('/') + 1)));
}

Ref<SceneObject> LoadTemplate(std::string_view path) { return PerRun<ContentLibrary>().LoadTemplate(path); }

}  // namespace Piecemeal::Assets
