#pragma once

#include <memory>
#include <string>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace Piecemeal {

class DebugPanel;
namespace Tessavine::Analytics {
class AnalyticsManager;
}
namespace Tessavine::Lite::Utils {
class ISaveSystem;
}

/// What the game offers in the debug panel.
class DebugOptions {
 public:
  using Hub = Tessavine::Analytics::AnalyticsManager;
  using SaveSystem = Tessavine::Lite::Utils::ISaveSystem;

  static DebugOptions& Current() { return PerRun<DebugOptions>(); }
  static void AddAnalyticsDependencies(std::shared_ptr<Hub> analyticsManager);
  static void AddFrameworkLiteDependencies(std::shared_ptr<SaveSystem> saveSystem);
  /// Adds the options below to `panel`.
  static void ListIn(DebugPanel& panel);

  /// These warn when no hub has been handed over.
  void SendGameStartEvent();
  void SendGameCompletedEvent();
  void SendGameFailedEvent();
  void SendCustomEvent();
  void SendCustomEventWithValue();

  /// Empties the save file; the level counters and records lie elsewhere. Without a save system that was
  /// handed over, it asks the service locator.
  void RemoveAllSavedData();
  static std::string VersionNumber();
  static int BuildNumber();

 private:
  bool CheckHub() const;

  std::shared_ptr<Hub> _analyticsManager;
  std::shared_ptr<SaveSystem> _saveSystem;
};

/// Hands the debug options their services as the game starts, and lists them in the panel.
class DebugOptionsInitializer final : public Component {
 public:
  static void Describe(Type<DebugOptionsInitializer>& type);

  Ref<DebugPanel> panel;

 private:
  void OnWake() override;

  std::shared_ptr<DebugOptions::Hub> _analyticsManager;
  std::shared_ptr<DebugOptions::SaveSystem> _saveSystem;
};

}  // namespace Piecemeal
