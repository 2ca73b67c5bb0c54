/*
 * Turns the JSON of a scene or of a single placement into Blueprint trees, with templates,
 * parameters, repeats and overrides worked out. Expand handles one object: it starts from a
 * finished template or an empty blueprint and lays the placement's members over it, and children
 * lead back to it through ExpandList. A Scope goes down with each step and decides what "$name"
 * means there and what an error message names. One Expander serves one call and holds the counts,
 * the open templates and the finished ones.
 */
#include "engine/scene/content/blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/fields/codec.h"
#include "engine/scene/config.h"
#include "engine/scene/content/content_files.h"
#include "engine/scene/content/repeat.h"

namespace Piecemeal {
namespace {

// Repeats inside repeats multiply: 40 copies with 40 children of 40 each would ask for 64,000
// objects at the lowest level alone.
constexpr int kMostExpanded = 50'000;
constexpr int kDeepestNesting = 64;
/// "$scenes/NAME" stands for that scene's build index.
constexpr std::string_view kScenePrefix = "scenes/";

/// The file being read, the object in hand, and the parameters that "$name" may stand for there.
struct Scope {
  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
    throw ContentError(fmt::format("{}, field \"{}\": {}", Place(), field, problem));
  }

  std::string Place() const { return fmt::format("{}: object \"{}\"", file, object); }

  // Inside a repeat the copy's number hides a parameter called "index"; elsewhere "index" is
  // looked up like other names.
  Json Parameter(std::string_view name, std::string_view field) const {
    if (name == "index" && index) return *index;
    if (name.starts_with(kScenePrefix)) return BuildIndex(name.substr(kScenePrefix.size()), field);
    const auto found = parameters.find(name);
    if (found == parameters.end()) Fail(field, fmt::format("there is no parameter \"{}\"", name));
    return *found;
  }

  // Gives the position in the configuration's "scenes" list, from 0: with ["Menu", "Level"],
  // "$scenes/Level" becomes the number 1.
  Json BuildIndex(std::string_view scene, std::string_view field) const {
    const auto scenes = Read<std::vector<std::string>>(Config::Get("scenes"));
    const auto found = std::ranges::find(scenes, scene);
    if (found == scenes.end()) Fail(field, fmt::format("the scene \"{}\" has no build index", scene));
    return found - scenes.begin();
  }

  // These are references, so the file name and the parameters must outlive the scope and its
  // copies.
  const std::string& file;
  const Json& parameters;
  std::string object = {};
  std::optional<int> index = {};
};

// A text that begins with "$" and a letter is one parameter name to its end, and the value keeps
// its type: "$speed" may give the number 2.5. A "${name}" is written into the text around it: with
// index 3, "wall${index}" becomes "wall3". Other uses of "$", such as "$5", stay as they are.
Json SubstituteText(std::string text, const Scope& scope, std::string_view field) {
  if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) {
    return scope.Parameter(std::string_view(text).substr(1), field);
  }
  for (size_t at = text.find("${"); at != std::string::npos; at = text.find("${", at)) {
    const size_t end = text.find('}', at);
    if (end == std::string::npos) scope.Fail(field, "\"${\" is never closed");
    const Json value = scope.Parameter(text.substr(at + 2, end - at - 2), field);
    const std::string piece = value.is_string() ? value.get<std::string>() : value.dump();
    text.replace(at, end + 1 - at, piece);
    // Steps over the piece just put in, so that a "${" inside a value is not expanded in turn.
    at += piece.size();
  }
  return text;
}

// Member names are left as they are; only values are replaced. What a parameter puts in is not
// searched again in this pass.
void SubstituteInPlace(Json& value, const Scope& scope, std::string_view field) {
  if (value.is_structured()) {
    for (Json& item : value) SubstituteInPlace(item, scope, field);
  } else if (value.is_string() && value.get_ref<const std::string&>().find('$') != std::string::npos) {
    value = SubstituteText(value.get<std::string>(), scope, field);
  }
}

Json Substitute(Json value, const Scope& scope, std::string_view field) {
  SubstituteInPlace(value, scope, field);
  return value;
}

std::string TextOf(const Json& value, const Scope& scope, std::string_view field) {
  const Json text = Substitute(value, scope, field);
  if (!text.is_string()) scope.Fail(field, "expected a text");
  return text.get<std::string>();
}

