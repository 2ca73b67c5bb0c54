/*
 * Keeps one growing text for each key during a run, until finishing the key writes the text and
 * drops it.
 */
#include "utils/logging/concat_logger.h"

#include <map>

#include "engine/core/errors.h"
#include "engine/core/per_run.h"

namespace Piecemeal::LogUtils::ConcatLogger {
namespace {

struct UnfinishedLines {
  std::map<std::string, std::string> logs;
};

}  // namespace

void AppendPiece(const std::string& key, std::string_view piece) {
  // A new key starts as an empty text, so even an empty piece makes the key count as logged.
  PerRun<UnfinishedLines>().logs[key] += piece;
}

void FinishConcatLog(const std::string& key) {
  Guarded({}, [&] {
    auto& logs = PerRun<UnfinishedLines>().logs;
    if (!logs.contains(key)) {
      throw KeyNotFoundError(fmt::format("Nothing was logged under the key \"{}\"", key));
    }
    Piecemeal::Log::Write(LogLevel::Info, logs.at(key));
    // Erased after writing, so an exception from the write leaves the text in place.
    logs.erase(key);
  });
}

}  // namespace Piecemeal::LogUtils::ConcatLogger
