/*
 * Merges the config.json of each content folder that has one into a single record and answers
 * queries by name from it. The record belongs to the run through PerRun, so lookups share it.
 * Layers finds its numbers in the "layers" setting.
 */
#include "engine/scene/config.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/scene/application.h"
#include "engine/scene/content/content_files.h"

namespace Piecemeal {
namespace {

constexpr std::string_view kConfigFile = "config.json";

struct Settings {
  Settings() {
    ContentFiles::Locate(kConfigFile);
    const auto& folders = Application::Current().contentFolders;
    // Goes from the last folder to the first, so that the folders searched first write last and
    // win.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
      const std::filesystem::path file = *folder / kConfigFile;
      if (!std::filesystem::exists(file)) continue;
      const Json layer = ParseJson(ContentFiles::ReadAll(file), kConfigFile);
      // Whole settings are replaced: an earlier folder's "layers" hides a later folder's "layers"
      // and does not add to it.
      for (const auto& [name, value] : ContentValue(layer, source).Members()) json[name] = value.GetJson();
    }
  }

  ContentValue Root() const { return {json, source}; }

  ContentSource source{std::string(kConfigFile)};
  Json json = Json::object();
};

}  // namespace

std::optional<ContentValue> Config::Find(std::string_view name) {
  std::optional<ContentValue> value = PerRun<Settings>().Root().Find(name);
  return value && !value->IsNull() ? value : std::nullopt;
}

ContentValue Config::Get(std::string_view name) { return PerRun<Settings>().Root().Member(name); }

std::optional<int> Layers::Find(std::string_view name) {
  const std::optional<ContentValue> value = Config::Get("layers").Find(name);
  if (!value) return std::nullopt;
  // Mask shifts a 32-bit one by the layer, so 31 is the highest number that has a bit.
  if (value->AsInt() < 0 || value->AsInt() >= kCount) value->Fail("expected a number from 0 to 31");
  return value->AsInt();
}

int Layers::Named(std::string_view name) {
  if (const std::optional<int> layer = Find(name)) return *layer;
  throw ArgumentError(fmt::format("There is no layer \"{}\"", name));
}

int Layers::Named(std::string_view name, const ContentValue& place) {
  if (const std::optional<int> layer = Find(name)) return *layer;
  place.Fail(fmt::format("there is no layer \"{}\"", name));
}

}  // namespace Piecemeal
