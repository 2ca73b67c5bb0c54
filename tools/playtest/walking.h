#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "playtest/driver.h"

namespace Piecemeal::Playtest {

/// The active object of that name that is nearest to the player, or the first when there is no player.
Ref<SceneObject> FindNearest(std::string_view name);

/// Works the joystick until the player stands at that object, or against it when it is solid, then lets go.
/// Raises a `ScriptError` when `seconds` pass first.
void WalkTo(Driver& driver, std::string_view name, float seconds);

}  // namespace Piecemeal::Playtest
