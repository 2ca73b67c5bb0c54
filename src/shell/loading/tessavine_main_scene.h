#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Piecemeal::Zuvel {

/// Carries its object over from the boot scene, and removes itself once the active scene has changed.
class TessavineMainScene final : public Component {
 public:
  static void Describe(Type<TessavineMainScene>& type);

  bool showLogs = false;

  /// Writes to the log only with `showLogs`.
  void Log(std::string info);
  void Ready() {}

 private:
  void Start() override;
};

/// Is no longer needed, and says so in the log.
class TessavineExtraInit final : public Component {
 private:
  void OnWake() override;
};

}  // namespace Piecemeal::Zuvel
