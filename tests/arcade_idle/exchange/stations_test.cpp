/*
 * Walks the player onto the different kinds of station and checks what is paid, shown and handed
 * out. A test describes its station in JSON, opens the yard, gives the player goods and steps in
 * or out. WatchStation feeds the satisfactions count that many of the tests compare. Goods travel
 * as flying units, so the waits decide whether a check or a quit falls before or after they land.
 */
#include "arcade_idle/exchange/flights/collectible_spreader.h"
#include "arcade_idle/exchange/stations/collect_resource_trigger.h"
#include "arcade_idle/exchange/stations/machine_animation_base.h"
#include "arcade_idle/exchange/stations/resource_trigger_sink.h"
#include "arcade_idle/yard_test.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"

namespace Piecemeal::ArcadeIdle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Trigger::CollectResourceTrigger;
using Trigger::ResourceTriggerSink;

/// A machine that works until the test lets it finish.
struct HandCrank : Project::Scripts::Project::Generic::MachineAnimationBase {
  // Keeps the callback instead of calling it, so the machine stays at work until a test calls
  // finish. The station has to have started the machine by then.
  void ProcessAnimation(const Callback& onComplete) override { finish = onComplete; }
  Callback finish;
};

class StationKindsTest : public YardTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override {
    YardTest::RegisterTypes(types);
    types.Add<HandCrank>();
  }

  // By default the converter has no machine and pays out by itself; passing "." names the
  // HandCrank on the same object. The given fields come last in the converter's JSON, and the
  // doubled braces are literal ones for fmt.
  void OpenConverter(std::string_view fields = R"("machineAnimation": null)") {
    Open(Station(
        fmt::format(R"("HandCrank": {{}}, "ResourceTriggerConverter": {{"requiredResource": "yard#Wood",
      "requiredAmount": 30, "convertTo": "yard#Coin", "moveAnimation": {{}}, {}}})",
                    fields)));
  }
};

TEST_F(StationKindsTest, ASinkWaitsForThePlayerToStopThenFillsAndCloses) {
  Open(Sink(R"("resetTrigger": true)"));
  WatchStation("Sink");
  EXPECT_EQ(Find<Text>("Amount")->GetText(), "10");
  Give(12);
  Steer({1, 0});
  StepIn();
  Wait(1);
  // The player stands on the pad but is still steering, so nothing has been paid.
  EXPECT_EQ(Held(), 12);

  Steer({0, 0});
  // Four of the twelve are paid at this point: 10 - 4 = 6 are shown as still to pay, and the fill
  // stands at 4 / 10.
  ASSERT_TRUE(WaitUntil([] { return Held() == 8; }));
  EXPECT_EQ(Find<Text>("Amount")->GetText(), "6");
  EXPECT_FLOAT_EQ(Find<Image>("Fill")->FillAmount(), 0.4f);
  EXPECT_EQ(Find<Image>("Icon")->sprite, Wood()->unitPreviewSprite);
  EXPECT_THAT(Named("Sign")->transform().LocalScale(), IsNear(Vector3(1.2f)));

  Wait(3);
  EXPECT_EQ(satisfactions, 1);
  EXPECT_EQ(CountLogged("Trigger Satisfied"), 1);
  // The sink took its 10 of the 12 once. The reset puts the amount back to 10, but the station is
  // closed and takes no more.
  EXPECT_EQ(Held(), 2);
  EXPECT_EQ(Remaining(), 10);
  EXPECT_FALSE(Named("Sign")->IsActive());
  EXPECT_FALSE(Find<Collider>("Sink")->Enabled());
  EXPECT_THAT(Named("Sink")->transform().LocalScale(), IsNear(kOne)) << "overlapping pulses come to rest";
}

TEST_F(StationKindsTest, LessThanOneUnitLeftCountsAsPaidAndAWrongKindStillCounts) {
  Open(kSink);
  WatchStation("Sink");
  const auto sink = Find<ResourceTriggerSink>();
  sink->Show();
  // The wrong kind is logged but still counts: 9 of 10 are paid, and a whole unit is left.
  sink->ReceiveResource(Coin(), 9);
  EXPECT_THAT(TakeErrors(), ElementsAre("Trying to send wrong resource to the trigger"));
  EXPECT_EQ(satisfactions, 0);
  // Now 0.75 is left, less than one unit, which is enough to satisfy the station.
  sink->ReceiveResource(Wood(), 0.25f);
  EXPECT_EQ(satisfactions, 1);
  EXPECT_FALSE(Named("Model")->IsActive());

  sink->SetEntity({5});
  // A new requirement keeps what was already paid: 20 - 5 = 15.
  sink->UpdateRequired(20);
  EXPECT_EQ(Remaining(), 15);
}

