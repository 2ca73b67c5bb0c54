/*
 * Checks that game state survives a relaunch, and how often it is written. Tests of the write
 * timing use Hasty, a small component that counts how often its value is fetched for saving. The
 * others play in the yard with a wallet, stations and pick-ups, then reopen it or plant a record
 * beforehand and compare what comes back. Across a quit the amounts have to add up: what was paid,
 * taken or left lying may neither vanish nor count twice.
 */
#include "arcade_idle/exchange/saving/entity_saver.h"
#include "arcade_idle/exchange/stations/collect_resource_trigger.h"
#include "arcade_idle/wiring/giveaway.h"
#include "arcade_idle/world/machines/resource_converter.h"
#include "arcade_idle/yard_test.h"
#include "engine/storage/records.h"

namespace Piecemeal::ArcadeIdle {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Trigger::CollectResourceTrigger;
using Trigger::TriggerEntity;
using StationRecords = std::vector<TriggerEntity>;

/// Asks to be saved at its start and halfway through a load.
struct Hasty : Component, Generic::ISaveableEntity<int> {
  // Fires as the component starts, which may be before its record has been loaded.
  void Start() override { OnSave.Fire(); }
  void SetEntity(const int& entity) override {
    // Fires while value still holds the old number, so a save made on the spot would overwrite the
    // record with it.
    OnSave.Fire();
    value = entity;
  }
  // Counts the fetch and returns the value; the tests take the count as the number of writes.
  int GetEntity() override { return ++writes, value; }
  int GetEntityDefault() override { return -1; }

  void Change(int to) {
    value = to;
    OnSave.Fire();
  }

  int value = 0;
  int writes = 0;
};

// Gives the saver template a plain type that can be registered and named in the scene's JSON.
struct HastySaver : Generic::EntitySaver<int> {};

/// Throws three wood once in a saved game, from beside the pad, and keeps its record under "heap".
constexpr std::string_view kHeap =
    R"({"name": "Heap", "position": [-5, 0, 0], "CollectibleSpreader": {"parent": "."},
  "Giveaway": {"resource": "yard#Wood", "amount": 3, "mostLying": 5, "once": true},
  "GiveawayEntitySaver": {"key": "heap"}})";

/// Throws one wood at each drop, from beside the pad, and keeps its record under "kitchen".
constexpr std::string_view kKitchen =
    R"({"name": "Kitchen", "position": [-5, 0, 0], "FoodConverter": {"acceptableResource": "yard#Wood"},
  "GiveawayEntitySaver": {"key": "kitchen"}})";

class SaversTest : public YardTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override {
    YardTest::RegisterTypes(types);
    types.Add<Hasty, HastySaver>();
  }

  /// Takes every pick-up that has landed, and lets their units arrive.
  void CollectAll() {
    // The positions are copied before the walk, because a pick-up is destroyed once it is taken.
    std::vector<Vector3> lying;
    for (const auto& pickUp : Scenes::FindAll<CollectResourceTrigger>())
      lying.push_back(pickUp->transform().Position());
    for (const Vector3& position : lying) GoTo(position);
    Wait(1);
  }

  /// Relaunches: of the `thrown` pick-ups, those not `taken` lie on the ground again, and once they are
  /// collected the wallet holds all that were thrown.
  void ExpectTheRestBackInTheNextRun(float taken, int thrown) {
    // With 3 thrown and 1 taken, 2 must lie here and the wallet must hold 1. The wait further down
    // lets the pick-ups land, since they cannot be taken in the air.
    Reopen();
    EXPECT_THAT(Scenes::FindAll<CollectResourceTrigger>(), SizeIs(thrown - static_cast<int>(taken)));
    EXPECT_EQ(Held(), taken);
    Wait(1.5f);
    CollectAll();
    EXPECT_EQ(Held(), thrown);
  }

  Ref<Hasty> OpenHasty() {
    LoadObjects(R"([{"name": "Hasty", "Hasty": {}, "HastySaver": {"key": "n"}}])");
    return Find<Hasty>();
  }
};

TEST_F(SaversTest, ManyChangesInASecondMakeOneWriteAtOnceAndOneAfterIt) {
  const Ref<Hasty> hasty = OpenHasty();
  // Lets the save made at the start and its quiet second pass, so that the first change below is
  // free to be written at once.
  Wait(2);
  hasty->writes = 0;
  for (int i = 1; i <= 10; ++i) {
    hasty->Change(i);
    Step(2);
  }
  // The first change went out at once and the nine after it were held back. The later write
  // carries the newest value, 10, and skips those between.
  EXPECT_EQ(Records::Load<int>("n"), 1);
  Wait(0.75f);
  EXPECT_EQ(Records::Load<int>("n"), 10);
  Wait(3);
  EXPECT_EQ(hasty->writes, 2);

  // The -1 comes from GetEntityDefault, and the change to 11 does not replace it at once.
  Find<HastySaver>()->Delete();
  hasty->Change(11);
  EXPECT_EQ(Records::Load<int>("n"), -1) << "a deleted record comes back as the default";
}

