#include "app/launch.h"

#include <CLI/CLI.hpp>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/game_types.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/content/content_files.h"
#include "engine/scene/scenes.h"

namespace Piecemeal {
namespace {

namespace fs = std::filesystem;

/// Blocks from this size up are mapped for themselves and go back to the system when freed. Left to itself,
/// the C library raises this bound after each such block, and the pictures and files that a level decodes
/// once then stay in the heap for good.
constexpr int kMappedBlock = 128 * 1024;
/// Fixing that bound also holds the free space that the heap keeps at its top to 128 KiB. The software
/// renderer frees and takes back a MB or two each frame, which would then go back to the system and be
/// faulted in again page by page: ten times the page faults, and a tenth of the frame, for 3 MB less at the
/// peak.
constexpr int kKeptTop = 4 * 1024 * 1024;
constexpr int kShortestSide = 16;
constexpr int kLongestSide = 8192;

Vector2Int ParseSize(std::string_view text) {
  const std::vector<std::string_view> sides = Split(text, 'x');
  const auto side = [&](size_t index) {
    const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
    if (pixels >= kShortestSide && pixels <= kLongestSide) return pixels;
    throw ArgumentError(fmt::format("--size: expected WxH, each from {} to {}", kShortestSide, kLongestSide));
  };
  return {side(0), side(1)};
}

fs::path FindContent() {
  const fs::path programFolder = fs::canonical("/proc/self/exe").parent_path();
  for (fs::path folder = programFolder; folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::exists(folder / "content/config.json")) return folder / "content";
  }
  throw ContentError(
      fmt::format("There is no content folder above {}; name one with --content", programFolder.string()));
}

}  // namespace

int RunProgram(const std::function<int()>& body) {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kMappedBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptTop);
#endif
  const Lifetime printing;
  Log::Listen(printing, Log::Print);
  try {
    return body();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return kCannotStart;
  }
}

bool Launch::Parse(CLI::App& commandLine, int argc, const char* const* argv) {
  commandLine.add_option("--data-dir", dataFolder, "Where progress is kept")->option_text("DIR");
  commandLine.add_option("--content", contentFolders, "The content folder; several are searched in order")
      ->allow_extra_args(false)
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
  commandLine
      .add_option_function<std::string>(
          "--size", [this](const std::string& text) { size = ParseSize(text); }, "The screen, in pixels")
      ->option_text("WxH");
  commandLine.add_option("--scene", scene, "A scene to open in place of the boot scene")->option_text("NAME");
  try {
    commandLine.parse(argc, argv);
    return true;
  } catch (const CLI::Success& help) {
    commandLine.exit(help);
    return false;
  } catch (const CLI::ParseError& error) {
    throw ArgumentError(error.what());
  }
}

EngineOptions Launch::ToEngineOptions() const {
  return {.contentFolders = contentFolders.empty() ? std::vector{FindContent()} : contentFolders,
          .dataFolder = dataFolder,
          .registerTypes = RegisterGameTypes,
          .screenSize = size};
}

void Launch::RequestFirstScene() const {
  const std::vector<std::string> buildList = Scenes::BuildList();
  if (scene.empty() && buildList.empty()) throw ContentError("config.json: \"scenes\" is empty");
  const std::string& name = scene.empty() ? buildList.front() : scene;
  ContentFiles::Locate(ContentFiles::PathOf(ContentFiles::kScenes, name));
  Scenes::Load(name);
}

bool Launch::FirstSceneOpened() { return Scenes::All().size() > 1; }

}  // namespace Piecemeal
