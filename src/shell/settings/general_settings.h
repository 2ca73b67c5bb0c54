#pragma once

#include <string>

#include "engine/core/object.h"

namespace Piecemeal::Zuvel {

/// The identity of the build.
struct CustomPlayerSettings {
  static void Describe(Type<CustomPlayerSettings>& type);

  std::string gameName = "Game Name";
  std::string bundleIdentifier = "com.tessavine.gamename";
  std::string buildVersion = "1.0.0";

  /// Editor actions; a running game cannot change its own identity.
  void ResetSettings() {}
  void FetchSettings() {}
  void Save() {}
};

/// Which level scenes there are, and which are replayed once all have been won.
struct LevelSettings {
  static void Describe(Type<LevelSettings>& type);

  int repeatFrom = 1;   ///< The first level that is replayed; at most `totalLevels`.
  int totalLevels = 0;  ///< The number of the last level scene.

  /// Sets `totalLevels` to the highest number that names a scene of the build list, or -1. Always true.
  bool Validate();
  bool ShowNotSyncMessage() { return !Validate(); }
};

/// The settings asset that holds the build's identity and its range of levels.
class GeneralSettings : public Asset {
 public:
  static void Describe(Type<GeneralSettings>& type);

  CustomPlayerSettings playerSettings;
  LevelSettings levelSettings;
};

}  // namespace Piecemeal::Zuvel
