#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace Piecemeal {

/// Goes back to the boot scene when F1 is pressed.
class BuildManager final : public Component {
 private:
  void Update() override {
    if (Input::KeyWentDown(Key::F1)) Scenes::Load(0);
  }
};

}  // namespace Piecemeal
