/*
 * Writes the templates and clips of a small runner level into the test's content, then builds the
 * level from them on request. The constructor has to run before Open, whose scene names those
 * templates. Open also starts to collect the results that the signal bus delivers, and the other
 * helpers act on the level that it loaded.
 */
#include "runner/track_test.h"

namespace Piecemeal::Runner {

TrackTest::TrackTest() {
  // The moving clips loop, while the aim is a pose and plays once.
  WriteContent("animations/track.json", R"({
    "Run": {"length": 1, "loop": true}, "Hop": {"length": 1, "loop": true}, "Crawl": {"length": 1, "loop": true},
    "Roll": {"length": 1, "loop": true}, "Aim": {"length": 1}})");
  // Body pieces, armour, bullets and rubble all build on this template, so a change to its size or
  // body reaches each of them.
  WriteContent("templates/track/loose.json", R"({"layer": "Pieces", "BoxCollider": {"size": 0.08},
    "RigidBody": {"frozen": "All", "useGravity": false, "looseLayer": "Debris"}, "MeshRenderer": {"mesh": "box"}})");
  // Ten centres from 0.05 to 0.95 fill one unit of height. The step of 0.1 leaves a gap of 0.02
  // between boxes of 0.08, so that neighbours do not touch.
  WriteContent("templates/track/column.json", R"({"children": [{"name": "Piece", "template": "track/loose",
    "tag": "Player", "UnitPart": {}, "position": [0, 0.05, 0], "repeat": {"count": 10, "step": [0, 0.1, 0]}}]})");
  // Placed at y 0, the wall reaches up to 4, above the top of the head at 3, so it meets every
  // column in its way.
  WriteContent("templates/track/wall.json", R"({"tag": "Obstacle", "layer": "Obstacles",
    "BoxCollider": {"size": [4, 8, 0.2]}, "RigidBody": {"frozen": "All"}, "BodyPartObstacle": {}})");
  WriteContent("templates/track/line.json",
               R"({"tag": "Trigger", "BoxCollider": {"isTrigger": true, "size": [8, 4, 1]}})");
  // The slab is a trigger because it builds on the line. Its rubble takes the loose piece but
  // lifts the freeze, so that the fragments can move.
  WriteContent("templates/track/block.json", R"({"position": [0, 0.5, 0],
    "BonusBlock": {"breakable": "Slab", "labelText": "Rank", "valueText": "Worth", "renderers": ["Slab"]},
    "children": [
      {"name": "Slab", "template": "track/line", "MeshRenderer": {"mesh": "box", "color": "#123456"},
       "Breakable": {"broken": {"name": "Rubble", "template": "track/loose", "RigidBody": {"frozen": "None"}}}},
      {"name": "Rank", "Text": {}}, {"name": "Worth", "Text": {}}]})");
  // Steering shifts the child while the run carries the root, so x is read from "Steering" and z
  // from "Player". The sensor, the gun, the armour and the columns hang below "Steering" and so
  // follow both.
  WriteContent("templates/track/player.json", R"({
    "PlayerStorage": {"possibleResources": [{"unitPreviewSprite": "icons/coin"}]},
    "SimplePlayerMover": {"moveSpeed": 10},
    "BodyPartsController": {"priorityList": ["Head", "Chest"]},
    "ArmorController": {"bodyPartsController": ".", "gunController": ".", "armorObjects": ["Boots", "Vest", "Helmet"]},
    "GunController": {"bodyParts": ".", "gunParent": "Gun", "aimRig": ".", "muzzlePoint": "Gun",
      "bulletPrefab": {"name": "Bullet", "template": "track/loose", "layer": "Bullets", "Bullet": {}}},
    "AnimationPlayer": {}, "AimRig": {"pose": "track#Aim"},
    "PlayerAnimationRunner": {"_animationPlayer": ".", "moveBlender": {"blend": [[[0, 0], "track#Run"]]}},
    "PlayerScrapAnimation": {"playerAnimation": ".", "rollClip": "track#Roll"},
    "PlayerBodyPartsVisual": {"playerAnimation": ".", "bodyGradient": ["#ff0000", "#0000ff"],
      "moveBlender": {"blend": [[[0, 0], "track#Run"]]}, "oneLegLostBlender": {"blend": [[[0, 0], "track#Hop"]]},
      "bothLegsLostBlender": {"blend": [[[0, 0], "track#Crawl"]]}},
    "PlayerBonusCharacterRoll": {}, "AddResourceOnCross": {},
    "children": [{"name": "Steering", "SwerveInputMovementGesture": {"target": "."}, "children": [
      {"name": "Sensor", "SphereCollider": {"isTrigger": true}, "PlayerSensorTrigger": {}, "BreakableSensor": {}},
      {"name": "Gun", "position": [0, 1, 1]},
      {"name": "Boots", "template": "track/loose"}, {"name": "Vest", "template": "track/loose"},
      {"name": "Helmet", "template": "track/loose"},
      {"name": "Chest", "template": "track/column", "position": [0, 1, 0], "UnitBodyPart": {"partOfTheBody": "Chest"}},
      {"name": "Head", "template": "track/column", "position": [0, 2, 0], "UnitBodyPart": {"partOfTheBody": "Head"}},
      {"name": "Left", "template": "track/column", "position": [-0.3, 0, 0], "UnitBodyPart": {"partOfTheBody": "LeftLeg"}},
      {"name": "Right", "template": "track/column", "position": [0.3, 0, 0], "UnitBodyPart": {"partOfTheBody": "RightLeg"}}]}]})");
}

