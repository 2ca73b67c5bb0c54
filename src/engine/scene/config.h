#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/fields/content_value.h"

namespace Piecemeal {

/// The project's settings, from "config.json" in the content folder.
namespace Config {

/// None when the setting is absent or null.
std::optional<ContentValue> Find(std::string_view name);
/// Raises a `ContentError` when the setting is absent.
ContentValue Get(std::string_view name);

}  // namespace Config

/// The 32 layers that objects lie on; the configuration names them.
namespace Layers {

inline constexpr int kCount = 32;
inline constexpr uint32_t kAll = ~uint32_t{0};

constexpr uint32_t Mask(int layer) { return uint32_t{1} << layer; }
std::optional<int> Find(std::string_view name);
/// Raises an `ArgumentError` for a name that no layer has.
int Named(std::string_view name);
/// The same for a name that content gives: it fails at `place`.
int Named(std::string_view name, const ContentValue& place);

}  // namespace Layers
}  // namespace Piecemeal
