#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace Piecemeal {

class AudioClip;
class SceneObject;

/// Tells whoever listens that something happened in the interface. A button sends one for each click.
struct GameEventMessage {
  std::string name;
  Ref<SceneObject> source;  ///< May be empty.
};

/// In pixels from the bottom left.
struct ScreenRectangle {
  Vector2 min{0};
  Vector2 max{0};

  Vector2 Middle() const { return (min + max) / 2.f; }
  bool Overlaps(const ScreenRectangle& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

/// Questions about the interface as a whole. None of them needs anything to be drawn.
namespace Ui {

/// Listen to it, or fire it to send a message.
Event<GameEventMessage>& GameEvents();

/// Whether a touch at that screen point would land on a button, a slider or a graphic that blocks.
bool IsOver(const Vector2& screenPoint);

/// Where the topmost visible interface object of that name shows.
std::optional<ScreenRectangle> FindVisible(std::string_view name);
/// What every text on the screen reads.
std::vector<std::string> VisibleTexts();

}  // namespace Ui

/// The interface's sound controller. It remembers its own mute in the preferences store.
namespace UiSounds {

/// Does nothing for an empty clip, or while muted.
void Play(Ref<AudioClip> clip);
bool IsMuted();
void SetMuted(bool muted);

}  // namespace UiSounds
}  // namespace Piecemeal
