/*
 * Plays a script against the game engine and turns what happened into an exit code. `Run` reads
 * the options and opens the script, and `PlayScript` builds the engine, driver and runner and
 * plays it. The failure that it returns, or else the first unexpected error in the log, decides
 * the result. The log watch outlives the engine, so errors logged while the engine shuts down
 * count as well.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/launch.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/graphics/display.h"
#include "engine/scene/world.h"
#include "engine/storage/store.h"
#include "engine/storage/temporary_folder.h"
#include "playtest/save_trace.h"
#include "playtest/script_runner.h"
#include "playtest/tour.h"

namespace Piecemeal::Playtest {
namespace {

constexpr int kHighestFrameRate = 1000;

struct Options {
  bool Parse(int argc, char** argv) {
    CLI::App commandLine("Plays the game from a script, with no window, on a fixed clock.");
    commandLine.add_option("script", script, "The script, or - for standard input")->required();
    commandLine.add_option("--seed", seed, "For the game and the monkey");
    commandLine.add_option("--fps", framesPerSecond, "The clock's rate")
        ->check(CLI::Range(1, kHighestFrameRate));
    commandLine.add_flag("--draw", draw, "Draw every frame");
    commandLine.add_flag("--stats", stats, "End with the frame times, as JSON");
    commandLine.add_flag("--trace", trace, "Print the time and every change to what is saved");
    commandLine.add_option("--tour", tour, "Play the script in each of these scenes in turn")
        ->delimiter(',')
        ->option_text("A,B,...");
    return launch.Parse(commandLine, argc, argv);
  }

  Launch launch;
  std::string script;
  uint32_t seed = 1;
  int framesPerSecond = 60;
  bool draw = false;
  bool stats = false;
  bool trace = false;
  std::vector<std::string> tour;
};

struct Outcome {
  std::optional<std::string> failure;
  std::string stats;
};

/// Ends a run whose first scene was refused; the log has said why.
struct FirstSceneRefused {};

Outcome PlayScript(const Options& options, std::istream& script, LogWatch& log) {
  // Declared before the engine and so destroyed after it: the data folder must last as long as the
  // engine does.
  std::optional<TemporaryFolder> freshFolder;
  const auto device = std::make_shared<SimulatedDevice>();
  EngineOptions engineOptions = options.launch.ToEngineOptions();
  if (engineOptions.dataFolder.empty()) engineOptions.dataFolder = freshFolder.emplace().Path();
  engineOptions.seed = options.seed;
  engineOptions.device = device;
  if (options.draw) engineOptions.openOutputs = [] { Display::Open({.offscreen = true}); };

  Engine engine(engineOptions);
  options.launch.RequestFirstScene();
  Driver driver(engine, *device, options.framesPerSecond);
  if (options.stats) driver.stats.emplace();
  // Declared before `tracing` and so destroyed after it, as the commit hook refers to it; both go
  // before the engine.
  SaveTrace trace;
  const Lifetime tracing;
  if (options.trace) Store::Current().beforeCommit.Add(tracing, [&] { trace.Print(); });
  driver.afterFrame = [&] {
    // The first frame loads the scene, so this is checked once, right after it. The exception is
    // no `ScriptError`, so neither the runner nor a "try" in the script stops it on its way to
    // `Run`.
    if (Time::FrameCount() == 1 && !Launch::FirstSceneOpened()) throw FirstSceneRefused();
    if (options.trace) trace.Print();
  };
  ScriptRunner runner(driver, log, options.seed);
  const std::optional<std::string> failure =
      options.tour.empty() ? runner.Run(script, options.script)
                           : PlayTour(driver, runner, options.tour, script, options.script);
  // A script that ran no frame has not yet shown whether the first scene opens, so one is run for
  // it.
  if (!failure && Time::FrameCount() == 0) driver.RunFrame();
  return {failure, driver.stats
                       ? driver.stats->Summary(PerRun<World>().LiveObjectCount(), device->pulses.size())
                       : ""};
}

int Run(int argc, char** argv) {
  Options options;
  if (!options.Parse(argc, argv)) return EXIT_SUCCESS;
  std::ifstream file;
  if (options.script != "-") {
    // On some platforms a directory opens as a stream without an error, so it is left unopened for
    // the next check to refuse.
    if (!std::filesystem::is_directory(options.script)) file.open(options.script);
    if (!file.is_open()) throw ArgumentError(fmt::format("Cannot read the script {}", options.script));
  }

  try {
    LogWatch log;
    Outcome outcome = PlayScript(options, file.is_open() ? file : std::cin, log);
    if (!outcome.failure) outcome.failure = log.UnexpectedError();
    // Logged after the watch has been asked, so this line cannot itself count as an unexpected
    // error.
    if (outcome.failure) Log::Error("Failed: {}", *outcome.failure);
    if (options.stats) std::cout << outcome.stats << '\n';
    return outcome.failure ? EXIT_FAILURE : EXIT_SUCCESS;
  } catch (const FirstSceneRefused&) {
    return kCannotStart;
  }
}

}  // namespace
}  // namespace Piecemeal::Playtest

int main(int argc, char** argv) {
  return Piecemeal::RunProgram([&] { return Piecemeal::Playtest::Run(argc, argv); });
}
