/*
 * Reads whole files block by block, and replaces them by writing a sibling file that is then
 * renamed over the old one.
 */
#include "engine/storage/files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace Piecemeal::Files {
namespace {

using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

Stream Open(const std::filesystem::path& file, const char* mode) {
  return {std::fopen(file.c_str(), mode), std::fclose};
}

FileError Failure(std::string_view action, const std::filesystem::path& file, int cause) {
  return FileError(fmt::format("Cannot {} {}: {}", action, file.string(), std::strerror(cause)));
}

bool WriteToDisk(const std::filesystem::path& file, std::string_view bytes) {
  const Stream stream = Open(file, "wb");
  if (!stream) return false;
  // The bytes are written as one item, so a partial write returns 0. Empty content skips the call,
  // which would return 0 as well.
  if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) != 1) return false;
  // fflush hands the buffer to the system and fsync sends it to the disk. Both must succeed before
  // Replace renames the file.
  return std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
}

}  // namespace

std::string ReadAll(const std::filesystem::path& file) {
  const Stream stream = Open(file, "rb");
  if (!stream) throw Failure("read", file, errno);
  std::string bytes;
  std::array<char, BUFSIZ> block{};
  while (const size_t count = std::fread(block.data(), 1, block.size(), stream.get())) {
    bytes.append(block.data(), count);
  }
  // fread returns 0 at the end of the file and on an error alike.
  if (std::ferror(stream.get())) throw Failure("read", file, errno);
  return bytes;
}

void Replace(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code reportedByWriting;
  std::filesystem::create_directories(file.parent_path(), reportedByWriting);
  // In the same folder, and so normally on the same file system, where rename swaps the file in
  // one step.
  const std::string sibling = file.string() + ".new";
  if (WriteToDisk(sibling, bytes) && std::rename(sibling.c_str(), file.c_str()) == 0) return;
  // Kept at once, because unlink may overwrite errno.
  const int cause = errno;
  unlink(sibling.c_str());
  throw Failure("write", file, cause);
}

}  // namespace Piecemeal::Files