TEST_F(StationKindsTest, ACounterRoundsHalvesToEvenAndSwingsToTheCameraAndBack) {
  Open(
      R"({"name": "Sink", "template": "yard/sink", "ResourceFillerView": null, "ResourceCountView": {"ui": "Sign",
    "currentText": "Amount", "requiredText": "Total", "previewImg": "Icon", "zoomAmount": 3}})");
  // The two halves tell the rounding rules apart: rounding up would show 3 for 2.5, and rounding
  // down would show 3 for 3.5.
  for (const auto& [taken, shown] : {std::pair(2.5f, "2"), {3.5f, "4"}}) {
    Find<ResourceTriggerSink>()->SetEntity({taken});
    EXPECT_EQ(Find<Text>("Amount")->GetText(), shown);
  }
  EXPECT_EQ(Find<Text>("Total")->GetText(), "/10");

  StepIn();
  Wait(1);
  // The sign should move zoomAmount, 3 units, from the pad toward the camera, with its forward
  // axis pointing away from it.
  const Vector3 toCamera = Normalized(Named("Camera")->transform().Position() - kPad);
  EXPECT_THAT(Named("Sign")->transform().Position(), IsNear(kPad + toCamera * 3.f));
  EXPECT_THAT(Named("Sign")->transform().Forward(), IsNear(-toCamera));
  StepOut();
  Wait(1);
  EXPECT_THAT(Named("Sign")->transform().Position(), IsNear(kPad));
}

TEST_F(StationKindsTest, AConverterAnswersEachUnitOnceThoughThePlayerKeepsWalking) {
  OpenConverter();
  Give(2.5f);
  Steer({1, 0});
  StepIn();
  // 2.5 wood flies as three units, and the started third one earns a whole coin.
  EXPECT_THAT(Units(), SizeIs(3));
  Wait(3);
  EXPECT_EQ(Held(), 0);
  EXPECT_EQ(Held(Coin()), 3);
}

TEST_F(StationKindsTest, AConverterIsCreditedOnlyWithWhatTheWalletStillHadWhenItsUnitsLanded) {
  OpenConverter();
  Give(5);
  StepIn();
  ASSERT_THAT(Units(), SizeIs(5));
  // Takes 3 wood away while all 5 units are in the air. The converter may count just the 2 that
  // the wallet can still pay, or coins would come from nothing.
  Wallet()->ReduceResourceBy(Wood(), 3);
  Wait(3);
  EXPECT_EQ(Held(), 0);
  EXPECT_EQ(Held(Coin()), 2);
}

TEST_F(StationKindsTest, AMachinePaysOutInTenFlightsAndOnlyOnceThroughARestart) {
  OpenConverter(R"("machineAnimation": ".")");
  Give(25);
  StepIn();
  Wait(3);
  // The wood has arrived, but the machine holds the coins back until it finishes.
  EXPECT_EQ(Held(Coin()), 0);
  Find<HandCrank>()->finish();
  // 25 coins share ten flights, 2.5 to a flight.
  EXPECT_THAT(Units(), SizeIs(10));
  Wait(1);
  EXPECT_EQ(Held(Coin()), 25);

  Reopen();
  // The goods were used up by the pay-out, so the station wants its full 30 again and the next run
  // does not pay them twice.
  EXPECT_EQ(Remaining("Station"), 30);
  EXPECT_EQ(Held(Coin()), 25);
}

TEST_F(StationKindsTest, AMachinePaysOutAnAmountThatTenFlightsCannotShareEvenlyInFull) {
  OpenConverter(R"("machineAnimation": ".")");
  // A tenth of 23 is 2.3, so the shares are not whole numbers, yet the sum has to come out at
  // exactly 23.
  Give(23);
  StepIn();
  Wait(3);
  Find<HandCrank>()->finish();
  Wait(1);
  EXPECT_EQ(Held(Coin()), 23);
}

TEST_F(StationKindsTest, GoodsLeftInAMachineByAQuitArePaidOutAtTheNextVisit) {
  OpenConverter(R"("machineAnimation": ".")");
  Give(4);
  StepIn();
  // Long enough for the wood to leave the wallet, while the machine has not finished.
  Wait(0.7f);
  Reopen();
  EXPECT_EQ(Held(), 0);
  // The player brings nothing this time; stepping in has to start the new run's machine on the
  // stored 4.
  StepIn();
  Find<HandCrank>()->finish();
  Wait(1);
  EXPECT_EQ(Held(Coin()), 4);
}

TEST_F(StationKindsTest, APayOutThatIsStillFlyingSurvivesAQuit) {
  OpenConverter(R"("machineAnimation": ".")");
  Give(4);
  StepIn();
  Wait(3);
  Find<HandCrank>()->finish();
  // Quits on the frame of the pay-out, before the coins can land. They have to be in the next
  // run's wallet all the same.
  Reopen();
  EXPECT_EQ(Held(Coin()), 4);
  EXPECT_EQ(Remaining("Station"), 30);
}

