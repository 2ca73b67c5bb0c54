/*
 * Writes a message to the engine's log or to standard output, through `{}` so that braces in it
 * print unchanged.
 */
#include "samples/framework/loggers.h"

#include "engine/core/log.h"

namespace Piecemeal::Tessavine::Lite::Samples {

void EngineLog::Log(const std::string& message) { Piecemeal::Log::Info("{}", message); }

void ConsoleLog::Log(const std::string& message) { fmt::print("{}\n", message); }

}  // namespace Piecemeal::Tessavine::Lite::Samples
