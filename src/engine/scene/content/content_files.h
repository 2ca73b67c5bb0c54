#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/fields/content_value.h"

/// The files of the content folders. Paths are relative to them, and none can lead outside.
namespace Piecemeal::ContentFiles {

inline constexpr AssetFiles kScenes{"scenes", ".json"};
inline constexpr AssetFiles kTemplates{"templates", ".json"};

/// "scenes/1.json" for `kScenes` and "1".
std::string PathOf(const AssetFiles& kind, std::string_view name);

std::optional<std::filesystem::path> Find(std::string_view path);
/// These raise a `ContentError` when the file is missing or bad.
std::filesystem::path Locate(std::string_view path);
std::string ReadAll(const std::filesystem::path& file);
/// Parsed once a run.
const Json& Document(const std::string& path);

}  // namespace Piecemeal::ContentFiles
