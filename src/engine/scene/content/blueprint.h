#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/fields/content_value.h"

namespace Piecemeal {

/// An object as content describes it, with its templates, parameters, overrides and repeats worked out.
struct Blueprint {
  struct Setting {
    std::string name;
    /// Never changed in place, so that the copies of a template share it.
    std::shared_ptr<const Json> value;
    std::string file;  ///< The file that had the last word on it.
  };

  struct ComponentPlan {
    std::string key;  ///< The class's name, and "#label" when the object carries several.
    std::string file;
    std::vector<Setting> fields;
  };

  std::string name;
  std::vector<Setting> settings;
  std::vector<ComponentPlan> components;
  std::vector<Blueprint> children;
};

/// The root objects of a scene file.
std::vector<Blueprint> ExpandScene(const std::string& file);
/// The one object that `placement` describes; `file` is where it stands.
Blueprint ExpandObject(const Json& placement, const std::string& file);

}  // namespace Piecemeal
