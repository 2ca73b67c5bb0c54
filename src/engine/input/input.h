#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/maths.h"

namespace Piecemeal {

// clang-format off
/// `Other` stands for every key that has no name here.
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  F1, F2, F3, F4, F12, Space, Return, Tab, Escape, Other
};
// clang-format on

/// The key of that name, in either case.
std::optional<Key> KeyNamed(std::string_view name);

/// One finger on the screen, or the mouse while its button is held. However short a touch is, it shows
/// for one frame as it goes down and for a later one as it lifts.
struct Finger {
  /// Asks the UI about its present position.
  bool IsOverUi() const;
  /// `motion` as it would be on a screen of 1080 × 1920, so a drag gives the same total in any window.
  Vector2 ScaledMotion() const;

  int id = 0;              ///< The same from going down to lifting.
  Vector2 position;        ///< Pixels from the bottom left.
  Vector2 startPosition;   ///< Where it went down.
  Vector2 motion;          ///< Pixels since the last frame; zero as it goes down and as it lifts.
  bool wentDown = false;   ///< This is its first frame.
  bool isDown = false;     ///< False in its last frame.
  bool cancelled = false;  ///< The loss of focus lifted it, which is no click.
  bool startedOverUi = false;
};

/// What the player does in this frame.
namespace Input {

/// In the order they went down, those that lifted in this frame included. Good until the frame ends.
std::span<const Finger> Fingers();
/// Fired for each finger in every frame, after the services' per-frame hooks and before `Update`.
Event<Finger>& OnFingerUpdate();
/// Whether UI that takes touches lies at this screen point.
bool IsOverUi(const Vector2& point);

/// The primary pointer is the first finger. It is held from the frame in which it went down.
bool PointerWentDown();
bool PointerHeld();
bool PointerWentUp();
/// Pixels from the bottom left; it stays where the finger lifted.
Vector2 PointerPosition();

bool KeyWentDown(Key key);
bool AnyKeyOrButtonHeld();

}  // namespace Input
}  // namespace Piecemeal