void ExpectRecord(const Json& value, const Scope& scope, std::string_view field) {
  if (!value.is_object()) scope.Fail(field, "expected a record in braces");
}

const Json* FindMember(const Json& record, std::string_view name) {
  const auto found = record.find(name);
  return found == record.end() ? nullptr : &*found;
}

/// Records merge member by member, at every depth; anything else replaces what was there.
void Merge(Json& into, const Json& changes) {
  if (!into.is_object() || !changes.is_object()) {
    into = changes;
    return;
  }
  for (const auto& [name, value] : changes.items()) Merge(into[name], value);
}

void Set(std::vector<Blueprint::Setting>& settings, const std::string& name, Json value,
         const std::string& file) {
  const auto known = std::ranges::find(settings, name, &Blueprint::Setting::name);
  if (known == settings.end()) {
    settings.push_back({name, std::make_shared<const Json>(std::move(value)), file});
    return;
  }
  if (known->value->is_object() && value.is_object()) {
    // The stored value is shared with copies of the blueprint, such as a finished template, so a
    // changed copy takes its place.
    Json merged = *known->value;
    Merge(merged, value);
    value = std::move(merged);
  }
  known->value = std::make_shared<const Json>(std::move(value));
  known->file = file;
}

// A null takes away a component that the template brought, and is no error when there is none.
// Otherwise the given fields are laid over those already planned, and the others stay.
void ApplyComponent(Blueprint& object, const std::string& key, const Json& given, const Scope& scope) {
  Json fields = Substitute(given, scope, key);
  auto plan = std::ranges::find(object.components, key, &Blueprint::ComponentPlan::key);
  if (fields.is_null()) {
    if (plan != object.components.end()) object.components.erase(plan);
    return;
  }
  ExpectRecord(fields, scope, key);
  if (plan == object.components.end()) plan = object.components.insert(plan, {key, scope.file, {}});
  for (auto field = fields.begin(); field != fields.end(); ++field) {
    Set(plan->fields, field.key(), std::move(*field), scope.file);
  }
}

// Searches breadth first, so the nearest level wins when a name occurs twice. The object itself is
// not a candidate.
Blueprint* FindBelow(Blueprint& object, std::string_view name) {
  std::vector<Blueprint*> queue{&object};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (Blueprint& child : queue[i]->children) {
      if (child.name == name) return &child;
      queue.push_back(&child);
    }
  }
  return nullptr;
}

Vector3 VectorSetting(const Blueprint& object, const std::string& name, const Scope& scope) {
  const auto found = std::ranges::find(object.settings, name, &Blueprint::Setting::name);
  if (found == object.settings.end()) return kZero;
  return Read<Vector3>(ContentValue(*found->value, ContentSource(scope.Place()), name));
}

// Moves a copy after it is expanded, so that a position from its template counts too. The offset
// is added before the turn, so the turn swings the offset position as well as turning the object.
void Displace(Blueprint& object, const Repetition& copy, const Scope& scope) {
  const auto toJson = [](const Vector3& v) { return Json::array({v.x, v.y, v.z}); };
  const Quaternion turn = FromEuler(copy.turn);
  const Vector3 position = turn * (VectorSetting(object, "position", scope) + copy.offset);
  Set(object.settings, "position", toJson(position), scope.file);
  if (copy.turn == kZero) return;
  const Quaternion rotation = turn * FromEuler(VectorSetting(object, "rotation", scope));
  Set(object.settings, "rotation", toJson(ToEuler(rotation)), scope.file);
}

/// Expands the placements of one scene or template.
class Expander {
 public:
  explicit Expander(const Json& sceneParameters) : _sceneParameters(sceneParameters) {}

  void ExpandList(const Json& list, const Scope& scope, std::string_view field,
                  std::vector<Blueprint>& into) {
    if (!list.is_array()) scope.Fail(field, "expected a list");
    for (const Json& placement : list) {
      ExpectRecord(placement, scope, field);
      if (const Json* repeat = FindMember(placement, "repeat")) {
        ExpandRepeat(placement, *repeat, Named(scope, placement), into);
      } else {
        into.push_back(Expand(placement, scope));
      }
    }
  }

