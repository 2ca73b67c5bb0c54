#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Piecemeal {

/// Reads scenes when it starts and throws them away, so that their templates, sounds and sprites are at hand
/// when they are really loaded.
class Preloader : public Component {
 public:
  static void Describe(Type<Preloader>& type);

  std::vector<std::string> scenes;

 private:
  void Start() override;
};

}  // namespace Piecemeal
