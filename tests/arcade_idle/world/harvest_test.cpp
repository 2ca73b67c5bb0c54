/*
 * Follows a plant from the first hit to the cleared and converted tile beneath it. Hits pay into
 * the wallet, send signals and change the plant's visible stage; once the plants of a cluster are
 * used up, the tile hides them and offers a sink, and paying the sink converts the tile. Tile and
 * stations are saved as separate records, so the restart test tries both load orders and a pair of
 * records that disagree.
 */
#include "arcade_idle/player/player_signals.h"
#include "arcade_idle/world/plants/resource_growable.h"
#include "arcade_idle/world/tiles/tile_convertible_base.h"
#include "arcade_idle/world/world_test.h"

namespace Piecemeal::ArcadeIdle {
namespace {

using Resource::ResourceGrowable;
using Tile::TileConvertibleBase;
using Tile::TileState;

class HarvestTest : public WorldTest {
 protected:
  static Ref<ResourceGrowable> Tree(std::string_view name = "Tree") { return Find<ResourceGrowable>(name); }
  // The first child stands for the current stage and changes as the plant is used up, so look it
  // up again after a hit.
  static Transform& Stage() { return Tree()->transform().Child(0); }
  static Ref<TileConvertibleBase> Plot() { return Find<TileConvertibleBase>(); }

  void Hit(int times) {
    for (int i = 0; i < times; ++i) {
      Tree()->Interact(1);
      // Outlasts the cooldown, so that the next hit of the loop counts.
      Wait(0.55f);
    }
  }

  void OpenPlot(bool stationsLoadFirst) {
    const std::string tile = R"({"TileConvertibleBase": {}, "TileEntitySaver": {"key": "tile"}})";
    const std::string station =
        R"({"ResourceTriggerEntity": {}, "ResourceTriggerEntitySaver": {"key": "stations"},
                                    "children": [{"name": "Sink", "template": "test/sink", "active": false}]})";
    // Siblings load in the order they are written, which is how the flag picks the saver that
    // reads its record first.
    Open(R"({"children": [)" + (stationsLoadFirst ? station + "," + tile : tile + "," + station) + R"(,
      {"name": "Grove", "ResourceCluster": {}, "children": [
        {"name": "Tree", "template": "test/tree"}, {"name": "Other", "template": "test/tree"}]}]})");
  }
};

TEST_F(HarvestTest, EachHitPaysOneUnitUntilThePlantIsUsedUpAndThenNothing) {
  Open(R"({"name": "Tree", "template": "test/tree", "position": [2, 0, 0]})");
  int completions = 0;
  float signalled = 0;
  Tree()->OnResourceComplete.Add(Tree(), [&] { ++completions; });
  using HitSignal = Signals::ResourceSignals::ResourceHitSignal;
  Service<SignalBus>()->Subscribe<HitSignal>(Tree(),
                                             [&](const HitSignal& hit) { signalled += hit.unitsGained; });
  EXPECT_EQ(Stage().Name(), "Full");

  Tree()->Interact(1);
  // The first of these two hits follows the one above without a pause and is ignored, so three
  // hits pay two units.
  Hit(2);
  EXPECT_EQ(Held(), 2) << "one of the three fell into the cooldown";
  EXPECT_EQ(Stage().Name(), "Half");
  EXPECT_THAT(Tree()->transform().Position(), IsNear({2, 0, 0}));

  Hit(5);
  EXPECT_EQ(Held(), 5);
  // The signals add up to 10 while 5 units were paid, so unitsGained must not be read as the
  // amount that reaches the wallet.
  EXPECT_EQ(signalled, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Stage().Name(), "Stump");
  EXPECT_EQ(Tree()->transform().ChildCount(), 1);
}