// The scene text goes through fmt, hence the doubled braces. `player` follows a comma and so needs
// at least one member, which is why its default is a harmless one, while `track` fills a list of
// its own and may be empty.
void TrackTest::Open(std::string_view track, std::string_view player) {
  LoadObjects(fmt::format(R"([
    {{"name": "Level", "template": "level/services"}},
    {{"name": "Run", "InstallerList": {{"installers": ["installers#Runner", "installers#BodyPartsRun"]}},
      "SmallLevelInstaller": {{}}, "LevelManagerSmall": {{}}}},
    {{"name": "Player", "template": "track/player", {}}},
    {{"name": "Ladder", "position": [0, 0, 100], "BonusBlocksController": {{"bonusBlocks": 5, "startLevel": -2,
      "increaseLevelBy": 1, "colors": ["#ff0000", "#00ff00"], "bonusBlockPrefab": "templates/track/block",
      "finalBlockPrefab": {{"FinalBlock": {{"pivot": "."}}}}}}}},
    {{"name": "Track", "children": [{}]}}])",
                          player, track));
  // The bus and the "Run" object exist only once the scene is loaded. The lists are not cleared
  // here, so results from an earlier Open in the same test stay in them.
  const auto bus = Service<SignalBus>();
  bus->Subscribe<GameSignals::LevelCompleteSignal>(Named("Run"),
                                                   [this](const auto& win) { wins.push_back(win.level); });
  bus->Subscribe<GameSignals::LevelFailSignal>(Named("Run"),
                                               [this](const auto& fail) { fails.push_back(fail.level); });
}

void TrackTest::RunTo(float z) {
  StartRunning();
  // At 10 units a second, 20 seconds are enough for about 200 units, twice the way to the ladder.
  // A failed assertion leaves just this helper, and the calling test goes on.
  ASSERT_TRUE(WaitUntil([z] { return PositionOf("Player").z >= z; }, 20));
}

void TrackTest::Lose(int count, std::string_view region) {
  for (const Ref<Piece>& piece : PiecesOf(region)) {
    // The count goes down only for a piece that is still shown. With the first two already gone,
    // Lose(3) takes the third to the fifth, and a count above what is left takes them all.
    if (piece->IsActive() && count-- > 0) piece->Remove();
  }
}

}  // namespace Piecemeal::Runner