TEST_F(SaversTest, AHeldBackWriteJoinsAnotherRecordsAndStillComesOnlyOnceASecond) {
  LoadObjects(R"([{"name": "A", "Hasty": {}, "HastySaver": {"key": "a"}},
                  {"name": "B", "Hasty": {}, "HastySaver": {"key": "b"}}])");
  const Ref<Hasty> a = Named("A")->GetComponent<Hasty>();
  const Ref<Hasty> b = Named("B")->GetComponent<Hasty>();
  Wait(2);
  // This write starts a quiet second for b. Half a second later a is free to write and b is not,
  // yet b's 2 goes out along with a's record.
  b->Change(1);
  Wait(0.5f);
  a->Change(1);
  b->Change(2);
  Step();
  EXPECT_EQ(Records::Load<int>("b"), 2) << "held back by its own second, but written with the other record";

  // Both records now change on each of 120 frames. If joining another's write went unlimited, the
  // two could keep pulling each other along and write on every frame, instead of three times at
  // most.
  a->writes = b->writes = 0;
  for (int frame = 0; frame < 120; ++frame) {
    a->Change(frame);
    b->Change(frame);
    Step();
  }
  EXPECT_LE(a->writes, 3);
  EXPECT_LE(b->writes, 3);
}

TEST_F(SaversTest, AWriteThatIsHeldBackIsMadeOnLosingFocusAndOnChangingScene) {
  const Ref<Hasty> hasty = OpenHasty();
  hasty->Change(5);
  // The save made at the start is less than a second old, so the 5 is still waiting. Without this
  // check the test could pass on an ordinary write.
  ASSERT_NE(Records::Load<int>("n"), 5);
  engine->SetFocus(false);
  EXPECT_EQ(Records::Load<int>("n"), 5);
  hasty->Change(6);
  // Replaces the scene, so the 6 has to be fetched from the component before it goes.
  LoadObjects("[]");
  EXPECT_EQ(Records::Load<int>("n"), 6);
}

TEST_F(SaversTest, ASaveAskedForBeforeOrDuringTheLoadFollowsItAndOverwritesNothing) {
  Records::Save("n", 42);
  const Ref<Hasty> hasty = OpenHasty();
  // Both early requests end in a single write of 42. Had the one inside SetEntity been met on the
  // spot, it would have stored the 0 that value held until then.
  EXPECT_EQ(hasty->value, 42);
  EXPECT_EQ(hasty->writes, 1);
  EXPECT_EQ(Records::Load<int>("n"), 42);
}

TEST_F(SaversTest, ARecordOfTheWrongShapeIsLoggedAndSavingGoesOn) {
  Records::Save("wallet", std::string("rubbish"));
  Records::Save("stations", 7);
  Open(kSink);
  // One error for each unreadable record; the station then starts as unpaid, with all 10 to go.
  EXPECT_THAT(TakeErrors(), SizeIs(2));
  EXPECT_EQ(Remaining(), 10);
  Give(3);
  Reopen();
  // Giving wood has replaced the wallet's bad record with a good one, so one error fewer is
  // logged.
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_EQ(Held(), 3);
}

TEST_F(SaversTest, ASaverWithoutAKeyFindsItsRecordInTheNextRun) {
  Open("", R"({"name": "Hasty", "Hasty": {}, "HastySaver": {}})");
  Find<Hasty>()->Change(8);
  // A key drawn from random numbers would come out differently with another seed, and the 8 would
  // not be found.
  seed = 2;
  Reopen();
  EXPECT_EQ(Find<Hasty>()->value, 8);
}

TEST_F(SaversTest, QuittingJustAfterAPaymentKeepsTheWalletAndTheStation) {
  Open(kSink);
  Give(9);
  StepIn();
  ASSERT_TRUE(WaitUntil([] { return Remaining() == 8; }));
  // Quits with units still in the air, where wallet and station could most easily disagree.
  Wait(0.1f);
  ASSERT_FALSE(Units().empty());
  const float remaining = Remaining();
  Reopen();
  EXPECT_EQ(Remaining(), remaining);
  // The station wants 10 and the player began with 9, so the wallet holds one less than what
  // remains, however many units were paid.
  EXPECT_EQ(Held(), remaining - 1);
}

TEST_F(SaversTest, AStationThatResetsOnItsLastUnitIsStoredAsUnpaid) {
  // Nine of the ten units are already paid, so one more satisfies the station and resets it.
  Records::Save("stations", StationRecords{{9}});
  Open(Sink(R"("resetTrigger": true)"));
  const auto sink = Find<Trigger::ResourceTriggerBase>();
  std::vector<float> seenByDrops;
  sink->OnResourceDrop.Add(sink, [&] { seenByDrops.push_back(sink->CurrentRequiredAmount()); });
  Wait(2);
  Give(1);
  StepIn();
  ASSERT_TRUE(WaitUntil([&] { return !seenByDrops.empty(); }));
  EXPECT_THAT(seenByDrops, ElementsAre(10)) << "the drop comes after the reset";
  EXPECT_THAT(Records::Load<StationRecords>("stations"), ElementsAre(TriggerEntity{0}));

  Reopen();
  EXPECT_FALSE(Find<Trigger::ResourceTriggerBase>()->WasPreviouslySatisfied());
  EXPECT_EQ(Remaining(), 10);
}

