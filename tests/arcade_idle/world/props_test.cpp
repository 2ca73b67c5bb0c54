/*
 * Puts single props into small scenes and checks their motion and timing: thrown pick-ups, an
 * animated machine, a pool of visibility spheres, followers, a push zone and delayed path updates.
 * Most tests move something or call the prop directly, then wait to just before and just after the
 * moment at which the result is due.
 */
#include "arcade_idle/exchange/stations/collect_resource_trigger.h"
#include "arcade_idle/world/machines/converter_animation.h"
#include "arcade_idle/world/machines/resource_converter.h"
#include "arcade_idle/world/props/force_effector.h"
#include "arcade_idle/world/props/visibility_group_manager.h"
#include "arcade_idle/world/world_test.h"
#include "engine/physics/collider.h"

namespace Piecemeal::ArcadeIdle {
namespace {

class PropsTest : public WorldTest {
 protected:
  static Transform& At(std::string_view name) { return Named(name)->transform(); }
};

TEST_F(PropsTest, AConverterThrowsAPickUpThatCanBeTakenOnceItHasLanded) {
  Open(R"({"position": [0, 2, 0], "FoodConverter": {"acceptableResource": "test/logs"}})");
  Find<Colony::ResourceConverter>()->DropEnd({});
  const auto pickUp = Find<Trigger::CollectResourceTrigger>();
  // The collider is still off at 0.9 s and on at 1.1 s. By then the pick-up is back at the
  // converter's height, between 1 and 3 units away.
  Wait(0.9f);
  EXPECT_FALSE(pickUp->GetCollider()->Enabled());
  Wait(0.2f);
  EXPECT_TRUE(pickUp->GetCollider()->Enabled());
  const Vector3 offset = pickUp->transform().Position() - Vector3{0, 2, 0};
  EXPECT_NEAR(offset.y, 0, 1e-3f);
  EXPECT_NEAR(glm::length(offset), 2, 1);
}

TEST_F(PropsTest, AMachineComesBackToRestHoweverItsStepsOverlap) {
  Open(
      R"({"name": "Machine", "ConverterAnimation": {"root": ".", "bottomDrawer": "Drawer", "topCover": "Lid"},
           "children": [{"name": "Drawer", "position": [0, 0, 1]}, {"name": "Lid"}]})");
  const auto machine = Find<Project::Scripts::Project::Generic::ConverterAnimation>();
  int processed = 0;
  machine->InputAnimation({});
  Wait(0.6f);
  EXPECT_FLOAT_EQ(At("Drawer").LocalPosition().z, 0.3f);

  // The drawer is still away from its rest at z = 1 when the next steps begin. Each step must
  // return to the pose the machine had at the start, not to the one it finds, or the parts would
  // drift. Both callbacks must also run once each, although the second process is requested 0.65 s
  // after the first.
  machine->InputAnimation({});
  machine->ProcessAnimation([&] { ++processed; });
  Wait(0.65f);
  machine->ProcessAnimation([&] { ++processed; });
  machine->OutputAnimation({});
  Wait(0.4f);
  EXPECT_EQ(processed, 1);
  EXPECT_NEAR(AngleBetween(At("Lid").Rotation(), kNoRotation), 135, 0.1f);

