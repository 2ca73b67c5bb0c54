/*
 * Launches a unit with different kinds of flight and checks when, where and how often the arrival
 * callback fires. SetUp places the unit and its target, a test starts a flight with the shared
 * callback, and ExpectOneArrival then moves the clock across the expected moment. The callback
 * fills in the count and position that the checks read. Whether the unit outlives its flight is
 * checked too, since some kinds leave it to the caller and others destroy it.
 */
#include "arcade_idle/exchange/flights/follow_xz.h"
#include "arcade_idle/exchange/flights/move_dynamic.h"
#include "arcade_idle/exchange/flights/move_static.h"
#include "arcade_idle/exchange/flights/tween_animation.h"
#include "engine/scene/assets.h"
#include "support/game_test.h"

namespace Piecemeal::ArcadeIdle {
namespace {

using namespace MoveAnimations;

/// A unit at the origin and a target ten units ahead.
class FlightsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadObjects(R"([{"name": "Unit"}, {"name": "Target", "position": [0, 0, 10]}])");
    unit = Named("Unit");
    target = Named("Target")->transform();
  }

  // The time counts from this call, not from the launch, with 0.06 seconds to either side: for 0.5
  // there is no arrival by 0.44 and one by 0.56. The last second catches a callback that fires
  // twice.
  void ExpectOneArrival(float seconds, const Vector3& position, float tolerance = 1e-3f) {
    Wait(seconds - 0.06f);
    EXPECT_EQ(arrivals, 0);
    Wait(0.12f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(arrivedAt, IsNear(position, tolerance));
    Wait(1);
    EXPECT_EQ(arrivals, 1);
  }

  Ref<SceneObject> unit;
  Ref<Transform> target;
  int arrivals = 0;
  Vector3 arrivedAt = kZero;
  // Reads the unit's position, so a flight that destroys its unit has to call this first.
  const std::function<void()> arrive = [this] {
    ++arrivals;
    arrivedAt = unit->transform().Position();
  };
};

TEST_F(FlightsTest, ACurveArcsToWhereTheTargetStoodAndLeavesTheUnitToTheCaller) {
  Assets::Create<MoveStaticCurve>()->DoAnimation(kZero, target, unit, arrive);
  target->SetPosition(kRight);
  Wait(0.3f);
  EXPECT_GT(unit->transform().Position().y, 1.7f);
  // With the 0.3 seconds already waited the flight lasts one second, and it ends at the target's
  // old place, not at kRight.
  ExpectOneArrival(0.7f, {0, 0, 10});
  EXPECT_TRUE(unit);
}

TEST_F(FlightsTest, AHomingUnitChasesItsAimAndIsDestroyed) {
  Assets::Create<MoveDynamicBase>()->DoAnimation(kZero, target, kUp, unit, arrive);
  Wait(0.25f);
  target->SetPosition({0, 0, 15});
  // The aim is the moved target plus the kUp offset given at the launch.
  ExpectOneArrival(0.5f, {0, 1, 15}, 0.32f);
  EXPECT_FALSE(unit);
}

TEST_F(FlightsTest, ASpreadBurstsBeforeItHomes) {
  Assets::Create<MoveDynamicSpread>()->DoAnimation(kZero, target, kZero, unit, arrive);
  Wait(0.95f);
  EXPECT_THAT(unit->transform().Position(), IsNear(kZero, 1));
  ASSERT_TRUE(WaitUntil([this] { return !unit; }, 0.7f));
  EXPECT_EQ(arrivals, 1);
}

TEST_F(FlightsTest, AFlightToAFixedPointTakesItsDistanceOverItsSpeed) {
  Assets::Create<MoveDynamicBase>()->DoAnimation(kZero, Vector3{10, 0, 0}, unit, arrive);
  ExpectOneArrival(0.5f, {10, 0, 0});
  EXPECT_FALSE(unit);
}

TEST_F(FlightsTest, AUnitWhoseTargetIsDestroyedVanishesWithoutArriving) {
  Assets::Create<MoveDynamicBase>()->DoAnimation(kZero, target, kZero, unit, arrive);
  Destroy(target->object());
  Wait(1);
  EXPECT_FALSE(unit);
  EXPECT_EQ(arrivals, 0);
}

TEST_F(FlightsTest, AHopEndsAfterHalfItsTimeAndSettlesWhereItBegan) {
  Assets::Create<Helper::TweenAnimationJumpAndSettle>()->DoAnimate(unit, arrive);
  ExpectOneArrival(0.5f, kZero);
  EXPECT_THAT(unit->transform().Up(), IsNear(kUp));
}

TEST_F(FlightsTest, AFollowerJumpsFromAfarAndTrailsOnTheGroundFromNear) {
  unit->AddComponent<Helper::FollowXZ>()->Init(1, target, 0, 0.1f);
  Step();
  EXPECT_THAT(unit->transform().Position(), IsNear({0, 0, 10}));
  // Now the target is just 0.9 away, so the unit trails it and comes to rest 0.2 short instead of
  // jumping onto it.
  target->SetPosition({0.9f, 0, 10});
  Wait(2);
  EXPECT_THAT(unit->transform().Position(), IsNear({0.7f, 0.1f, 10}, 0.02f));
}

}  // namespace
}  // namespace Piecemeal::ArcadeIdle
