#pragma once

#include <filesystem>

namespace Piecemeal {

/// A new, empty folder that goes, with all in it, when this does.
class TemporaryFolder {
 public:
  /// Raises a `FileError` when none can be made.
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace Piecemeal
