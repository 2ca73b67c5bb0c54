#pragma once

#include "engine/core/object.h"

namespace Piecemeal::Tessavine::Lite::Utils {

/// The number of this build.
class BuildNumberContainer : public Asset {
 public:
  static void Describe(Type<BuildNumberContainer>& type);

  /// The run's container.
  static Ref<BuildNumberContainer> Instance();
  /// The resource "Tessavine/BuildNumber", or else a new container that says 0.
  static Ref<BuildNumberContainer> GetOrCreateInstance();

  int BuildNumber() const { return _buildNumber; }

 private:
  int _buildNumber = 0;
};

}  // namespace Piecemeal::Tessavine::Lite::Utils