TEST_F(SaversTest, StationRecordsPairByPositionWhateverTheirNumber) {
  const std::string sinks = Sink("") + "," + Sink(R"("requiredAmount": 6)", "Second");
  Open(sinks);
  // Two stations store two records, both still at their defaults.
  EXPECT_EQ(Records::Load<StationRecords>("stations"), StationRecords(2));

  // One record for two stations: the first has 10 - 4 = 6 to go, and the second, without a record,
  // keeps its full 6.
  Records::Save("stations", StationRecords{{4}});
  Open(sinks);
  EXPECT_EQ(Remaining(), 6);
  EXPECT_EQ(Remaining("Second"), 6);

  // The first has 1 to go and is unpaid. The second has 6 - 5.5 = 0.5 to go, less than one unit,
  // which counts as paid. The third record has no station and changes nothing.
  Records::Save("stations", StationRecords{{9}, {5.5f}, {3}});
  Open(sinks);
  EXPECT_FALSE(Find<Trigger::ResourceTriggerBase>("Sink")->WasPreviouslySatisfied());
  EXPECT_TRUE(Find<Trigger::ResourceTriggerBase>("Second")->WasPreviouslySatisfied());
}

TEST_F(SaversTest, AStationThatHasNotStartedIsNotSavedAsPaid) {
  Open(Sink("") + R"(, {"name": "Hidden", "template": "yard/sink", "active": false})");
  Give(2);
  StepIn();
  Wait(2);
  Reopen();
  // The inactive station still takes its place in the list, with nothing paid, so the records keep
  // matching by position.
  EXPECT_THAT(Records::Load<StationRecords>("stations"), ElementsAre(TriggerEntity{2}, TriggerEntity{0}));
  Named("Hidden")->SetActive(true);
  Step();
  EXPECT_EQ(Remaining("Hidden"), 10);
}

TEST_F(SaversTest, PickUpsLeftLyingAreThrownAgainInTheNextRunAndAGiveawayForOnceStaysGiven) {
  Open("", kHeap);
  Find<Wiring::Giveaway>()->Throw();
  Wait(1.5f);
  GoTo(Find<CollectResourceTrigger>()->transform().Position());
  Wait(1);
  const float taken = Held();
  // One walk may take neighbouring pick-ups too, so the number is not fixed; the test needs at
  // least one taken and one left.
  ASSERT_THAT(taken, testing::AllOf(testing::Ge(1), testing::Lt(3)));

  ExpectTheRestBackInTheNextRun(taken, 3);

  Find<Wiring::Giveaway>()->Throw();
  Reopen();
  Find<Wiring::Giveaway>()->Throw();
  Wait(1.5f);
  EXPECT_THAT(Scenes::FindAll<CollectResourceTrigger>(), SizeIs(0));
  // The record says that the wood was given and that none is lying, so neither the relaunch nor
  // the second Throw brings any back.
  EXPECT_EQ(Records::Load<Generic::GiveawayEntity>("heap"), (Generic::GiveawayEntity{true, 0}));
}

TEST_F(SaversTest, AGiveawaysRecordThrowsNoMoreThanItsMostLying) {
  // The stored number is far above the mostLying of 5, which has to limit it.
  Records::Save("heap", Generic::GiveawayEntity{true, 1000000});
  Open("", kHeap);
  EXPECT_THAT(Scenes::FindAll<CollectResourceTrigger>(), SizeIs(5));
  Wait(1.5f);
  CollectAll();
  EXPECT_EQ(Held(), 5);
  EXPECT_EQ(Records::Load<Generic::GiveawayEntity>("heap").lying, 0);
}

TEST_F(SaversTest, AConvertersPickUpsThatWereNotCollectedComeBackInTheNextRunAndNoneIsPaidTwice) {
  Open("", kKitchen);
  for (int drop = 0; drop < 3; ++drop) Find<Colony::ResourceConverter>()->DropEnd({});
  Wait(1.5f);
  GoTo(Find<CollectResourceTrigger>()->transform().Position());
  Wait(1);
  const float taken = Held();
  ASSERT_THAT(taken, testing::AllOf(testing::Ge(1), testing::Lt(3)));
  // A fourth drop, so the relaunch has to bring back both those on the ground and this one.
  Find<Colony::ResourceConverter>()->DropEnd({});
  Step();  // so that the game ends with one still in the air

  ExpectTheRestBackInTheNextRun(taken, 4);

  Reopen();
  EXPECT_THAT(Scenes::FindAll<CollectResourceTrigger>(), SizeIs(0));
  EXPECT_EQ(Held(), 4);
  EXPECT_EQ(Records::Load<Generic::GiveawayEntity>("kitchen"), (Generic::GiveawayEntity{true, 0}));
}

}  // namespace
}  // namespace Piecemeal::ArcadeIdle