TEST_F(StationKindsTest, AConverterThatWasNeverSetUpGivesNothingAway) {
  OpenConverter(R"("initiateAutomatically": false)");
  StepIn();
  Wait(1);
  EXPECT_EQ(Held(Coin()), 0);
}

TEST_F(StationKindsTest, ATimedStationFiresEveryPeriodAndLeavingOnlyPausesIt) {
  Open(Station(R"("ResourceTriggerTimed": {"timeToFinish": 2, "progressImg": "Fill"})"));
  WatchStation("Station");
  StepIn();
  // With a period of 2 seconds it fires at 2 and 4, and 1.5 seconds of the third period are done,
  // which is a fill of 0.75. Three seconds off the pad change nothing, and the last half second
  // then completes the period.
  Wait(5.5f);
  StepOut();
  Wait(3);
  EXPECT_EQ(satisfactions, 2);
  EXPECT_NEAR(Find<Image>("Fill")->FillAmount(), 0.75f, 0.05f);
  StepIn();
  Wait(0.6f);
  EXPECT_EQ(satisfactions, 3);
}

TEST_F(StationKindsTest, TheShopOpensOnceAfterAnUnbrokenWaitAndClosesOnLeaving) {
  Open(Station(R"("ShopOpenTrigger": {"filler": "Fill", "fillPanel": "Sign", "shopView": "Shop"})"),
       R"({"name": "Shop", "Canvas": {}, "View": {}})");
  WatchStation("Station");
  // Two visits of 0.8 seconds must not add up. Stepping out first makes the second one start its
  // wait anew.
  for (int visit = 0; visit < 2; ++visit) {
    StepOut();
    StepIn();
    Wait(0.8f);
    EXPECT_FALSE(Find<View>("Shop")->IsShown());
  }
  Wait(3);
  EXPECT_TRUE(Find<View>("Shop")->IsShown());
  // The player stood on for 3 more seconds, but the shop counts as opened once.
  EXPECT_EQ(satisfactions, 1);
  StepOut();
  EXPECT_FALSE(Find<View>("Shop")->IsShown());
}

TEST_F(StationKindsTest, EveryStationOfAnObjectActsAndOnlyTheMoveGateMakesOneRepeat) {
  Open(Station(R"("TriggerInstantSatisfy": {}, "ResourceTriggerInstant": {"senseOnStopOnly": false},
    "ResourceTriggerSource": {"senseOnStopOnly": false, "resource": "yard#Wood", "value": 3})"));
  WatchStation("Station");
  int ungated = 0;
  // Counts the first station found apart from the others; it fires once although the player keeps
  // steering.
  Find<Trigger::ResourceTriggerBase>()->onTriggerSatisfied.Add(Wallet(), [&] { ++ungated; });
  Steer({1, 0});
  StepIn();
  Wait(1);
  EXPECT_EQ(ungated, 1);
  EXPECT_EQ(Held(), 3);
  // About 52 satisfactions in a second of steering, against one in the second of standing still
  // below. The source still hands out its 3 wood a single time.
  EXPECT_NEAR(satisfactions, 52, 2);

  Steer({0, 0});
  satisfactions = 0;
  Wait(1);
  EXPECT_EQ(satisfactions, 1);
}

TEST_F(StationKindsTest, APickUpPaysOnceThoughItIsEnteredOnSeveralStepsOfAFrame) {
  // So long a frame holds several physics steps, and the pick-up may be entered on more than one
  // of them before it is gone.
  framesPerSecond = 10;
  Open(R"({"template": "yard/pick_up", "CollectResourceTrigger": {"hideColliderOnStart": false}})");
  Steer({1, 0});
  StepIn();
  Wait(1);
  EXPECT_EQ(Held(), 1);
  EXPECT_FALSE(Find<CollectResourceTrigger>());
}

TEST_F(StationKindsTest, ThrownPickUpsCanBeTakenOnlyOnceTheyHaveLanded) {
  Open("", R"({"name": "Spreader", "CollectibleSpreader": {"parent": "."}})");
  Find<Helper::CollectibleSpreader>()->SpitOutCollectible(3, kPad, Wood());
  Step();
  // The units are still in the air, so crossing the pad now must take nothing.
  StepIn();
  StepOut();
  Wait(1);
  EXPECT_EQ(Held(), 0);

  std::vector<Vector3> landed;
  for (const auto& pickUp : Scenes::FindAll<CollectResourceTrigger>())
    landed.push_back(pickUp->transform().Position());
  for (const Vector3& position : landed) {
    // They land between 1 and 3 units from the pad.
    EXPECT_NEAR(glm::distance(position, kPad), 2, 1);
    GoTo(position);
  }
  Wait(1);
  EXPECT_EQ(Held(), 3);
  EXPECT_THAT(Units(), IsEmpty());
}

}  // namespace
}  // namespace Piecemeal::ArcadeIdle
