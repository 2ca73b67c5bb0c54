/*
 * Replays one script in several scenes, with the same driver and runner throughout.
 */
#include "playtest/tour.h"

#include <malloc.h>

#include <iterator>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "playtest/script_runner.h"

namespace Piecemeal::Playtest {

std::optional<std::string> PlayTour(Driver& driver, ScriptRunner& runner, std::span<const std::string> scenes,
                                    std::istream& script, std::string_view scriptName) {
  // A stream is used up by one reading, so the text is kept and each scene gets a new stream over
  // it.
  const std::string text(std::istreambuf_iterator<char>(script), {});
  for (const std::string& scene : scenes) {
    Scenes::Load(scene);
    driver.RunFrame();
    // `uordblks` leaves out the blocks that malloc mapped directly, so `hblkhd` is added.
    const struct mallinfo2 heap = mallinfo2();
    Log::Info("Opened {}: {} live objects, {} bytes", scene, PerRun<World>().LiveObjectCount(),
              heap.uordblks + heap.hblkhd);
    std::istringstream lines(text);
    if (std::optional<std::string> failure = runner.Run(lines, scriptName)) return failure;
  }
  return std::nullopt;
}

}  // namespace Piecemeal::Playtest
