/*
 * Counts up how many characters of a text may show, frame by frame, and ends through Skip(),
 * whether the count or a caller gets there first.
 */
#include "engine/ui/controls/typewriter.h"

#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace Piecemeal {

void Typewriter::Describe(Type<Typewriter>& type) {
  type.Required("text", &Typewriter::text).Operation("Skip", &Typewriter::Skip);
}

void Typewriter::Validate() {
  if (!text) text = object().GetComponentInChildren<Text>(Inactive::Include);
}

void Typewriter::Write(std::string_view content, float charactersPerSecond, Owner owner,
                       std::function<void()> onEnd) {
  text->SetText(content);
  text->SetRevealed(0);
  _onEnd.Clear();
  _onEnd.Add(owner, std::move(onEnd));
  _speed = charactersPerSecond;
  _typed = 0;
  _typing = true;
}

void Typewriter::Skip() {
  // The flag falls before the callback runs, so IsTyping() is already false in there and a second
  // Skip() does nothing.
  if (!std::exchange(_typing, false)) return;
  text->SetRevealed(std::nullopt);
  _onEnd.Fire();
}

void Typewriter::Update() {
  if (!_typing) return;
  // Kept as a fraction, since a frame may add less than one character: 30 a second over 0.016 s is
  // 0.48.
  _typed += _speed * Time::Delta(Clock::Real);
  text->SetRevealed(ToInt(_typed));
  if (_speed <= 0 || text->RevealedCount() == text->CharacterCount()) Skip();
}

}  // namespace Piecemeal
