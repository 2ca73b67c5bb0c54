/*
 * Maps asset names to paths below the content folders, finds the file in the first listed folder
 * that has it, and keeps parsed JSON documents for the rest of the run.
 */
#include "engine/scene/content/content_files.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/errors.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"

namespace Piecemeal::ContentFiles {

std::string PathOf(const AssetFiles& kind, std::string_view name) {
  // A dot marks a format only for kinds whose extension differs from that of `Asset::kFiles`; for
  // the others the extension is added even to a name with a dot.
  const bool namesItsFormat = kind.extension != Asset::kFiles.extension && name.find('.') != name.npos;
  return fmt::format("{}/{}{}", kind.folder, name, namesItsFormat ? "" : kind.extension);
}

std::optional<std::filesystem::path> Find(std::string_view path) {
  const std::filesystem::path relative(path);
  // Whole components are compared, so "a/../b" is refused while "a..b/c" passes.
  if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end()) {
    return std::nullopt;
  }
  for (const std::filesystem::path& folder : Application::Current().contentFolders) {
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / relative, error)) return folder / relative;
  }
  return std::nullopt;
}

std::filesystem::path Locate(std::string_view path) {
  if (std::optional<std::filesystem::path> file = Find(path)) return std::move(*file);
  throw ContentError(fmt::format("{}: there is no such content file", path));
}

std::string ReadAll(const std::filesystem::path& file) {
  try {
    return Files::ReadAll(file);
  } catch (const FileError& error) {
    throw ContentError(error.what());
  }
}

const Json& Document(const std::string& path) {
  struct Documents : std::unordered_map<std::string, Json> {};
  auto& documents = PerRun<Documents>();
  if (const auto known = documents.find(path); known != documents.end()) return known->second;
  // A failed read or parse throws before `emplace`, so nothing is remembered and the next call
  // tries again. References handed out earlier stay valid, since an `unordered_map` does not move
  // its elements when it grows.
  return documents.emplace(path, ParseJson(ReadAll(Locate(path)), path)).first->second;
}

}  // namespace Piecemeal::ContentFiles