  Blueprint Expand(const Json& placement, const Scope& outer) {
    const Scope scope = Named(outer, placement);
    ExpectRecord(placement, scope, "template");
    if (++_expanded > kMostExpanded) scope.Fail("repeat", "there are too many objects");
    if (++_depth > kDeepestNesting) scope.Fail("children", "nested too deeply");
    _deepest = std::max(_deepest, _depth);
    Blueprint object = placement.contains("template") ? ExpandTemplate(placement, scope) : Blueprint{};
    if (placement.contains("with") && !placement.contains("template")) scope.Fail("with", "needs a template");
    Apply(object, placement, scope);
    --_depth;
    return object;
  }

 private:
  static Scope Named(Scope scope, const Json& placement) {
    for (const char* member : {"template", "name"}) {
      const Json* name = FindMember(placement, member);
      if (name && name->is_string()) scope.object = name->get<std::string>();
    }
    return scope;
  }

  void ExpandRepeat(const Json& placement, const Json& given, Scope scope, std::vector<Blueprint>& into) {
    // Done before the index is set below, so "$index" in the repeat itself means the number of an
    // enclosing copy.
    const Json repeat = Substitute(given, scope, "repeat");
    // A copy does not read how it was repeated, and a map's legend can be long.
    Json unrepeated = placement;
    unrepeated.erase("repeat");
    scope.index = 0;
    for (const Repetition& copy : ReadRepeat(ContentValue(repeat, ContentSource(scope.Place()), "repeat"))) {
      Json changed;
      if (copy.changes) Merge(changed = unrepeated, *copy.changes);
      Displace(into.emplace_back(Expand(copy.changes ? changed : placement, scope)), copy, scope);
      ++*scope.index;
    }
  }

  Blueprint ExpandTemplate(const Json& placement, const Scope& scope) {
    const std::string name = TextOf(placement["template"], scope, "template");
    const std::string file = ContentFiles::PathOf(ContentFiles::kTemplates, name);
    // Judged by file alone, so a template may not contain itself even with other parameters.
    if (std::ranges::find(_openTemplates, file) != _openTemplates.end()) {
      scope.Fail("template", fmt::format("\"{}\" contains itself", name));
    }
    const Json& document = TemplateDocument(file, scope);
    const Json parameters = Parameters(document, file, placement, scope);
    // No index is passed in: a template sees a copy's number only if "with" hands it over. So the
    // result does not depend on the copy in any way that the key below would miss.
    const Scope inner{file, parameters, name};
    if (document.contains("repeat")) inner.Fail("repeat", "a template's root cannot repeat");

    // A template with the same parameters comes out the same, but still counts against the limits.
    const std::string key = file + '\n' + name + '\n' + parameters.dump();
    const auto done = _done.find(key);
    // When the stored result would pass a limit, as with 49,990 counted and 20 more stored, the
    // template is expanded again, so that the failure names the object that crosses it.
    if (done != _done.end() && _expanded + done->second.expanded <= kMostExpanded &&
        _depth + done->second.depth <= kDeepestNesting) {
      _expanded += done->second.expanded;
      _deepest = std::max(_deepest, _depth + done->second.depth);
      return done->second.object;
    }
    const int expanded = _expanded;
    // Restarts _deepest to measure this template alone; the greater value is put back afterwards.
    // With _depth at 3 here and 5 the deepest reached, 2 is stored.
    const int deepest = std::exchange(_deepest, _depth);
    _openTemplates.push_back(file);
    Blueprint object = Expand(document, inner);
    _openTemplates.pop_back();
    // "props/Lamp" gives "Lamp". A name in the placement is applied later and replaces it.
    if (object.name.empty()) object.name = name.substr(name.rfind('/') + 1);
    _done.insert_or_assign(key, Done{object, _expanded - expanded, _deepest - _depth});
    _deepest = std::max(deepest, _deepest);
    return object;
  }

  static const Json& TemplateDocument(const std::string& file, const Scope& scope) {
    try {
      return ContentFiles::Document(file);
    } catch (const ContentError& error) {
      scope.Fail("template", error.what());
    }
  }

