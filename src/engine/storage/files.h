#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/errors.h"

namespace Piecemeal {

/// A file cannot be read or written; the message names it and says why.
struct FileError : Error {
  using Error::Error;
};

/// Whole files, such as those of the data folder. Failures raise a `FileError`.
namespace Files {

std::string ReadAll(const std::filesystem::path& file);
/// Whatever happens, a power cut included, the file holds either its old bytes or all of the new ones.
/// Missing folders are made.
void Replace(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Files
}  // namespace Piecemeal
