#pragma once

#include "arcade_idle/exchange/stations/resource_trigger_base.h"
#include "arcade_idle/exchange/wallet/player_storage_dynamic.h"
#include "arcade_idle/player/movement/player_input.h"
#include "engine/scene/assets.h"
#include "support/game_test.h"

namespace Piecemeal::ArcadeIdle {

/// A level of one large tile with the real player on it, a wallet of wood and coins that is saved under
/// "wallet", and a group of stations on a pad that is saved under "stations".
/// The player's speed is 0 until a test raises it, so it can count as walking and stay where it is.
class YardTest : public GameTest {
 protected:
  static inline const Vector3 kPad{5, 0, 0};
  /// Takes 10 wood, once.
  static constexpr std::string_view kSink = R"({"name": "Sink", "template": "yard/sink"})";

  YardTest();

  void Open(std::string_view stations = "", std::string_view others = "");
  /// Quits, and opens the same level in another run.
  void Reopen();
  /// `kSink` with other fields.
  static std::string Sink(std::string_view fields, std::string_view name = "Sink");
  /// An object called "Station" with a trigger and a sign, and these `components`.
  static std::string Station(std::string_view components);

  /// Each runs the frames that the sensor takes to notice.
  void GoTo(const Vector3& position);
  void StepIn() { GoTo(kPad); }
  void StepOut() { GoTo(kZero); }
  static void Steer(const Vector2& joystick) { Find<Player::PlayerInput>()->ProcessInput(joystick); }

  static Ref<Resource::ResourceData> Wood() { return Assets::Load<Resource::ResourceData>("yard#Wood"); }
  static Ref<Resource::ResourceData> Coin() { return Assets::Load<Resource::ResourceData>("yard#Coin"); }
  static Ref<Player::PlayerStorageDynamic> Wallet() { return Find<Player::PlayerStorageDynamic>(); }
  static void Give(float amount) { Wallet()->GainResource(Wood(), amount); }
  static float Held(Ref<Resource::ResourceData> kind = Wood()) {
    return Wallet()->Resources().AmountOf(kind);
  }
  static float Remaining(std::string_view station = "Sink") {
    return Find<Trigger::ResourceTriggerBase>(station)->CurrentRequiredAmount();
  }
  /// The models of units, flying or piled.
  static std::vector<Ref<Transform>> Units();
  /// Counts in `satisfactions` from now on.
  void WatchStation(std::string_view name);

  /// What `Open` makes the wallet of: its class, and members to add to its fields and to its object.
  std::string walletClass = "PlayerStorageDynamic";
  std::string walletFields = R"("seriesSendDelay": [0.05, 0.1])";
  std::string besideWallet = R"("active": true)";
  int satisfactions = 0;
};

}  // namespace Piecemeal::ArcadeIdle