TEST_F(HarvestTest, TheHarvesterSwingsAsOftenAtAnyFrameRateAsAtSixty) {
  // With 1000 units and one taken per hit, the plant outlasts the whole run of swings.
  WriteContent("assets/test/logs.json", R"({"type": "PlantResourceData", "resourceId": 1, "cutSound": "chop",
    "unitPreviewObject": {"name": "Unit"}, "unitsPerResource": 1000, "unitReductionPerHit": 1,
    "resourceVisuals": [{"resourceVisuals": [{"name": "Stump"}, {"name": "Full"}]}]})");
  WriteContent("animations/test.json", R"({"Idle": {"length": 1, "loop": true},
    "Chop": {"length": 0.5, "events": {"Hit": 0.2}}})");
  const auto swingsTake = [&](int rate) {
    framesPerSecond = rate;
    Open(R"({"name": "Tree", "tag": "Resource", "SphereCollider": {}, "template": "test/tree"},
      {"name": "Reach", "SphereCollider": {"isTrigger": true, "radius": 2}, "Harvester": {"animation": "Reach"},
       "AnimationPlayer": {}, "PlayerAnimation": {"regularAnimationSet": {
         "moveBlendTransition": {"blend": [[0, "test#Idle"], [1, "test#Idle"]]}, "attackClip": "test#Chop",
         "hitClip": "test#Chop"}}})");
    std::vector<double> hits;
    using HitSignal = Signals::ResourceSignals::ResourceHitSignal;
    Service<SignalBus>()->Subscribe<HitSignal>(Tree(),
                                               [&](const HitSignal&) { hits.push_back(Time::Now()); });
    Wait(32);
    EXPECT_GT(hits.size(), 50);
    // Fifty intervals need 51 hits. EXPECT_GT does not stop the test, so the size is checked again
    // before indexing.
    return hits.size() > 50 ? hits[50] - hits[0] : 0;
  };
  // Fifty swings of 34 frames each, the default's length at 60 frames a second.
  const double atSixty = swingsTake(60);
  EXPECT_NEAR(atSixty, 50 * 34 / 60.0, 1e-3);
  for (const int rate : {20, 30, 144}) {
    SCOPED_TRACE(rate);
    // The allowance is two frames for the whole run, not for each swing. At 20 frames a second,
    // rounding every swing of 0.567 s up to 12 whole frames (0.6 s) would add about 1.7 s, far
    // beyond the 0.1 s allowed.
    EXPECT_NEAR(swingsTake(rate), atSixty, 2.0 / rate);
  }
}

TEST_F(HarvestTest, ARevivablePlantRisesAgainAfterItsTime) {
  Open(R"({"name": "Tree", "ResourceRevivable": {"resourceData": "test/logs"}})");
  // The 0.5% left over counts as nothing remaining. The plant returns between 1.9 and 2.05 s,
  // starting below the ground, and is exactly level half a second later.
  Tree()->ReduceBy(0.995f);
  Wait(1.9f);
  EXPECT_FALSE(Tree()->HasRemaining());
  Wait(0.15f);
  EXPECT_EQ(Stage().Name(), "Full");
  EXPECT_LT(Stage().LocalPosition().y, -1);
  Wait(0.5f);
  EXPECT_EQ(Stage().LocalPosition().y, 0);
}

TEST_F(HarvestTest, ATileClearsASecondAfterItsLastPlantButNeverUnderThePlayer) {
  OpenPlot(true);
  Tree()->ReduceBy(1);
  Wait(2);
  EXPECT_FALSE(Shows("Sink"));

  Plot()->OnCharacterEnter();
  Tree("Other")->ReduceBy(1);
  Wait(2);
  EXPECT_FALSE(Shows("Sink"));
  // The second has already run out while the player stood on the tile, so leaving clears it at
  // once, without another wait.
  Plot()->OnCharacterExit();
  EXPECT_TRUE(Shows("Sink"));
  EXPECT_FALSE(Shows("Grove"));
  EXPECT_EQ(Plot()->GetTileData(), (Tile::TileData{TileState::Unconverted, 1}));
}

TEST_F(HarvestTest, ClearedPartPaidAndConvertedTilesComeBackAsTheyWere) {
  for (const bool stationsLoadFirst : {true, false}) {
    OpenPlot(stationsLoadFirst);
    Tree()->ReduceBy(1);
    Tree("Other")->ReduceBy(1);
    // Nothing here waits out the second before clearing; the restart alone must bring the tile
    // back cleared. Likewise the 6 paid below must survive, so that 4 more complete the price.
    Reopen();
    EXPECT_TRUE(Shows("Sink"));
    EXPECT_FALSE(Shows("Grove"));

    Pay(6);
    Reopen();
    Pay(4);
    EXPECT_EQ(Plot()->GetTileState(), TileState::Converted);

    // As if the game had been killed between the writes of the two records.
    Restart();
    // The stations' record says the sink is paid while the tile's says Pending. The paid station
    // must win in either load order.
    Records::Save("tile", Tile::TileData{TileState::Pending, 1});
    Reopen();
    EXPECT_EQ(Plot()->GetTileState(), TileState::Converted);
    EXPECT_FALSE(Shows("Sink") || Shows("Grove"));

    Restart();
    for (const char* key : {"tile", "stations"}) Records::Delete(key);
  }
}

}  // namespace

}  // namespace Piecemeal::ArcadeIdle
