/*
 * Makes a uniquely named folder under the system's temporary directory and removes it, with its
 * contents, on destruction.
 */
#include "engine/storage/temporary_folder.h"

#include <cstdlib>

#include "engine/storage/files.h"

namespace Piecemeal {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "piecemeal-XXXXXX";
  // mkdtemp replaces the six X's in place, so `pattern` holds the real name afterwards.
  if (!mkdtemp(pattern.data())) throw FileError("Cannot make a temporary folder");
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw a filesystem error out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace Piecemeal
