/*
 * Resolves the references that content fields hold. The wanted type decides the route: assets come
 * from the library, by path or from a record in place, while anything else starts from an object.
 * That object is a template, a record in place or one found by walking from `_from`, and the
 * result is the object itself, its transform or a component on it. When another file fails to
 * load, the error is raised again at the value that asked, so a chain of references shows up in
 * the message.
 */
#include "engine/scene/content/references.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/fields/type_registry.h"
#include "engine/core/per_run.h"
#include "engine/scene/content/content_library.h"
#include "engine/scene/scene.h"

namespace Piecemeal {
namespace {

constexpr std::string_view kTemplatePrefix = "templates/";

/// Runs a load of another file, so that its error also says who asked for it.
template <class Load>
auto& LoadFor(const ContentValue& asker, Load load) {
  try {
    return load(PerRun<ContentLibrary>());
  } catch (const ContentError& error) {
    asker.Fail(error.what());
  }
}

/// Looks below `from`, then below each of its ancestors in turn, then through the whole scene.
Ref<Transform> FindNearest(Transform& from, std::string_view name) {
  // From C in A/B/C the order is below C, C itself, below B, B, below A, A. A match below an
  // object therefore wins over the object's own name.
  for (Ref<Transform> at = from; at; at = at->Parent()) {
    if (const Ref<Transform> below = at->Find(name)) return below;
    if (at->Name() == name) return at;
  }
  const Scene& scene = from.object().GetScene();
  // The templates' scene holds unrelated templates side by side as roots, so a search there must
  // not leave the tree it began in.
  if (PerRun<ContentLibrary>().HoldsTemplates(scene)) return {};
  const std::vector<Ref<SceneObject>> roots = scene.Roots();
  // Names of roots are compared first, so a root wins over an object of the same name below an
  // earlier root.
  for (const Ref<SceneObject>& root : roots) {
    if (root->Name() == name) return root->transform();
  }
  for (const Ref<SceneObject>& root : roots) {
    if (const Ref<Transform> below = root->transform().Find(name)) return below;
  }
  return {};
}

Object* FindPart(SceneObject& object, const std::function<bool(Object&)>& isWanted) {
  for (const auto& component : object.Components()) {
    if (isWanted(*component)) return component.get();
  }
  return nullptr;
}

}  // namespace

std::string ReferenceSource::Place() const {
  const std::string file = ContentSource::Place();
  return _from ? fmt::format("{}: object \"{}\"", file, _from->Label()) : file;
}

Object& ReferenceSource::Follow(const ContentValue& value, const WantedType& wanted) const {
  if (wanted.assetType) return FollowToAsset(value, wanted);

  SceneObject* object = nullptr;
  std::string_view typeName;
  if (value.IsRecord()) {
    object = &LoadFor(
        value, [&](ContentLibrary & library) -> auto& { return library.InlineTemplate(value); });
  } else {
    const std::string_view text = value.AsText();
    // "Door/Hinge:Spring" splits into the path "Door/Hinge" and the class "Spring"; without a
    // colon the whole text is the path and any accepted component will do.
    const size_t colon = text.find(':');
    if (colon != std::string_view::npos) typeName = text.substr(colon + 1);
    object = &FindObject(value, text.substr(0, colon));
  }
  // Tested before the components, as the object is not one of its own components; a class named
  // after the colon plays no part here.
  if (wanted.accepts(*object)) return *object;
  if (wanted.id == typeid(Transform)) return object->transform();

  Object* part = FindPart(*object, [&](Object& candidate) {
    // The wanted type must fit in either case; a class name only narrows the choice when several
    // components would do. The first match in component order wins.
    return wanted.accepts(candidate) &&
           (typeName.empty() || TypeRegistry::IsCalled(candidate.GetType(), typeName));
  });
  if (!part) value.Fail(fmt::format("\"{}\" carries no {}", object->Name(), SimpleTypeName(wanted.id)));
  return *part;
}

Object& ReferenceSource::FollowTo(const ContentValue& at, std::string_view path,
                                  std::string_view typeName) const {
  SceneObject& object = FindObject(at, path);
  if (typeName == "SceneObject") return object;
  Object* part = FindPart(
      object, [&](Object& candidate) { return TypeRegistry::IsCalled(candidate.GetType(), typeName); });
  if (!part) at.Fail(fmt::format("\"{}\" carries no {}", object.Name(), typeName));
  return *part;
}

Object& ReferenceSource::FollowToAsset(const ContentValue& value, const WantedType& wanted) const {
  // Needs no `LoadFor`: the record is read with the asker's own source, so its errors name this
  // file already.
  if (value.IsRecord()) return PerRun<ContentLibrary>().InlineAsset(value, wanted);
  const std::string& path = value.AsText();
  return LoadFor(
      value, [&](ContentLibrary & library) -> auto& {
        return library.LoadAsset(wanted.assetType->files, path, wanted);
      });
}

SceneObject& ReferenceSource::FindObject(const ContentValue& at, std::string_view path) const {
  // Comes before the test of `_from`, since assets may refer to templates too. The prefix is cut
  // off because `LoadTemplate` adds the folder itself.
  if (path.starts_with(kTemplatePrefix)) {
    path.remove_prefix(kTemplatePrefix.size());
    return LoadFor(
        at, [&](ContentLibrary & library) -> auto& { return library.LoadTemplate(path); });
  }
  if (!_from) at.Fail("an asset can refer only to assets and templates");

  Ref<Transform> found = _from->transform();
  bool first = true;
  // Only the first step searches outwards; later ones look below what was found. "Lamp/Bulb" takes
  // the nearest Lamp and then a Bulb below it, while "./Lamp" looks for Lamp only below the object
  // itself, because "." has used up the first step. ".." from a root finds no parent and fails.
  for (const std::string_view step : Split(path, '/')) {
    if (step == "..") {
      found = found->Parent();
    } else if (step != ".") {
      found = first ? FindNearest(*found, step) : found->Find(step);
    }
    if (!found) at.Fail(fmt::format("there is no object \"{}\"", path));
    first = false;
  }
  return found->object();
}

}  // namespace Piecemeal
