/*
 * Runs the shop badge on the screen before a level, and hides that screen when play begins.
 * Whenever the view's visibility changes, the stored availability flag is read again and the badge
 * is set to match.
 */
#include "shell/screens/pre_game_extended_ui.h"

#include "engine/storage/preferences.h"
#include "engine/tween/transform_tweens.h"
#include "shell/flow/game_signals.h"

namespace Piecemeal::Zuvel {
namespace {

constexpr std::string_view kItemAvailableKey = "ISITEMAVAILABLE";
constexpr float kBadgePulseScale = 1.2f;
constexpr float kBadgePulseSeconds = 0.5f;

}  // namespace

void PreGameExtendedUI::Describe(Type<PreGameExtendedUI>& type) {
  type.Required("view", &PreGameExtendedUI::view)
      .Field("shopView", &PreGameExtendedUI::shopView)
      .Required("shopNotificationImg", &PreGameExtendedUI::shopNotificationImg)
      .Inject(&PreGameExtendedUI::_signalBus);
}

void PreGameExtendedUI::OnEnabled() {
  view->onVisibilityChanged.Add(WhileEnabled(), [this] { LoadPreGame(); });
  _signalBus->Subscribe<GameSignals::LevelStartSignal>(WhileEnabled(), [this] { Debug_StartGame(); });
}

// Only a stored value of exactly 1 lights the badge.
void PreGameExtendedUI::LoadPreGame() { SetNotificationOfShop(Preferences::GetInt(kItemAvailableKey) == 1); }

void PreGameExtendedUI::SetNotificationOfShop(bool shown) {
  Transform& badge = shopNotificationImg->transform();
  // The endless pulse is stopped before the scale is reset, or it would go on changing it.
  // Repeated calls therefore leave one tween at most, and a hidden badge none.
  _shopNotiTween.Kill();
  badge.SetLocalScale(kOne);
  shopNotificationImg->SetEnabled(shown);
  if (!shown) return;
  _shopNotiTween =
      Tweens::Scale(badge, kBadgePulseScale, kBadgePulseSeconds).SetLoops(kForEver, LoopType::ThereAndBack);
}

void PreGameExtendedUI::Debug_StartGame() {
  // The exchange returns the old flag, so only the first level start in this component's life
  // hides the view.
  if (!std::exchange(_levelStarted, true)) view->Hide();
}

}  // namespace Piecemeal::Zuvel
