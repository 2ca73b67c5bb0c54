#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene.h"

namespace Piecemeal {

/// Reads scenes, and owns the run's assets and templates. Bad content raises one `ContentError`, and
/// nothing that the failed load had read stays behind.
class ContentLibrary {
 public:
  ContentLibrary();
  ~ContentLibrary();

  bool HasScene(std::string_view name) const;
  /// Fills an empty scene from the file of its name.
  void ReadScene(Scene& scene);
  /// Builds a template as a root of a scene that is not open yet.
  void PlaceTemplate(std::string_view path, Scene& scene);

  /// `path` may end in "#Name" to pick one of several assets that share a file.
  Asset& LoadAsset(const AssetFiles& files, std::string_view path, const WantedType& wanted);
  SceneObject& LoadTemplate(std::string_view path);
  /// Assets and templates written in place. Those that read the same are one.
  Asset& InlineAsset(const ContentValue& value, const WantedType& wanted);
  SceneObject& InlineTemplate(const ContentValue& value);

  Asset& Create(const TypeInfo& type, std::string name);
  void Destroy(Asset& asset);
  /// Destroys every template and asset.
  void Clear();

  bool HoldsTemplates(const Scene& scene) const { return &scene == &_templates; }

 private:
  /// Runs one load; when the outermost fails, all that was loaded under it is forgotten.
  void Transact(const std::function<void()>& load);
  /// The object known under `key`, which `load` makes and remembers when there is none.
  Object& Cached(const std::string& key, const std::function<void()>& load);
  void ReadAsset(const std::string& key, std::string name, const ContentValue& value,
                 const WantedType& wanted);
  void BuildTemplate(const std::string& key, const Json& placement, const std::string& file);

  Scene _templates;
  std::vector<std::unique_ptr<Asset>> _assets;
  std::unordered_map<std::string, Ref<Object>> _known;
  std::vector<Ref<Object>> _uncommitted;
  int _depth = 0;
};

}  // namespace Piecemeal
