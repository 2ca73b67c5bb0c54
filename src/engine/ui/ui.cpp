/*
 * Answers questions about the interface through the run's `UiSystem`, and plays interface sounds
 * subject to a mute flag. The name and text searches walk the same survey and count an element
 * only if its rectangle projects to the screen. No state is kept here: the event and the system
 * belong to the run, the mute flag to the preferences.
 */
#include "engine/ui/ui.h"

#include "engine/audio/audio.h"
#include "engine/core/per_run.h"
#include "engine/storage/preferences.h"
#include "engine/ui/system/projection.h"
#include "engine/ui/system/ui_system.h"
#include "engine/ui/text.h"

namespace Piecemeal {
namespace Ui {

Event<GameEventMessage>& GameEvents() { return PerRun<Event<GameEventMessage>>(); }

bool IsOver(const Vector2& screenPoint) {
  const Ref<UiElement> hit = PerRun<UiSystem>().HitTest(screenPoint);
  return hit && hit->Blocks();
}

std::optional<ScreenRectangle> FindVisible(std::string_view name) {
  std::optional<ScreenRectangle> topmost;
  for (const auto& [element, appearance, depthTested] : PerRun<UiSystem>().Survey()) {
    if (element->Name() != name) continue;
    // A later match replaces an earlier one, so the last in survey order wins. A match that does
    // not project leaves the previous result standing.
    if (const auto bounds = Project(appearance.toClip, appearance.size)) topmost = bounds;
  }
  return topmost;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const auto& [element, appearance, depthTested] : PerRun<UiSystem>().Survey()) {
    const Ref<Text> text = element.As<Text>();
    // A text that has revealed nothing yet is skipped, so no entry is an empty string.
    if (!text || text->color.a <= 0 || text->RevealedText().empty()) continue;
    if (Project(appearance.toClip, appearance.size)) texts.emplace_back(text->RevealedText());
  }
  return texts;
}

}  // namespace Ui

namespace UiSounds {

constexpr std::string_view kMutedKey = "UiSoundsMuted";

void Play(Ref<AudioClip> clip) {
  if (clip && !IsMuted()) Audio::PlayOneShot(clip);
}

bool IsMuted() { return Preferences::GetInt(kMutedKey) != 0; }

void SetMuted(bool muted) { Preferences::SetInt(kMutedKey, muted ? 1 : 0); }

}  // namespace UiSounds
}  // namespace Piecemeal