  Wait(1.7f);
  EXPECT_EQ(processed, 2);
  EXPECT_THAT(At("Machine").LocalScale(), IsNear(kOne));
  EXPECT_FLOAT_EQ(At("Drawer").LocalPosition().z, 1);
  EXPECT_EQ(At("Lid").LocalRotation(), kNoRotation);
}

TEST_F(PropsTest, TheSpherePoolGrowsBeforeItRunsOutAndKeepsItsSpheres) {
  Open(R"({"VisibilityGroupManager": {}})");
  const auto pool = Find<Global::VisibilityGroupManager>();
  pool->SetPositionAndRadius(pool->ReserveSphere(), kZero, 1);
  for (int index = 1; index <= 1000; ++index) {
    ASSERT_EQ(pool->ReserveSphere(), index);
    // Index 998 is the 999th reservation, and it doubles the capacity while one slot is still
    // free. Sphere 0, placed before the growth, has to keep its position and radius, which the
    // visibility check below confirms.
    ASSERT_EQ(pool->Capacity(), index < 998 ? 1000 : 2000);
  }
  pool->SetPosition(1000, {0, 0, -50});
  EXPECT_TRUE(pool->Group().IsVisible(0));
  EXPECT_FALSE(pool->Group().IsVisible(1000));
}

TEST_F(PropsTest, FollowersKeepTheirOffsetAndABillboardLooksOnceASecond) {
  Open(R"({"name": "Bone"}, {"name": "Hat", "position": [0, 1, 0], "FollowBone": {"target": "Bone"}},
          {"name": "Decal", "position": [1, 0, 0], "Global.Follower": {"toFollow": "Bone"}},
          {"name": "Sign", "Generic.LookAtCamera": {}})");
  At("Bone").SetPosition({0, 0, 5});
  At("Bone").SetRotation(FromEuler({0, 90, 0}));
  At("Camera").SetPosition({10, 0, 0});
  Wait(0.9f);
  EXPECT_THAT(At("Hat").Position(), IsNear({0, 1, 5}));
  EXPECT_THAT(At("Hat").Forward(), IsNear(kRight));
  // The offset moves with the bone but does not turn with it: turned by 90 degrees, the decal
  // would end at (0, 0, 4). The hat takes over the bone's rotation, while the decal keeps facing
  // down.
  EXPECT_THAT(At("Decal").Position(), IsNear({1, 0, 5}));
  EXPECT_THAT(At("Decal").Forward(), IsNear(-kUp));
  // The camera has moved, but the sign keeps its first direction until the second is up. At 1.8 s
  // it faces the new position.
  EXPECT_THAT(At("Sign").Forward(), IsNear(-kForward));
  Wait(0.9f);
  EXPECT_THAT(At("Sign").Forward(), IsNear(kRight));
}

TEST_F(PropsTest, AnActivePushZoneMovesOnlyObstacles) {
  Open(R"({"BoxCollider": {"isTrigger": true, "size": 20}, "ForceEffector": {}},
          {"name": "Crate", "layer": "Obstacles", "BoxCollider": {}, "RigidBody": {"useGravity": false}},
          {"name": "Ball", "position": [3, 0, 0], "BoxCollider": {}, "RigidBody": {"useGravity": false}})");
  // Gravity is off for both bodies, so only the zone can move them. The ball also lies inside it
  // but is not on the Obstacles layer.
  Wait(0.5f);
  EXPECT_THAT(At("Crate").Position(), IsNear(kZero));
  Find<Pombrey::Global::ForceEffector>()->SetActive(true);
  Wait(1);
  EXPECT_THAT(At("Crate").Position(), IsNear({0, 0, -1}, 0.1f));
  EXPECT_THAT(At("Ball").Position(), IsNear({3, 0, 0}));
}

TEST_F(PropsTest, SatisfactionsCloseTogetherGiveOnePathUpdateAfterTheLast) {
  Open(R"({"name": "Sink", "template": "test/sink", "TriggerSatisfyPathUpdate": {"trigger": "."}})");
  int updates = 0;
  Service<SignalBus>()->Subscribe<Pombrey::Global::GlobalSignals::PathUpdateSignal>(Sink(),
                                                                                    [&] { ++updates; });
  Pay(10);
  Wait(0.3f);
  Pay(10);
  // This is 0.75 s after the first satisfaction but only 0.45 s after the second, which must have
  // restarted the delay. One update then follows for both.
  Wait(0.45f);
  EXPECT_EQ(updates, 0);
  Wait(1);
  EXPECT_EQ(updates, 1);
}

}  // namespace

}  // namespace Piecemeal::ArcadeIdle
