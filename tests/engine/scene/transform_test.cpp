/*
 * Checks world and local poses along a three-level hierarchy, and the conversions between angles,
 * directions and rotations. The fixture loads the same chain before each of its tests: Arm, Hand,
 * Ring, where the arm is moved, turned and doubled in size. The rotation tests need no engine.
 */
#include "support/engine_test.h"

namespace Piecemeal {
namespace {

class TransformTest : public EngineTest {
 protected:
  void SetUp() override {
    StartEngine();
    LoadObjects(R"([{"name": "Arm", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2,
      "children": [{"name": "Hand", "position": [0, 0, 1], "children": [{"name": "Ring", "position": [0, 1, 0]}]}]}])");
    arm = Find<Transform>("Arm");
    hand = Find<Transform>("Hand");
    ring = Find<Transform>("Ring");
  }

  Ref<Transform> arm;
  Ref<Transform> hand;
  Ref<Transform> ring;
};

// Arm's quarter turn sends Hand's forward offset to the right, and its scale doubles it: 10 + 2 =
// 12. Ring's offset of 1 upwards becomes 2, hence {12, 2, 0}.
TEST_F(TransformTest, DescendantsFollowEveryChangeAboveThem) {
  EXPECT_THAT(ring->Position(), IsNear({12, 2, 0}));
  EXPECT_THAT(ring->Forward(), IsNear(kRight));
  EXPECT_THAT(ring->ToLocalPoint(ring->ToWorldPoint({1, 2, 3})), IsNear({1, 2, 3}));
  const uint32_t version = ring->Version();

  arm->SetPosition(kZero);
  EXPECT_THAT(hand->Position(), IsNear({2, 0, 0}));
  arm->SetLocalScale(kOne);
  EXPECT_THAT(ring->Position(), IsNear({1, 1, 0}));
  EXPECT_NE(ring->Version(), version);
}

TEST_F(TransformTest, ANewParentKeepsEitherTheWorldPoseOrTheLocalOne) {
  hand->SetParent({});
  EXPECT_THAT(ring->Position(), IsNear({12, 2, 0}));
  EXPECT_THAT(hand->LocalScale(), IsNear({2, 2, 2}));
  // With false the local position {0, 1, 0} is kept and read under the arm: doubled and moved to
  // {10, 2, 0}. Parenting the arm to its own descendant would close a cycle, so that throws.
  ring->SetParent(arm, false);
  EXPECT_THAT(ring->Position(), IsNear({10, 2, 0}));
  EXPECT_THROW(arm->SetParent(ring), ArgumentError);
}

TEST_F(TransformTest, AParentScaledToNothingLeavesItsChildrenFinite) {
  arm->SetLocalScale(kZero);
  // Turning a world position into a local one divides by the parent's scale, here zero. The wide
  // tolerance accepts any modest result but no infinity or NaN.
  ring->SetPosition({5, 5, 5});
  arm->SetLocalScale(kOne);
  EXPECT_THAT(ring->LocalPosition(), IsNear(kZero, 10));
}

TEST(RotationTest, EulerAnglesApplyZThenXThenYInLeftHandedSpace) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
  EXPECT_THAT(FromEuler({0, 0, 90}) * kRight, IsNear(kUp));
  // Right goes up by Z, forward by X, and right again by Y; another order would end elsewhere.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
  EXPECT_THAT(ToEuler(FromEuler({-20, 200, 30})), IsNear({340, 200, 30}));
}

// At a pitch of 90 degrees yaw and roll turn about the same axis, so the angles cannot be
// recovered uniquely and the rotations are compared instead. Straight up or down gives
// LookRotation no sideways hint, and the reverse of forward leaves FromToRotation no unique axis.
TEST(RotationTest, AnglesAndDirectionsSurviveTheRoundTripEvenAtThePoles) {
  for (const Vector3& angles :
       {Vector3(90, 30, 10), Vector3(-90, 30, 10), Vector3(135, 0, 0), Vector3(0, 180, 180)}) {
    const Quaternion rotation = FromEuler(angles);
    EXPECT_LT(AngleBetween(FromEuler(ToEuler(rotation)), rotation), 0.01f) << ToText(angles);
  }
  for (const Vector3& direction : {kUp, -kUp, -kForward, Normalized(Vector3(1, 2, 3))}) {
    EXPECT_THAT(LookRotation(direction) * kForward, IsNear(direction));
    EXPECT_THAT(FromToRotation(kForward, direction) * kForward, IsNear(direction));
  }
}

}  // namespace
}  // namespace Piecemeal
