/*
 * Answers the game's questions about fingers, pointer and keys by reading the current
 * `InputQueue`, and keeps no state of its own.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>

#include "engine/core/text.h"
#include "engine/device/screen.h"
#include "engine/input/input_queue.h"

namespace Piecemeal {
namespace {

const Vector2 kReferenceScreen{1080, 1920};

InputQueue& Queue() { return InputQueue::Current(); }

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  // `std::tolower` is undefined for most negative values, so letters pass as `unsigned char`.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  // Stops before `Other`, so the catch-all cannot be asked for by name.
  for (int index = 0; index < static_cast<int>(Key::Other); ++index) {
    const auto key = static_cast<Key>(index);
    if (std::ranges::equal(ToText(key), name, {}, lower, lower)) return key;
  }
  return std::nullopt;
}

bool Finger::IsOverUi() const { return Input::IsOverUi(position); }

// In a window of 540 × 960 a motion of (10, 10) becomes (20, 20).
Vector2 Finger::ScaledMotion() const { return motion * kReferenceScreen / Vector2(Screen::Current().size); }

std::span<const Finger> Input::Fingers() { return Queue().State().fingers; }
Event<Finger>& Input::OnFingerUpdate() { return Queue().onFingerUpdate; }
// Until a test is set, no point is over UI.
bool Input::IsOverUi(const Vector2& point) { return Queue().overUiTest && Queue().overUiTest(point); }

bool Input::PointerWentDown() { return Queue().State().pointer.wentDown; }
bool Input::PointerHeld() { return Queue().State().pointer.isDown; }
bool Input::PointerWentUp() { return Queue().State().pointerWentUp; }
Vector2 Input::PointerPosition() { return Queue().State().pointer.position; }

bool Input::KeyWentDown(Key key) { return std::ranges::count(Queue().State().keysGoneDown, key) > 0; }
bool Input::AnyKeyOrButtonHeld() { return PointerHeld() || !Queue().State().keysHeld.empty(); }

}  // namespace Piecemeal