  /// The template's own defaults, then the scene's values, then the placement's.
  Json Parameters(const Json& document, const std::string& file, const Json& placement, const Scope& scope) {
    const Json* defaults = FindMember(document, "params");
    Json parameters = defaults ? *defaults : Json::object();
    ExpectRecord(parameters, {file, parameters, scope.object}, "params");
    // Goes through the template's own parameters, so a scene value that it does not declare is
    // passed over, while an unknown name in "with" is an error.
    for (auto it = parameters.begin(); it != parameters.end(); ++it) {
      if (const Json* value = FindMember(_sceneParameters, it.key())) *it = *value;
    }
    if (const Json* given = FindMember(placement, "with")) {
      const Json with = Substitute(*given, scope, "with");
      ExpectRecord(with, scope, "with");
      for (auto it = with.begin(); it != with.end(); ++it) {
        if (!parameters.contains(it.key()))
          scope.Fail("with." + it.key(), "the template has no such parameter");
        parameters[it.key()] = *it;
      }
    }
    return parameters;
  }

  void Apply(Blueprint& object, const Json& members, const Scope& scope) {
    for (auto it = members.begin(); it != members.end(); ++it) {
      const std::string& key = it.key();
      if (key == "template" || key == "with" || key == "repeat" || key == "params" || key == "note") continue;
      if (key == "name") {
        object.name = TextOf(*it, scope, key);
      } else if (key == "children") {
        // Added after the children that a template brought, which stay.
        ExpandList(*it, scope, key, object.children);
      } else if (key == "overrides") {
        ApplyOverrides(object, *it, scope);
      } else if (!key.empty() && std::isupper(static_cast<unsigned char>(key[0]))) {
        // A capital first letter marks a component, as in "RigidBody"; a name such as "position"
        // is a setting.
        ApplyComponent(object, key, *it, scope);
      } else {
        Set(object.settings, key, Substitute(*it, scope, key), scope.file);
      }
    }
  }

  // Each step of a path searches the whole tree under the last one, so "Arm/Hand" finds a Hand at
  // any depth below the Arm. Parameters are those of the placement, not of the template.
  void ApplyOverrides(Blueprint& object, const Json& overrides, const Scope& scope) {
    ExpectRecord(overrides, scope, "overrides");
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
      const std::string field = "overrides." + it.key();
      Blueprint* target = &object;
      for (const std::string_view name : Split(it.key(), '/')) {
        target = FindBelow(*target, name);
        if (!target) scope.Fail(field, "there is no such object");
      }
      ExpectRecord(*it, scope, field);
      // Apply skips these names without a word, and the target is already expanded, so they are
      // refused here.
      for (const char* member : {"template", "with", "repeat"}) {
        if (it->contains(member)) scope.Fail(field, fmt::format("\"{}\" cannot be overridden", member));
      }
      Apply(*target, *it, scope);
    }
  }

  /// A template as it came out, with how many objects it took and how deep it went below its placement.
  struct Done {
    Blueprint object;
    int expanded;
    int depth;
  };

  const Json& _sceneParameters;
  std::vector<std::string> _openTemplates;
  std::unordered_map<std::string, Done> _done;
  int _expanded = 0;
  int _depth = 0;
  int _deepest = 0;
};

}  // namespace

// The scene's parameters serve twice: for "$name" in its own objects, and as values for templates
// that declare the same name. The expander lasts for this call, so the limits count anew for each
// scene.
std::vector<Blueprint> ExpandScene(const std::string& file) {
  const ContentSource source(file);
  const ContentValue scene(ContentFiles::Document(file), source);
  scene.AllowOnly({"note", "params", "objects"});
  const std::optional<ContentValue> given = scene.Find("params");
  if (given && !given->IsRecord()) given->Fail("expected a record in braces");
  const Json parameters = given ? given->GetJson() : Json::object();

  std::vector<Blueprint> roots;
  Expander(parameters).ExpandList(scene.Member("objects").GetJson(), {file, parameters}, "objects", roots);
  return roots;
}

// No scene values apply here, so a template gets its defaults and what "with" gives.
Blueprint ExpandObject(const Json& placement, const std::string& file) {
  const Json none = Json::object();
  return Expander(none).Expand(placement, {file, none});
}

}  // namespace Piecemeal
