/*
 * Plays the wallet and the paying stations together in a small yard and checks that no resource is
 * made or lost between them. A test typically opens the yard with a station described as text,
 * gives wood, puts the player on the pad and lets frames pass while units fly across. The wallet's
 * amount falls as units land and not as they leave, so the wallet and what the stations received
 * add up even in mid-flight. Wallet fields and the frame rate are set before the yard opens, and
 * some tests that open it repeatedly also delete the stored records to start from nothing.
 */
#include "arcade_idle/yard_test.h"
#include "engine/core/random.h"
#include "engine/storage/records.h"
#include "engine/ui/text.h"

namespace Piecemeal::ArcadeIdle {
namespace {

using Resource::ResourceEntity;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using TransfersTest = YardTest;

TEST_F(TransfersTest, AWalletNeverShowsLessThanNothingAndAnnouncesSingleUnits) {
  Open();
  std::vector<float> shown;
  std::vector<float> announced;
  Wallet()->OnResourceUpdated.Add(Wallet(),
                                  [&](const auto& held) { shown.push_back(held.AmountOf(Wood())); });
  Wallet()->OnGainUnit.Add(Wallet(), [&](auto, float amount) { announced.push_back(amount); });
  Give(2);
  Give(1);
  Give(-5);
  Give(NAN);
  Wallet()->ReduceResourceBy(Wood(), 30);
  // The two gains show 2 and then 3, and the three calls after them ask for less than zero or for
  // no number at all, so they show 0 throughout.
  EXPECT_THAT(shown, ElementsAre(2, 2, 3, 3, 0, 0, 0, 0, 0));
  // Only the gain of exactly one is announced, and with the new total, 2 + 1 = 3, not with the 1
  // that was gained.
  EXPECT_THAT(announced, ElementsAre(3));

  TapKey(Key::G);
  TapKey(Key::H);
  EXPECT_EQ(Held(Coin()), 55);
}

TEST_F(TransfersTest, ALoadedAmountReplacesTheHeldOneAndUnknownKindsAreDropped) {
  Open();
  Wallet()->GainResource(Coin(), 4);
  Wallet()->SetEntity({{1, 2}, {9, 7}, {3, 12.5f}});
  // The 4 coins are gone, kind 9 is dropped, and kind 3 comes out before kind 1 although it was
  // loaded after it.
  EXPECT_THAT(Wallet()->GetEntity(), ElementsAre(ResourceEntity{3, 12.5f}, ResourceEntity{1, 2}));
  Wallet()->AddEntity({{1, 5}});
  EXPECT_EQ(Held(), 7);
}

TEST_F(TransfersTest, ASerialSendPaysWholeUnitsInAtMostTwentyFlights) {
  struct Case {
    float held, required;
    int flights;
    float paid;
  };
  // Holding 3.5 sends 3 units and keeps the half. Holding 50 would need 50 flights, so 20 units
  // carry 2.5 each and still pay all 50.
  for (const Case& sent :
       {Case{7, 10, 7, 7}, {3.5f, 10, 3, 3}, {12, 10, 10, 10}, {50, 80, 20, 50}, {0.5f, 10, 0, 0}}) {
    SCOPED_TRACE(sent.held);
    Open(kSink);
    const auto sink = Find<Trigger::ResourceTriggerBase>();
    sink->SetRequiredAmount(sent.required);
    sink->Init();
    Wallet()->SetEntity({{1, sent.held}});
    int landings = 0;
    sink->OnResourceDrop.Add(sink, [&] { ++landings; });
    StepIn();
    EXPECT_EQ(Held(), sent.held) << "units in the air still count as carried";
    Wait(3);
    EXPECT_EQ(landings, sent.flights);
    EXPECT_EQ(Held(), sent.held - sent.paid);
    EXPECT_EQ(Remaining(), sent.required - sent.paid);
    EXPECT_THAT(Units(), IsEmpty());
  }
}

TEST_F(TransfersTest, ASerialSendTakesAsLongAtAnyFrameRateAsAtSixty) {
  // The player's own gaps, which shrink from more than four frames at 60 per second to two.
  walletFields = R"("seriesSendDelay": [0.03, 0.075], "maxSendWithAnimation": 100)";
  const auto payIn = [&](int rate) {
    framesPerSecond = rate;
    // Without this, a later run would find the station already paid by the run before it.
    for (const char* key : {"wallet", "stations"}) Records::Delete(key);
    Open(Sink(R"("requiredAmount": 100)"));
    std::vector<double> landings;
    const auto sink = Find<Trigger::ResourceTriggerBase>();
    sink->OnResourceDrop.Add(sink, [&] { landings.push_back(Time::Now()); });
    Give(100);
    StepIn();
    Wait(7);
    EXPECT_EQ(landings.size(), 100);
    // The caller gets 0 when units are missing, which also keeps front() and back() off an empty
    // list.
    return landings.size() == 100 ? landings.back() - landings.front() : 0;
  };
  const double atSixty = payIn(60);
  // At 20 frames per second a frame lasts 0.05 s, longer than the shortest gap of 0.03 s, so
  // several units may have to leave in one frame to keep pace.
  for (const int rate : {20, 30, 144, 240}) {
    SCOPED_TRACE(rate);
    // Landings are seen only on frames, so the two runs may differ by one frame of each: 0.05 +
    // 0.017 s at a rate of 20.
    EXPECT_NEAR(payIn(rate), atSixty, 1.0 / rate + 1.0 / 60);
  }
}

TEST_F(TransfersTest, AWholePaymentInFractionalUnitsLeavesWholeAmounts) {
  Open(Sink(R"("requiredAmount": 1000)"));
  // Each count is above the twenty flights, so units are fractional: 21 wood flies as twenty units
  // of 1.05. The counts add up to 570, so the station never fills up.
  for (int count = 21; count < 40; ++count) {
    const float before = Remaining();
    Give(static_cast<float>(count));
    StepIn();
    // Wood gained during a send must not join it, so exactly these 7 are left afterwards.
    Give(7);
    Wait(3);
    StepOut();
    // The comparison is exact on purpose: rounding left over from fractional units would show up
    // here and pile up over the loop.
    ASSERT_EQ(Held(), 7) << count;
    ASSERT_EQ(Remaining(), before - static_cast<float>(count));
    Give(-7);
  }
}

TEST_F(TransfersTest, ASinkGetsExactlyWhatTheWalletLostHoweverManyUnitsCarryIt) {
  struct Case {
    int mostShown, firstCount, lastCount, required;
  };
  // A hundred units of 1.21 would leave 878.9978 of 1000; a thousand of 1.001 would each count as 1.
  for (const auto [mostShown, firstCount, lastCount, required] :
       {Case{100, 121, 139, 1000}, {1000, 1001, 1002, 5000}}) {
    walletFields = fmt::format(R"("seriesSendDelay": [0.001, 0.1], "maxSendWithAnimation": {})", mostShown);
    for (int count = firstCount; count <= lastCount; ++count) {
      SCOPED_TRACE(count);
      Restart();
      Records::Delete("stations");
      Records::Delete("wallet");
      Open(Sink(fmt::format(R"("requiredAmount": {})", required)));
      Give(static_cast<float>(count));
      StepIn();
      Give(7);
      // The time a send takes depends on the count, so the test waits for its end, for at most 30
      // seconds.
      ASSERT_TRUE(WaitUntil([] { return !Wallet()->IsSendingSerially(); }, 30));
      EXPECT_EQ(Held(), 7);
      EXPECT_EQ(Remaining(), static_cast<float>(required - count));
      // The label is checked too, since a remainder just under a whole number could be shown as
      // one less.
      EXPECT_EQ(Find<Text>("Amount")->GetText(), ToText(required - count));
    }
  }
}

TEST_F(TransfersTest, LeavingStopsTheSendAndWhatIsInTheAirStillPays) {
  Open(kSink);
  Give(10);
  StepIn();
  ASSERT_TRUE(WaitUntil([] { return Units().size() == 3; }));
  StepOut();
  // Leaving lets no further unit go, but the send counts as running until the three in the air
  // have landed.
  EXPECT_TRUE(Wallet()->IsSendingSerially());
  Wait(2);
  EXPECT_FALSE(Wallet()->IsSendingSerially());
  EXPECT_EQ(Held(), 7);
  EXPECT_EQ(Remaining(), 7);
}

// The wallet still shows 3 while all three fly, so a new send has to leave out what is already on
// its way, or six units would pay for three.
TEST_F(TransfersTest, ComingBackWhileUnitsFlySendsNoneOfThemAgain) {
  Open(kSink);
  Give(3);
  StepIn();
  ASSERT_TRUE(WaitUntil([] { return Units().size() == 3; }));
  StepOut();
  StepIn();
  EXPECT_THAT(Units(), SizeIs(3));
  Wait(2);
  EXPECT_EQ(Remaining(), 7);
}

TEST_F(TransfersTest, AUnitKeepsTheWorthThatItLeftWith) {
  // With five seconds between units, each send gets only its first unit out before the test ends,
  // and that unit carries half of what the send covers.
  walletFields = R"("seriesSendDelay": [5, 5], "maxSendWithAnimation": 2)";
  Open(Sink(R"("requiredAmount": 100)"));
  Give(8);
  StepIn();
  StepOut();
  Give(60);
  StepIn();
  ASSERT_TRUE(WaitUntil([] { return Remaining() < 100; }));
  EXPECT_EQ(Remaining(), 100 - 4);
  Wait(1);
  // The first unit left with 8 / 2 = 4. The second send covers 68 - 4 = 64, so its unit carries
  // 32, and the later gain does not change the first one.
  EXPECT_EQ(Remaining(), 100 - 4 - 32);
}

TEST_F(TransfersTest, EachStopEndsTheSendThatItWasMeantFor) {
  // The gap is long enough that a short visit ends before a second unit can leave.
  walletFields = R"("seriesSendDelay": [0.4, 0.4])";
  Open(kSink);
  Give(10);
  for (int visit = 0; visit < 2; ++visit) {
    StepIn();
    StepOut();
  }
  Wait(5);
  EXPECT_EQ(Remaining(), 8) << "two short visits send a unit each";

  StepIn();
  StepOut();
  StepIn();
  Wait(5);
  EXPECT_EQ(Remaining(), 0) << "the stop of the visit before leaves this one's send alone";
}

TEST_F(TransfersTest, ASinkIsNotCreditedWithWhatWasSpentWhileItFlew) {
  Open(kSink);
  Give(5);
  StepIn();
  Wait(0.3f);
  Wallet()->ReduceResourceBy(Wood(), 4);
  Wait(2);
  // Spending 4 of the 5 leaves one wood to pay with, so the station is credited with 1 and not
  // with the 5 that set out.
  EXPECT_EQ(Remaining(), 9);
}

// The parameter is both the frame rate and the random seed, so a failing walk can be repeated
// exactly.
class RestlessPlayerTest : public YardTest, public testing::WithParamInterface<int> {
 protected:
  /// Steps on and off the pad and gains wood at random, then stays until all that can be paid is.
  void ExpectNothingMadeOrLost(std::string_view sinks) {
    framesPerSecond = GetParam();
    Open(sinks);
    const auto stations = Scenes::FindAll<Trigger::ResourceTriggerBase>();
    RandomSource random(static_cast<uint32_t>(GetParam()));
    float given = 0;
    // A fatal assertion in here leaves only this lambda, which is why the loop below also asks
    // HasFatalFailure().
    const auto check = [&] {
      float total = Held();
      for (const auto& station : stations) {
        total += station->AvailableAmount();
        ASSERT_GT(station->CurrentRequiredAmount(), -0.01f) << "overpaid";
      }
      ASSERT_NEAR(total, given, 0.01f);
    };
    for (int turn = 0; turn < 120 && !HasFatalFailure(); ++turn) {
      const auto gain = static_cast<float>(turn % 10 == 0 ? random.Between(1, 60) : 0);
      Give(gain);
      given += gain;
      Named("Player")->transform().SetPosition(turn % 2 == 0 ? kPad : kZero);
      // Rounding up gives each turn at least one frame: 0.01 s at 20 frames per second is 0.2 and
      // becomes 1.
      for (int frames = CeilToInt(random.Range(0.01f, 0.4f) * GetParam()); frames > 0; --frames) {
        Step();
        check();
      }
    }

    Wait(1);
    // A thousand covers every price used, even the two stations' 90 + 400, so only a fraction of a
    // unit may remain unpaid.
    Give(1000);
    given += 1000;
    StepIn();
    Wait(4);
    check();
    for (const auto& station : stations) EXPECT_LT(station->CurrentRequiredAmount(), 1);
    EXPECT_THAT(Units(), IsEmpty());
  }
};

TEST_P(RestlessPlayerTest, WalletAndSinkAlwaysAddUp) {
  ExpectNothingMadeOrLost(Sink(R"("requiredAmount": 250)"));
}

TEST_P(RestlessPlayerTest, WalletAndTwoOverlappingSinksAlwaysAddUp) {
  ExpectNothingMadeOrLost(Sink(R"("requiredAmount": 90)") + "," + Sink(R"("requiredAmount": 400)", "Second"));
}

TEST_P(RestlessPlayerTest, EveryUnitThatFliesToThePlayerLandsOnce) {
  framesPerSecond = GetParam();
  Open();
  // Fifty units worth 2 each start around the yard's origin, and the player then moves away, so
  // they have to follow a moving target to bring 100.
  for (int i = 0; i < 50; ++i) Wallet()->GetResourceFromTarget(Wood(), Random::InsideUnitSphere() * 8.f, 2);
  Step();
  GoTo(kPad);
  Wait(1.5f);
  EXPECT_EQ(Held(), 100);
  EXPECT_THAT(Units(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, RestlessPlayerTest, testing::Values(20, 30, 60, 144),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Piecemeal::ArcadeIdle
