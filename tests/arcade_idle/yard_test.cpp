/*
 * Builds the yard level out of content files and drives its player from station to station. The
 * constructor writes the assets and templates, and Open fills the scene text with a test's
 * stations and wallet settings, saves it as a scene and loads it. Changes to the wallet fields
 * must therefore come before Open. GoTo, Units and WatchStation then act on the loaded scene.
 */
#include "arcade_idle/yard_test.h"

namespace Piecemeal::ArcadeIdle {

YardTest::YardTest() {
  // Three assets share one file and are addressed by key, as in "yard#Wood". Coin names no
  // collectible object, unlike Wood.
  WriteContent("assets/yard.json", R"({
    "Wood": {"resourceId": 1, "unitPreviewSprite": "icons/wood",
             "unitPreviewObject": "templates/yard/unit", "unitCollectibleObject": "templates/yard/pick_up"},
    "Coin": {"resourceId": 3, "unitPreviewSprite": "icons/coin",
             "unitPreviewObject": "templates/yard/unit"},
    "Speed": {"type": "Stat"}})");
  // Units() finds these models by the start of this name, so renaming it would leave that list
  // empty.
  WriteContent("templates/yard/unit.json", R"({"name": "Unit", "MeshRenderer": {"mesh": "box"}})");
  WriteContent("templates/yard/pick_up.json", R"({"name": "PickUp", "tag": "Trigger",
    "SphereCollider": {"isTrigger": true}, "CollectResourceTrigger": {"resource": "yard#Wood"}})");
  WriteContent("templates/yard/station.json", R"({"tag": "Trigger",
    "BoxCollider": {"isTrigger": true, "size": 2}, "children": [{"name": "Model"},
      {"name": "Sign", "Canvas": {"space": "World"}, "CanvasGroup": {}, "children": [
        {"name": "Amount", "Text": {}}, {"name": "Total", "Text": {}},
        {"name": "Fill", "Image": {}}, {"name": "Icon", "Image": {}}]}]})");
  // Model, Sign, Amount, Fill and Icon are children that come from the station template, so the
  // names here must match the ones there.
  WriteContent("templates/yard/sink.json", R"({"template": "yard/station",
    "ResourceTriggerSink": {"requiredResource": "yard#Wood", "requiredAmount": 10, "resetTrigger": false,
                            "visual": "Model"},
    "ResourceFillerView": {"ui": "Sign", "requiredText": "Amount", "fillImg": "Fill", "previewImg": "Icon"}})");
  WriteContent("templates/yard/player.json", R"({
    "CapsuleCollider": {"center": [0, 1, 0]}, "CharacterMotor": {}, "PlayerInput": {}, "PlayerTileSensor": {},
    "PlayerMover": {"motor": ".", "tileSensor": ".", "speedStat": "yard#Speed"}, "PlayerHud": {},
    "children": [{"name": "Sensor", "SphereCollider": {"isTrigger": true, "center": [0, 0.5, 0]},
                  "PlayerSensorTrigger": {}, "PlayerSensorResource": {}}]})");
}

void YardTest::Open(std::string_view stations, std::string_view others) {
  // fmt turns doubled braces into single ones and fills the bare pairs in order: class, fields,
  // neighbours of the wallet, stations, others. The wallet's fields and neighbours follow a comma,
  // so they must not be empty.
  WriteContent("scenes/yard.json", fmt::format(R"({{"objects": [
    {{"name": "Level", "template": "level/services", "BigLevelInstaller": {{}}}},
    {{"name": "Ground", "layer": "Tiles", "TileBase": {{}},
      "BoxCollider": {{"size": [20, 1, 20], "center": [0, -0.5, 0]}}}},
    {{"name": "Player", "template": "yard/player", "children": [
      {{"name": "Wallet", "{}": {{"possibleResources": ["yard#Wood", "yard#Coin"], "toStorageSeries": {{}},
          "fromStorageSeries": {{"type": "MoveStaticCurve", "duration": 0.5}},
          "fromStorageParallel": {{"duration": 0.5}}, {}}},
        "ResourcesEntitySaver": {{"key": "wallet"}}, {}}}]}},
    {{"name": "Stations", "position": [5, 0, 0], "ResourceTriggerEntity": {{}},
      "ResourceTriggerEntitySaver": {{"key": "stations"}}, "children": [{}]}},
    {{"name": "Others", "children": [{}]}},
    {{"name": "Camera", "position": [0, 20, 0], "rotation": [90, 0, 0], "Camera": {{}}}}]}})",
                                               walletClass, walletFields, besideWallet, stations, others));
  // The scene needs a frame to get going before a test looks at it.
  Scenes::Load("yard");
  Step();
}

// Loads the scene file that the last Open wrote, so Open must have run before.
void YardTest::Reopen() {
  Restart();
  Scenes::Load("yard");
  Step();
}

std::string YardTest::Sink(std::string_view fields, std::string_view name) {
  // Of the triple braces, two make the JSON brace and one belongs to the placeholder. Fields of
  // "requiredAmount": 3 give "ResourceTriggerSink": {"requiredAmount": 3}, laid over the
  // template's own values.
  return fmt::format(R"({{"name": "{}", "template": "yard/sink", "ResourceTriggerSink": {{{}}}}})", name,
                     fields);
}

std::string YardTest::Station(std::string_view components) {
  return fmt::format(R"({{"name": "Station", "template": "yard/station", {}}})", components);
}

void YardTest::GoTo(const Vector3& position) {
  // Places the player directly instead of walking there, so it works while the speed is 0.
  Named("Player")->transform().SetPosition(position);
  Wait(0.05f);
}

std::vector<Ref<Transform>> YardTest::Units() {
  std::vector<Ref<Transform>> units = Scenes::FindAll<Transform>();
  // Matches the start of the name, so units with something added after "Unit" count too.
  std::erase_if(units, [](const Ref<Transform>& unit) { return !unit->Name().starts_with("Unit"); });
  return units;
}

void YardTest::WatchStation(std::string_view name) {
  const auto station = Find<Trigger::TriggerBase>(name);
  // The station owns the listener, so the counting ends with it and has to be asked for again
  // after Reopen. The total itself is not reset.
  station->onTriggerSatisfied.Add(station, [this] { ++satisfactions; });
}

}  // namespace Piecemeal::ArcadeIdle
