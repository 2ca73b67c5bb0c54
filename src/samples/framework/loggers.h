#pragma once

#include <string>

namespace Piecemeal::Tessavine::Lite::Samples {

/// A service with two implementations, for an installer to choose between.
class ILogger {
 public:
  virtual ~ILogger() = default;

  virtual void Log(const std::string& message) = 0;
};

/// Writes info lines to the engine's log.
class EngineLog final : public ILogger {
 public:
  void Log(const std::string& message) override;
};

/// Writes lines to standard output.
class ConsoleLog final : public ILogger {
 public:
  void Log(const std::string& message) override;
};

}  // namespace Piecemeal::Tessavine::Lite::Samples
