/*
 * Supplies a small world in which stations and plants can run without a real player. The
 * constructor writes the templates, Open wraps a test's objects in the services, sound, camera and
 * wallet they need, and Reopen loads the same text again after a restart. The static helpers then
 * find objects in the current scene, so they work only once Open has run.
 */
#pragma once

#include "arcade_idle/exchange/stations/resource_trigger_sink.h"
#include "arcade_idle/exchange/wallet/player_storage_dynamic.h"
#include "arcade_idle/player/i_player_mover.h"
#include "arcade_idle/world/props/global_signals.h"
#include "engine/inject/installer.h"
#include "engine/scene/assets.h"
#include "support/game_test.h"

namespace Piecemeal::ArcadeIdle {

/// Binds what stations and plants ask for, and stands in for a player who never moves.
class StandingPlayer : public InstallerComponent, public Player::IPlayerMover {
 public:
  void InstallBindings(Container& container) override {
    container.BindFromHierarchy<Player::PlayerStorageDynamic>();
    // This component is itself the mover that the lookup finds, as Open puts it on the Level
    // object.
    container.BindFromHierarchy<Player::IPlayerMover>();
    container.DeclareSignals<Pombrey::Global::GlobalSignals::PathUpdateSignal>();
  }
  // The direction and the flag below must agree, or code that reads both would see a player
  // walking nowhere.
  Vector3 GetMoveDirection() const override { return kZero; }
  bool IsPlayerMoving() const override { return false; }
};

/// A bare world with a wallet for the kind "test/logs". Its templates are "test/sink", which asks for 10,
/// and "test/tree", which takes five hits.
class WorldTest : public GameTest {
 protected:
  WorldTest() {
    // A full plant holds 10 units and loses 2 per hit, hence 10 / 2 = 5 hits.
    WriteContent("assets/test/logs.json", R"({
      "type": "PlantResourceData", "resourceId": 1, "unitPreviewSprite": "icons/wood", "cutSound": "chop",
      "unitPreviewObject": {"name": "Unit"}, "unitCollectibleObject": "templates/test/pick_up",
      "unitsPerResource": 10, "unitReductionPerHit": 2,
      "resourceVisuals": [{"resourceVisuals": [{"name": "Stump"}, {"name": "Half"}, {"name": "Full"}]}]})");
    WriteContent(
        "templates/test/pick_up.json",
        R"({"name": "PickUp", "SphereCollider": {}, "CollectResourceTrigger": {"resource": "test/logs"}})");
    WriteContent("templates/test/tree.json", R"({"ResourceGrowable": {"resourceData": "test/logs"}})");
    // Pad and Counter are children of the template, so Shows("Pad") and Shows("Counter") tell what
    // this station displays. With two sinks in a world, these names occur twice.
    WriteContent("templates/test/sink.json", R"({
      "BoxCollider": {"isTrigger": true},
      "ResourceTriggerSink": {"requiredResource": "test/logs", "requiredAmount": 10, "visual": "Pad"},
      "ResourceCountView": {"ui": "Counter", "currentText": "Counter", "requiredText": "Counter", "previewImg": "Counter"},
      "children": [{"name": "Pad"}, {"name": "Counter", "Text": {}, "Image": {}}]})");
    // Each "." points back at the object itself, so one object plays the part of canvas, moving
    // part, text and image.
    WriteContent("templates/test/floating.json", R"({
      "name": "Floating", "CanvasGroup": {}, "Text": {}, "Image": {}, "FloatingImageText": {
        "targetCanvas": ".", "movingPart": ".", "billboard": ".", "targetTextMesh": ".", "targetImage": "."}})");
  }

  void RegisterTypes(TypeRegistry& types) override {
    // The base class registers its own types first; StandingPlayer has to follow, because the JSON
    // in Open names it.
    GameTest::RegisterTypes(types);
    types.Add<StandingPlayer>();
  }

  /// Opens the world with `objects`, which are separated by commas.
  void Open(std::string objects) {
    // Kept for Reopen. As the parameter is taken by value, Reopen can pass `_objects` itself: it
    // is copied before this line moves into it.
    _objects = std::move(objects);
    // The fixed part ends in a comma, so `objects` must hold at least one object for the list to
    // be valid JSON.
    LoadObjects(R"([
      {"name": "Level", "LevelInstaller": {}, "StandingPlayer": {}, "FloatingImageTextSpawner": {}, "InstallerList": {
        "installers": [{"type": "FloatingImageTextInstaller", "floatingImageTextPrefab": "templates/test/floating"}]}},
      {"name": "Sound", "template": "shell/sound"}, {"name": "Camera", "position": [0, 0, -10], "Camera": {}},
      {"name": "Wallet", "PlayerStorageDynamic": {"possibleResources": ["test/logs"],
        "fromStorageSeries": {}, "fromStorageParallel": {}, "toStorageSeries": {}}},)" +
                _objects + "]");
  }

  /// Quits, and opens the same world on the same data folder.
  void Reopen() {
    // The restart ends the old run but leaves its saved records in place, and these are what Open
    // then loads.
    Restart();
    Open(_objects);
  }

  static Ref<Resource::ResourceData> Logs() { return Assets::Load<Resource::ResourceData>("test/logs"); }
  static Ref<Player::PlayerStorageDynamic> Wallet() { return Find<Player::PlayerStorageDynamic>(); }
  static float Held() { return Wallet()->Resources().AmountOf(Logs()); }
  static Ref<Trigger::ResourceTriggerSink> Sink(std::string_view name = "Sink") {
    return Find<Trigger::ResourceTriggerSink>(name);
  }
  // Goes straight to the station and does not pass through the wallet, so a test can pay without
  // first gaining logs.
  static void Pay(float amount, std::string_view sink = "Sink") {
    Sink(sink)->ReceiveResource(Logs(), amount);
  }
  // False as well when a parent is hidden: Hut does not show while Isle is locked.
  static bool Shows(std::string_view name) { return Named(name)->IsActiveInHierarchy(); }

 private:
  std::string _objects;
};

}  // namespace Piecemeal::ArcadeIdle
