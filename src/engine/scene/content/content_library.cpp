/*
 * Loads scenes, templates and assets, and remembers the latter two by a key made from their file
 * or their JSON text. Every load runs inside `Transact`, either directly or by way of `Cached`,
 * and loads nest when a field being read refers to another file. What a load makes for the library
 * goes into `_known` for lookup and into `_uncommitted` for undoing. That list is dropped when the
 * outermost load succeeds, and its objects are destroyed when it fails. Object trees are shaped in
 * full before their fields are filled.
 */
#include "engine/scene/content/content_library.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/fields/type_registry.h"
#include "engine/core/per_run.h"
#include "engine/scene/content/blueprint.h"
#include "engine/scene/content/content_files.h"
#include "engine/scene/content/references.h"
#include "engine/scene/content/tree_builder.h"
#include "engine/scene/world.h"

namespace Piecemeal {
namespace {

// Also needed when the asset was known already: the same key may first have been loaded for
// another wanted type.
Asset& Checked(Object& asset, const WantedType& wanted, std::string_view place) {
  if (wanted.accepts(asset)) return static_cast<Asset&>(asset);
  throw ContentError(
      fmt::format("{}: is a {}, not a {}", place, asset.GetType().name, wanted.assetType->name));
}

}  // namespace

ContentLibrary::ContentLibrary() : _templates("Templates", nullptr) {}
ContentLibrary::~ContentLibrary() = default;

bool ContentLibrary::HasScene(std::string_view name) const {
  return ContentFiles::Find(ContentFiles::PathOf(ContentFiles::kScenes, name)).has_value();
}

void ContentLibrary::ReadScene(Scene& scene) {
  Transact([&] {
    // Declared ahead of the builder, which keeps pointers into these blueprints until `Fill` is
    // done.
    const std::vector<Blueprint> roots =
        ExpandScene(ContentFiles::PathOf(ContentFiles::kScenes, scene.Name()));
    TreeBuilder builder(scene);
    // All roots are shaped before the one `Fill`, so a field under the first root can refer to an
    // object under the last.
    for (const Blueprint& root : roots) builder.Shape(root);
    builder.Fill();
  });
}

void ContentLibrary::PlaceTemplate(std::string_view path, Scene& scene) {
  Transact([&] {
    const Blueprint root = ExpandObject({{"template", path}}, "config.json");
    TreeBuilder builder(scene);
    builder.Shape(root);
    builder.Fill();
  });
}

Asset& ContentLibrary::LoadAsset(const AssetFiles& files, std::string_view path, const WantedType& wanted) {
  const size_t mark = path.find('#');
  const std::string file = ContentFiles::PathOf(files, path.substr(0, mark));
  // With the path "ui/icons#Star", `file` comes from "ui/icons", the key is that file plus "#Star"
  // and the name is "Star". Assets that share a file thus have keys of their own, though the
  // document is parsed once.
  const std::string key = mark == std::string_view::npos ? file : file + std::string(path.substr(mark));
  Object& asset = Cached(key, [&] {
    // With neither '/' nor '#' in the path, `npos + 1` wraps to 0 and the whole path is the name.
    const std::string name(path.substr(path.find_last_of("/#") + 1));
    if (files.extension == Asset::kFiles.extension) {
      const ReferenceSource source(file, nullptr);
      const ContentValue document(ContentFiles::Document(file), source);
      ReadAsset(key, name, mark == std::string_view::npos ? document : document.Member(name), wanted);
      return;
    }
    const std::filesystem::path found = ContentFiles::Locate(file);
    Asset& made = Create(*wanted.assetType, name);
    // Registered before the file is read, so that `Transact` can destroy the asset if `LoadFile`
    // throws.
    _known[key] = _uncommitted.emplace_back(made);
    try {
      made.LoadFile(found);
    } catch (const std::exception& error) {
      throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
  });
  return Checked(asset, wanted, key);
}

SceneObject& ContentLibrary::LoadTemplate(std::string_view path) {
  const std::string file = ContentFiles::PathOf(ContentFiles::kTemplates, path);
  return static_cast<SceneObject&>(Cached(file, [&] {
    // Called only for its error: an absent file is reported before any expansion starts.
    ContentFiles::Locate(file);
    BuildTemplate(file, {{"template", path}}, file);
  }));
}

Asset& ContentLibrary::InlineAsset(const ContentValue& value, const WantedType& wanted) {
  if (wanted.assetType->files.extension != Asset::kFiles.extension) value.Fail("expected the name of a file");
  // The type's name leads the key, so the same text wanted as two types makes two assets.
  const std::string key = wanted.assetType->fullName + value.GetJson().dump();
  return static_cast<Asset&>(Cached(key, [&] { ReadAsset(key, {}, value, wanted); }));
}

SceneObject& ContentLibrary::InlineTemplate(const ContentValue& value) {
  const std::string key = value.GetJson().dump();
  return static_cast<SceneObject&>(Cached(key, [&] { BuildTemplate(key, value.GetJson(), "in place"); }));
}

Asset& ContentLibrary::Create(const TypeInfo& type, std::string name) {
  // The cast relies on `type` being a class of asset; `ReadAsset` checks that before it calls
  // this.
  Asset& asset = *_assets.emplace_back(static_cast<Asset*>(type.Create().release()));
  asset.SetName(std::move(name));
  return asset;
}

void ContentLibrary::Destroy(Asset& asset) {
  // The asset must still be in `_assets`, for the result of the search is used untested.
  const auto place = std::ranges::find(_assets, &asset, &std::unique_ptr<Asset>::get);
  asset.Expire();
  PerRun<World>().Bury(std::move(*place));
  _assets.erase(place);
}

void ContentLibrary::Clear() {
  // Templates go first, while the assets that their fields may refer to still exist.
  _templates.Close();
  while (!_assets.empty()) Destroy(*_assets.front());
}

// `_depth` counts the loads under way. If a scene (1) loads a template (2) that loads an asset (3)
// and the asset fails, the count falls to 2 and 1 as the error passes, and only at 0 is everything
// destroyed. An inner load that succeeds leaves its objects listed, because an outer one may still
// fail. The 101st nested load is refused.
void ContentLibrary::Transact(const std::function<void()>& load) {
  constexpr int kDeepestLoad = 100;
  ++_depth;
  try {
    if (_depth > kDeepestLoad) throw ContentError("files refer to each other too deeply");
    load();
  } catch (...) {
    if (--_depth == 0) {
      // The list is emptied before the first object is destroyed, so the loop walks a list that
      // nothing else can change.
      for (const Ref<Object>& loaded : std::exchange(_uncommitted, {})) DestroyNow(loaded);
    }
    throw;
  }
  if (--_depth == 0) _uncommitted.clear();
}

Object& ContentLibrary::Cached(const std::string& key, const std::function<void()>& load) {
  // `load` must leave an object under `key`, since the next line dereferences it untested. In a
  // circle of files, the inner request finds the object here with its fields only partly read.
  if (!_known[key]) Transact(load);
  return *_known[key];
}

// Here and for templates, the result is known before its fields are read, so that files may refer to
// each other in a circle.
void ContentLibrary::ReadAsset(const std::string& key, std::string name, const ContentValue& value,
                               const WantedType& wanted) {
  const std::optional<ContentValue> typeName = value.Find("type");
  const TypeInfo& type =
      typeName ? PerRun<TypeRegistry>().Find(typeName->AsText(), *typeName) : *wanted.assetType;
  // Refuses a class that cannot be constructed or that has no asset folder.
  if (!type.construct || type.files.folder.empty()) value.Fail("\"type\" must name a class of asset");

  Asset& asset = Create(type, std::move(name));
  _known[key] = _uncommitted.emplace_back(asset);
  // `accepts` needs an instance, so this test comes after the asset is made; on failure `Transact`
  // destroys it.
  if (!wanted.accepts(asset)) value.Fail(fmt::format("is a {}, not a {}", type.name, wanted.assetType->name));
  for (const auto& [field, member] : value.Members()) {
    if (field == "name") {
      // A "name" member replaces the name taken from the path.
      asset.SetName(member.AsText());
    } else if (field != "type" && field != "note") {
      type.ReadField(static_cast<Object*>(&asset), field, member);
    }
  }
  TypeInfo::Validate(asset, value.Source());
}

void ContentLibrary::BuildTemplate(const std::string& key, const Json& placement, const std::string& file) {
  const Blueprint root = ExpandObject(placement, file);
  TreeBuilder builder(_templates);
  _known[key] = _uncommitted.emplace_back(builder.Shape(root));
  builder.Fill();
}

}  // namespace Piecemeal
